// The mask graphic's mesh and touch filter on a full-screen rectangle of a 1080 x 1920 screen.
#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "game/ui/battle/MultiShapeGraphic.h"
#include "platform/ui/MeshBuilder.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"

namespace {

using game::MultiShapeGraphic;

// Builds a full-screen mask from shapes given as fractions of the screen and compares its mesh and
// its touch filter with hand-worked numbers. Each case feeds its shapes to a fresh graphic, asks
// for a rebuild, then checks the counts, one chosen vertex, one chosen triangle and a few touches.
// A second test pins down when the mesh is rebuilt, which the first relies on when it marks the
// vertices dirty.
struct Shapes {
    std::vector<glm::vec4> rects;
    std::vector<glm::vec3> circles;
};

// A touch is caught when the mask keeps it for itself; inside a shape it passes through to what
// lies below.
struct Touch {
    glm::vec2 point;
    bool caught;
};

struct Case {
    const char* name;
    Shapes shapes;
    int vertices;
    int triangles;
    std::vector<Touch> touches;
    // A vertex that must stand where given: index, position, texture coordinate.
    std::optional<std::tuple<int, glm::vec2, glm::vec2>> vertex;
    // A triangle that must be there: its index and its three vertices.
    std::optional<std::pair<int, glm::ivec3>> triangle;
};

TEST(MultiShapeGraphic, MeshAndTouchFilterFollowTheShapes)
{
    // A circle is a centre plus 36 rim points, so 37 vertices and 36 triangles, the last closing
    // the ring with (0, 1, 36). Its radius is a fraction of the height: 0.1 x 1920 = 192. A
    // rectangle is x, y, width and height: 0.25 x 1080 = 270 to 0.75 x 1080 = 810, where 270 is
    // inside and 810 outside. After a rectangle's 4 vertices the circle's indices start at 4,
    // giving (4, 5, 40).
    const Case cases[] = {
        {"no shapes", {}, 0, 0, {{{540.0f, 960.0f}, true}, {{0.0f, 0.0f}, true}}, std::nullopt, std::nullopt},
        {"one circle",
         {{}, {{0.5f, 0.5f, 0.1f}}},
         37,
         36,
         {{{540.0f, 1000.0f}, false}, {{540.0f, 1200.0f}, true}, {{540.0f + 192.0f, 960.0f}, true}},
         std::tuple{1, glm::vec2(540.0f + 192.0f, 960.0f), glm::vec2(0.0f)},
         std::pair{35, glm::ivec3(0, 1, 36)}},
        {"one rectangle",
         {{{0.25f, 0.25f, 0.5f, 0.5f}}, {}},
         4,
         2,
         {{{270.0f, 480.0f}, false}, {{810.0f, 960.0f}, true}, {{269.0f, 960.0f}, true}},
         std::tuple{2, glm::vec2(810.0f, 1440.0f), glm::vec2(1.0f, 1.0f)},
         std::pair{1, glm::ivec3(2, 3, 0)}},
        {"a rectangle, then a circle",
         {{{0.0f, 0.0f, 0.1f, 0.1f}}, {{0.5f, 0.5f, 0.1f}}},
         41,
         38,
         {{{10.0f, 10.0f}, false}, {{540.0f, 960.0f}, false}, {{540.0f, 1500.0f}, true}},
         std::tuple{4, glm::vec2(540.0f, 960.0f), glm::vec2(0.0f)},
         std::pair{37, glm::ivec3(4, 5, 40)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::UIRoot root({1080.0f, 1920.0f});
        ui::Node& node = root.RootNode().AddChild("Mask");
        node.Transform().StretchToParent();
        MultiShapeGraphic& graphic = node.AddComponent<MultiShapeGraphic>();
        for (const glm::vec4& r : c.shapes.rects) graphic.AddRect(r);
        for (const glm::vec3& s : c.shapes.circles) graphic.AddCircle({s.x, s.y}, s.z);
        // Adding shapes does not rebuild a mesh by itself, so the rebuild is asked for before the
        // mesh is read.
        graphic.SetVerticesDirty();
        const ui::MeshBuilder& mesh = graphic.GetMesh();
        EXPECT_EQ(mesh.VertexCount(), c.vertices);
        EXPECT_EQ(mesh.TriangleCount(), c.triangles);
        const ui::Rect rect = graphic.GetPixelAdjustedRect();
        if (c.vertex) {
            const auto& [index, position, uv] = *c.vertex;
            // Stops before an index past the end is read, should the mesh come out too small.
            ASSERT_LT(index, mesh.VertexCount());
            const ui::UIVertex& v = mesh.Vertices()[static_cast<std::size_t>(index)];
            // The mesh is in the graphic's own rectangle; the screen is that rectangle here.
            EXPECT_NEAR(v.Position.x - rect.x, position.x, 0.01f);
            EXPECT_NEAR(v.Position.y - rect.y, position.y, 0.01f);
            EXPECT_EQ(v.Uv, uv);
        }
        if (c.triangle) {
            const auto& [index, corners] = *c.triangle;
            ASSERT_LT(index, mesh.TriangleCount());
            const auto& i = mesh.Indices();
            // Three indices make a triangle, so triangle 35 starts at index 105.
            const std::size_t at = static_cast<std::size_t>(index) * 3;
            EXPECT_EQ(glm::ivec3(i[at], i[at + 1], i[at + 2]), corners);
        }
        for (const Touch& t : c.touches)
            EXPECT_EQ(graphic.IsRaycastLocationValid(t.point), t.caught) << t.point.x << ", " << t.point.y;
    }
}

TEST(MultiShapeGraphic, ChangingTheShapesRebuildsOnlyWhenAsked)
{
    ui::UIRoot root({1080.0f, 1920.0f});
    ui::Node& node = root.RootNode().AddChild("Mask");
    node.Transform().StretchToParent();
    MultiShapeGraphic& graphic = node.AddComponent<MultiShapeGraphic>();
    // Reading the mesh here gives the empty state that must survive the next AddCircle.
    EXPECT_EQ(graphic.GetMesh().VertexCount(), 0);
    graphic.AddCircle({0.5f, 0.5f}, 0.1f);
    EXPECT_EQ(graphic.GetMesh().VertexCount(), 0) << "a new shape alone leaves the mesh";
    // Switching the graphic off and on is the other way to ask for a rebuild, and it picks up the
    // circle added before.
    graphic.SetEnabled(false);
    graphic.SetEnabled(true);
    EXPECT_EQ(graphic.GetMesh().VertexCount(), 37);
}

}  // namespace
