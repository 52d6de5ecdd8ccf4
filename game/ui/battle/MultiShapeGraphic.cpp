/*
 * Turns normalised rectangles and circles into one mesh and tests touches against the same two
 * lists. BuildMesh walks the rectangles, then the circles, with one running vertex index.
 * IsRaycastLocationValid finds the screen size and leaves the answer to AcceptsTouch, where true
 * means the graphic keeps the touch and false lets it through.
 */
#include "game/ui/battle/MultiShapeGraphic.h"

#include <cmath>

#include "platform/ui/MeshBuilder.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"

namespace game {

namespace {

constexpr float kDegreesToRadians = 0.017453292f;

}  // namespace

void MultiShapeGraphic::ClearShapes()
{
    m_Rects.clear();
    m_Circles.clear();
}

void MultiShapeGraphic::BuildMesh(ui::MeshBuilder& mesh)
{
    mesh.Clear();
    const ui::Rect r = GetPixelAdjustedRect();
    const glm::vec4 c = Color();
    // Index of the next shape's first vertex: a rectangle advances it by 4, a circle by 37, its
    // centre plus 36 rim points.
    int i = 0;
    for (const glm::vec4& rect : m_Rects) {
        const float x0 = r.x + r.width * rect.x;
        const float x1 = r.x + r.width * (rect.x + rect.z);
        const float y0 = r.y + r.height * rect.y;
        const float y1 = r.y + r.height * (rect.y + rect.w);
        mesh.AddVert({x0, y0, 0.0f}, c, {0.0f, 0.0f});
        mesh.AddVert({x0, y1, 0.0f}, c, {0.0f, 1.0f});
        mesh.AddVert({x1, y1, 0.0f}, c, {1.0f, 1.0f});
        mesh.AddVert({x1, y0, 0.0f}, c, {1.0f, 0.0f});
        mesh.AddTriangle(i, i + 1, i + 2);
        mesh.AddTriangle(i + 2, i + 3, i);
        i += 4;
    }
    for (const glm::vec3& circle : m_Circles) {
        const glm::vec2 centre{r.x + circle.x * r.width, r.y + circle.y * r.height};
        const float radius = circle.z * r.height;
        mesh.AddVert({centre, 0.0f}, c, {0.0f, 0.0f});
        for (int k = 0; k < CIRCLE_SEGMENTS; ++k) {
            const float a = static_cast<float>(k) * kDegreesToRadians * 360.0f / CIRCLE_SEGMENTS;
            mesh.AddVert({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), 0.0f}, c, {0.0f, 0.0f});
        }
        // The rim points sit at i + 1 to i + 36. This fan ends with points 36 and 35, so the wedge
        // between 36 and 1 needs the triangle after it.
        for (int k = 0; k < CIRCLE_SEGMENTS - 1; ++k) mesh.AddTriangle(i, i + k + 2, i + k + 1);
        mesh.AddTriangle(i, i + 1, i + CIRCLE_SEGMENTS);
        i += CIRCLE_SEGMENTS + 1;
    }
}

bool MultiShapeGraphic::AcceptsTouch(glm::vec2 p, glm::vec2 screen) const
{
    const glm::vec2 q = p / screen;
    for (const glm::vec4& rect : m_Rects) {
        if (q.x >= rect.x && q.x < rect.x + rect.z && q.y >= rect.y && q.y < rect.y + rect.w) return false;
    }
    for (const glm::vec3& circle : m_Circles) {
        // Measured in pixels, since dividing by width and height first would turn the circle into
        // an ellipse.
        if (glm::distance(glm::vec2(circle.x * screen.x, circle.y * screen.y), p) < circle.z * screen.y) return false;
    }
    return true;
}

bool MultiShapeGraphic::IsRaycastLocationValid(glm::vec2 screenPoint) const
{
    const ui::UIRoot* root = IsAttached() ? GetNode().Root() : nullptr;
    const glm::vec2 screen = root != nullptr ? root->ScreenSize() : ui::UIRoot::kDefaultScreen;
    return AcceptsTouch(screenPoint, screen);
}

}  // namespace game
