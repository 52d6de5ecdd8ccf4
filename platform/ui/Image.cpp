/*
 * Builds the mesh of a sprite image as a plain quad, a nine-part sliced or tiled grid, or a partly
 * filled shape. The setters store a value and mark the vertices dirty; the mesh then picks its
 * path by type when it is next built. Radial fills share one fan builder, which differs per method
 * just in pivot, start angle and sweep.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/ui/Node.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/UIRoot.h"

namespace ui {
namespace {

constexpr float kEpsilon = 1e-4f;

// Maps a point in the rectangle to 0..1 on both axes. An axis of zero size gives 0 instead of a
// division by zero.
glm::vec2 UvOf(Rect r, glm::vec2 p)
{
    return {r.width != 0.0f ? (p.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (p.y - r.y) / r.height : 0.0f};
}

// Where a ray from p at the given angle leaves the rectangle (p lies inside or on its edge).
glm::vec2 RayToEdge(glm::vec2 p, float degrees, Rect r)
{
    const float rad = glm::radians(degrees);
    const glm::vec2 d(std::cos(rad), std::sin(rad));
    float t = std::numeric_limits<float>::infinity();
    // Directions within the tolerance count as parallel to the edge. The float sine of 180 degrees
    // is tiny but not zero; without the tolerance, a ray along the edge its pivot sits on would
    // get t = 0 and collapse onto the pivot.
    if (d.x > kEpsilon) {
        t = std::min(t, (r.x + r.width - p.x) / d.x);
    } else if (d.x < -kEpsilon) {
        t = std::min(t, (r.x - p.x) / d.x);
    }
    if (d.y > kEpsilon) {
        t = std::min(t, (r.y + r.height - p.y) / d.y);
    } else if (d.y < -kEpsilon) {
        t = std::min(t, (r.y - p.y) / d.y);
    }
    // Falls back to the start point if no edge lies ahead or the input was not a number.
    if (!std::isfinite(t) || t < 0.0f) {
        t = 0.0f;
    }
    return p + d * t;
}

// A fan about the pivot sweeping from start by sweep degrees (negative: clockwise), with a rim
// vertex at every rectangle corner passed on the way so the edges stay straight.
void AddRadial(MeshBuilder& mesh, Rect r, glm::vec4 color, glm::vec2 pivot, float start, float sweep)
{
    const float span = std::fabs(sweep);
    if (span < kEpsilon) {
        return;
    }
    const float sign = sweep < 0.0f ? -1.0f : 1.0f;
    std::vector<float> steps{0.0f, span};
    const glm::vec2 corners[] = {r.Min(), {r.x, r.y + r.height}, r.Max(), {r.x + r.width, r.y}};
    for (const glm::vec2 corner : corners) {
        const glm::vec2 v = corner - pivot;
        // A corner that is the pivot itself has no direction, as in the quarter fill.
        if (glm::length(v) < kEpsilon) {
            continue;
        }
        const float angle = glm::degrees(std::atan2(v.y, v.x));
        // How far along the sweep the corner lies, 0 to 360, in either direction. About the centre
        // of a square with start 90 and sweep -180, the top right corner at 45 gives -(45 - 90) =
        // 45 and the bottom right at -45 gives 135, so the steps become 0, 45, 135, 180.
        float rel = std::fmod(sign * (angle - start), 360.0f);
        if (rel < 0.0f) {
            rel += 360.0f;
        }
        // Strictly inside the sweep, since both ends are already in the list and a repeat would
        // make an empty triangle.
        if (rel > kEpsilon && rel < span - kEpsilon) {
            steps.push_back(rel);
        }
    }
    // The corners come in rectangle order, but the fan joins neighbouring steps and needs them in
    // sweep order.
    std::sort(steps.begin(), steps.end());

    const int centre = mesh.VertexCount();
    mesh.AddVert({pivot.x, pivot.y, 0.0f}, color, UvOf(r, pivot));
    for (const float step : steps) {
        const glm::vec2 p = RayToEdge(pivot, start + sign * step, r);
        mesh.AddVert({p.x, p.y, 0.0f}, color, UvOf(r, p));
    }
    // Clockwise winding as seen on the screen, like the default quad.
    for (int k = 0; k + 1 < static_cast<int>(steps.size()); ++k) {
        const int a = centre + 1 + k;
        const int b = a + 1;
        // The rim runs counterclockwise for a positive sweep, so two indices are swapped to keep
        // the same winding both ways.
        if (sign > 0.0f) {
            mesh.AddTriangle(centre, b, a);
        } else {
            mesh.AddTriangle(centre, a, b);
        }
    }
}

}  // namespace

void Image::SetSprite(Sprite sprite)
{
    if (!(sprite == m_Sprite)) {
        m_Sprite = std::move(sprite);
        SetVerticesDirty();
    }
}

void Image::SetOverrideSprite(Sprite sprite)
{
    if (!(sprite == m_OverrideSprite)) {
        m_OverrideSprite = std::move(sprite);
        SetVerticesDirty();
    }
}

void Image::SetType(Type type)
{
    m_Type = type;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method)
{
    m_FillMethod = method;
    SetVerticesDirty();
}

// Stored as given, since its meaning depends on the fill method: 1 picks the far side for straight
// fills, and radial fills clamp it to 0..3 when the mesh is built.
void Image::SetFillOrigin(int origin)
{
    m_FillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount)
{
    // NaN and both infinities become 0, so the image is empty rather than full.
    m_FillAmount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise)
{
    m_FillClockwise = clockwise;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool on)
{
    m_PreserveAspect = on;
    SetVerticesDirty();
}

// A sprite that has a name but no size is looked up in the root's sprite library. With no root or
// no library yet, the unresolved sprite is returned and callers must check its size.
Sprite Image::ResolvedSprite() const
{
    const Sprite& active = ActiveSprite();
    if (active.Empty() || active.Size.x > 0.0f) return active;
    UIRoot* root = GetNode().Root();
    if (root == nullptr || root->Sprites() == nullptr) return active;
    return root->Sprites()->Find(active.Name);
}

void Image::SetNativeSize()
{
    const glm::vec2 size = ResolvedSprite().Size;
    if (size.x <= 0.0f || size.y <= 0.0f) {
        return;
    }
    RectTransform& t = Transform();
    // The anchors are brought together first, so that the size delta is the size itself and not an
    // amount added to a stretch with the parent.
    t.SetAnchorMax(t.AnchorMin());
    t.SetSizeDelta(size);
    SetVerticesDirty();
}

Rect Image::DrawRect() const
{
    Rect r = GetPixelAdjustedRect();
    const glm::vec2 s = ActiveSprite().Size;
    if (!m_PreserveAspect || s.x <= 0.0f || s.y <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) {
        return r;
    }
    // Fit the sprite inside, the slack split as the pivot splits the rectangle.
    const glm::vec2 pivot = Transform().Pivot();
    const float spriteRatio = s.x / s.y;
    // The sprite is wider in shape than the rectangle, so the width is kept and the height cut. A
    // 200x100 sprite in a 100x100 rectangle has ratio 2 > 1: h is 50, and with pivot 0.5 the image
    // moves up by 25.
    if (spriteRatio > r.width / r.height) {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::OnPopulateMesh(MeshBuilder& mesh)
{
    const Rect r = DrawRect();
    if (m_Type == Type::Filled) {
        AddFilled(mesh, r);
        return;
    }
    if (m_Type == Type::Sliced || m_Type == Type::Tiled) {
        const Sprite sprite = ResolvedSprite();
        if (sprite.Size.x > 0.0f && sprite.Size.y > 0.0f) {
            // Takes the full rectangle, not the aspect-fitted one. A sprite whose size is still
            // unknown falls through to the plain quad, as the grid divides by that size.
            AddSliced(mesh, GetPixelAdjustedRect(), sprite, m_Type == Type::Tiled);
            return;
        }
    }
    AddQuad(mesh, r, Color(), Rect{0.0f, 0.0f, 1.0f, 1.0f});
}

// Cuts the rectangle and the sprite into a 3x3 grid along the borders (x left, y bottom, z right,
// w top). Corners, edges and centre are separate quads, so the corners keep their size when the
// image grows.
void Image::AddSliced(MeshBuilder& mesh, Rect r, const Sprite& sprite, bool tiled) const
{
    const glm::vec4 c = Color();
    const glm::vec2 size = sprite.Size;
    glm::vec4 b = glm::clamp(sprite.Border, glm::vec4(0.0f), glm::vec4(size, size));
    // Borders wider than the rectangle shrink together.
    if (b.x + b.z > r.width && b.x + b.z > 0.0f) {
        // Both sides scale by one factor: borders 20 and 30 in a width of 25 give k = 0.5, so 10
        // and 15, and the middle column vanishes.
        const float k = std::max(r.width, 0.0f) / (b.x + b.z);
        b.x *= k;
        b.z *= k;
    }
    if (b.y + b.w > r.height && b.y + b.w > 0.0f) {
        const float k = std::max(r.height, 0.0f) / (b.y + b.w);
        b.y *= k;
        b.w *= k;
    }
    const float xs[4] = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
    const float ys[4] = {r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
    // The borders without the shrink above, for the texture side: a squeezed corner still shows
    // its whole part of the sprite.
    const glm::vec4 sb = glm::clamp(sprite.Border, glm::vec4(0.0f), glm::vec4(size, size));
    const float us[4] = {0.0f, sb.x / size.x, 1.0f - sb.z / size.x, 1.0f};
    const float vs[4] = {0.0f, sb.y / size.y, 1.0f - sb.w / size.y, 1.0f};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const Rect part = Rect::MinMax({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]});
            if (part.width <= kEpsilon || part.height <= kEpsilon) continue;
            const Rect uv = Rect::MinMax({us[i], vs[j]}, {us[i + 1], vs[j + 1]});
            const glm::vec2 tile(size.x - sb.x - sb.z, size.y - sb.y - sb.w);
            // A middle of a few thousand tiles at most; beyond that it stretches like a sliced one.
            const bool tileIt = tiled && i == 1 && j == 1 && tile.x > kEpsilon && tile.y > kEpsilon &&
                                (part.width / tile.x) * (part.height / tile.y) <= 4096.0f;
            if (!tileIt) {
                AddQuad(mesh, part, c, uv);
                continue;
            }
            for (float y = part.y; y < part.y + part.height - kEpsilon; y += tile.y) {
                const float h = std::min(tile.y, part.y + part.height - y);
                for (float x = part.x; x < part.x + part.width - kEpsilon; x += tile.x) {
                    const float w = std::min(tile.x, part.x + part.width - x);
                    // The last tile in a row or column is cut, and its uv with it. A middle of 100
                    // with tiles of 40 gives widths 40, 40 and 20, the last showing half the tile.
                    AddQuad(mesh, Rect{x, y, w, h}, c, Rect{uv.x, uv.y, uv.width * w / tile.x, uv.height * h / tile.y});
                }
            }
        }
}

void Image::AddFilled(MeshBuilder& mesh, Rect r) const
{
    const float amount = m_FillAmount;
    if (amount <= 0.0f) {
        return;
    }
    const glm::vec4 c = Color();
    switch (m_FillMethod) {
    case FillMethod::Horizontal: {
        Rect part = r;
        part.width = r.width * amount;
        if (m_FillOrigin == 1) {
            part.x = r.x + r.width - part.width;
        }
        // The uv comes from the part's place in the full rectangle, so the fill uncovers the
        // sprite instead of squeezing it. Width 200, amount 0.25 and origin 1 give the last 50
        // units with u from 0.75 to 1.
        const glm::vec2 uv0 = UvOf(r, part.Min());
        const glm::vec2 uv1 = UvOf(r, part.Max());
        AddQuad(mesh, part, c, Rect::MinMax(uv0, uv1));
        return;
    }
    case FillMethod::Vertical: {
        Rect part = r;
        part.height = r.height * amount;
        if (m_FillOrigin == 1) {
            part.y = r.y + r.height - part.height;
        }
        const glm::vec2 uv0 = UvOf(r, part.Min());
        const glm::vec2 uv1 = UvOf(r, part.Max());
        AddQuad(mesh, part, c, Rect::MinMax(uv0, uv1));
        return;
    }
    case FillMethod::Radial90: {
        // Pivot corner and the clockwise start direction of each origin.
        const glm::vec2 pivots[] = {r.Min(), {r.x, r.y + r.height}, r.Max(), {r.x + r.width, r.y}};
        const float cwStart[] = {90.0f, 0.0f, -90.0f, 180.0f};
        const int o = std::clamp(m_FillOrigin, 0, 3);
        const float sweep = 90.0f * amount;
        // The same quarter is covered either way, entered from its other side. Origin 0 sweeps
        // from 90 down to 0 when clockwise and from 0 up to 90 otherwise.
        const float start = m_FillClockwise ? cwStart[o] : cwStart[o] - 90.0f;
        AddRadial(mesh, r, c, pivots[o], start, m_FillClockwise ? -sweep : sweep);
        return;
    }
    case FillMethod::Radial180: {
        const glm::vec2 centre = r.Center();
        const glm::vec2 pivots[] = {
            {centre.x, r.y}, {r.x, centre.y}, {centre.x, r.y + r.height}, {r.x + r.width, centre.y}};
        // The pivot is the middle of an edge, and the half turn faces into the rectangle. For
        // origin 0, the bottom edge, clockwise runs from 180 over the top to 0.
        const float cwStart[] = {180.0f, 90.0f, 0.0f, -90.0f};
        const int o = std::clamp(m_FillOrigin, 0, 3);
        const float sweep = 180.0f * amount;
        const float start = m_FillClockwise ? cwStart[o] : cwStart[o] - 180.0f;
        AddRadial(mesh, r, c, pivots[o], start, m_FillClockwise ? -sweep : sweep);
        return;
    }
    case FillMethod::Radial360: {
        // A full turn needs no separate start for the other direction: both leave from the
        // origin's side, in the order bottom, right, top, left.
        const float starts[] = {-90.0f, 0.0f, 90.0f, 180.0f};
        const int o = std::clamp(m_FillOrigin, 0, 3);
        const float sweep = 360.0f * amount;
        AddRadial(mesh, r, c, r.Center(), starts[o], m_FillClockwise ? -sweep : sweep);
        return;
    }
    }
}

}  // namespace ui
