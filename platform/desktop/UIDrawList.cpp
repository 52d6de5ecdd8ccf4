/*
 * Flattens the interface tree into one vertex list, one index list and the batches that cut it up.
 * Build runs in two passes: Visit walks the nodes and files each graphic as an Item in its
 * canvas's layer, with its transform, stencil and scissor settled; then the layers are sorted and
 * Emit turns the items into triangles. The split is needed because a canvas found late in the walk
 * may have to draw early. BatchFor joins an item to the last batch when their state agrees. Item
 * keeps plain graphic pointers, so the tree must not change while Build runs.
 */
#include "platform/desktop/UIDrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/GlyphAtlas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Node.h"
#include "platform/ui/ParticleGraphic.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRoot.h"

namespace desk {

namespace {

// Bounds of the four transformed corners, so a rotated rect gives its enclosing box. Edges are
// rounded, not the size: 10.4 to 20.5 becomes 10 to 21, width 11, and rects that share an edge
// still meet.
glm::ivec4 ScreenBox(const glm::mat4& world, const ui::Rect& r)
{
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec2 c : {r.Min(), glm::vec2(r.x, r.y + r.height), r.Max(), glm::vec2(r.x + r.width, r.y)}) {
        const glm::vec2 p(world * glm::vec4(c, 0.0f, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const glm::ivec2 a(std::floor(lo.x + 0.5f), std::floor(lo.y + 0.5f));
    const glm::ivec2 b(std::floor(hi.x + 0.5f), std::floor(hi.y + 0.5f));
    return {a.x, a.y, std::max(0, b.x - a.x), std::max(0, b.y - a.y)};
}

// Boxes are x, y, width, height. (0, 0, 100, 100) with (80, 50, 50, 100) gives (80, 50, 20, 50);
// boxes that do not meet give size 0, never a negative one.
glm::ivec4 Intersect(const glm::ivec4& a, const glm::ivec4& b)
{
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// With the stencil off on both sides its other settings have no effect, so they must not split a
// batch; the colour mask still counts.
bool SameStencil(const ui::StencilMaterial& a, const ui::StencilMaterial& b)
{
    if (!a.stencil && !b.stencil) return a.colorWriteMask == b.colorWriteMask;
    return a == b;
}

// The tint and the canvas groups' alpha over the mesh's own vertex colours.
glm::vec4 ColorFactor(const ui::Graphic& g)
{
    glm::vec4 f = g.Tint();
    f.a *= ui::CanvasGroup::EffectiveAlpha(g.GetNode());
    return f;
}

}  // namespace

void UIDrawList::Build(ui::UIRoot& root, GlyphAtlas& glyphs, std::uint64_t camera)
{
    m_Camera = camera;
    m_Layers.clear();
    m_Vertices.clear();
    m_Indices.clear();
    m_Batches.clear();
    Visit(root.RootNode(), glm::mat4(1.0f), ui::Rect{}, -1, 0, std::nullopt, true);
    std::vector<const Layer*> order;
    order.reserve(m_Layers.size());
    // The pointers are taken once the walk is over, when m_Layers no longer grows and moves its
    // elements.
    for (const Layer& l : m_Layers) order.push_back(&l);
    // Stable, so equal orders keep tree order: layers A 0, B 5, C 0 draw as A, C, B.
    std::stable_sort(order.begin(), order.end(),
                     [](const Layer* a, const Layer* b) { return a->SortingOrder < b->SortingOrder; });
    for (const Layer* l : order)
        for (const Item& item : l->items) Emit(item, glyphs);
}

// Handles a node before its children, so parents draw underneath. A layer of -1 means nothing is
// drawn here, yet the walk goes on. An inactive node or a disabled canvas ends the walk for its
// whole subtree.
void UIDrawList::Visit(ui::Node& node, const glm::mat4& parentWorld, const ui::Rect& parentRect, int layer, int depth,
                       std::optional<glm::ivec4> scissor, bool top)
{
    if (!node.ActiveSelf() || node.IsDestroying()) return;
    if (const ui::Canvas* canvas = node.GetComponent<ui::Canvas>()) {
        if (!canvas->Enabled()) return;
        // A nested canvas that does not override sorting stays in its parent's layer and mask
        // depth.
        if (top || canvas->OverrideSorting()) {
            // A layer belongs to the overlay or to one camera's pass; a layer of another pass
            // draws nothing here, but canvases under it may start layers of this one.
            if (canvas->DrawingCamera() == m_Camera) {
                // The layer is passed down as an index because a nested canvas may grow m_Layers,
                // which would leave a reference dangling.
                m_Layers.push_back(Layer{canvas->SortingOrder(), {}});
                layer = static_cast<int>(m_Layers.size()) - 1;
            } else {
                layer = -1;
            }
            depth = 0;  // a canvas that sorts itself starts its own masking
        }
    }
    const ui::RectTransform& t = node.Transform();
    const ui::Rect rect = t.LocalRectIn(parentRect);
    const glm::mat4 world = parentWorld * t.LocalMatrixIn(parentRect);

    if (const auto* rectMask = node.GetComponent<ui::RectMask2D>(); rectMask != nullptr && rectMask->Enabled()) {
        const glm::ivec4 box = ScreenBox(world, rect);
        // No scissor means unclipped, while a box of size 0 clips everything, so the two must stay
        // distinct.
        scissor = scissor ? Intersect(*scissor, box) : box;
    }
    const std::vector<ui::Graphic*> graphics = node.GetComponents<ui::Graphic>();
    ui::Graphic* maskGraphic = nullptr;
    const ui::Mask* mask = node.GetComponent<ui::Mask>();
    // The first enabled graphic gives the mask its shape. Without one the mask has no effect and
    // the children keep the same depth.
    if (mask != nullptr && mask->Enabled()) {
        for (ui::Graphic* g : graphics)
            if (g->Enabled()) {
                maskGraphic = g;
                break;
            }
    }
    for (ui::Graphic* g : graphics) {
        if (!g->Enabled() || layer < 0) continue;
        // The mask's graphic writes at the depth outside the mask, its children are tested one
        // deeper: under an outer mask at 0 and an inner one at 1, the content sits at 2.
        ui::StencilMaterial material = g == maskGraphic ? ui::StencilMaterial::MaskWrite(depth, mask->ShowMaskGraphic())
                                                        : g->GetModifiedMaterial(ui::StencilMaterial{});
        m_Layers[static_cast<size_t>(layer)].items.push_back(Item{g, world, material, scissor});
    }
    const int childDepth = maskGraphic != nullptr ? depth + 1 : depth;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        Visit(*node.Child(i), world, rect, layer, childDepth, scissor, false);
    // Has to follow the children, which still test the bit, and come before the next sibling,
    // which may use the same depth for its own mask.
    if (maskGraphic != nullptr && layer >= 0)
        m_Layers[static_cast<size_t>(layer)].items.push_back(
            Item{maskGraphic, world, ui::StencilMaterial::MaskClear(depth), scissor});
}

// Just the last batch is compared, since joining an earlier one would change the draw order:
// pictures A, B, A make three batches. Call it before adding indices, as FirstIndex is the current
// index count. The reference holds until the next batch is added.
UIDrawList::Batch& UIDrawList::BatchFor(Source source, const std::string& name, const Item& item)
{
    if (!m_Batches.empty()) {
        Batch& last = m_Batches.back();
        if (last.Picture == source && last.Name == name && SameStencil(last.Stencil, item.stencil) &&
            last.Scissor == item.scissor)
            return last;
    }
    Batch b;
    b.Picture = source;
    b.Name = name;
    b.Stencil = item.stencil;
    b.Scissor = item.scissor;
    b.FirstIndex = static_cast<int>(m_Indices.size());
    m_Batches.push_back(std::move(b));
    return m_Batches.back();
}

void UIDrawList::Emit(const Item& item, GlyphAtlas& glyphs)
{
    ui::Graphic& g = *item.graphic;
    if (auto* text = dynamic_cast<ui::Text*>(&g)) {
        EmitText(item, *text, glyphs);
        return;
    }
    const glm::vec4 factor = ColorFactor(g);
    // An invisible graphic draws nothing, unless it is a mask writing the stencil.
    if (factor.a <= 0.0f &&
        !(item.stencil.stencil && item.stencil.operation == ui::StencilMaterial::Operation::Replace))
        return;
    const ui::MeshBuilder& mesh = g.GetMesh();
    // Returns before BatchFor, so an empty mesh neither opens a batch nor splits its neighbours.
    if (mesh.TriangleCount() == 0) return;
    // A graphic that names no picture stays on White and shows its vertex colours alone.
    Source source = Source::White;
    std::string name;
    if (const auto* image = dynamic_cast<const ui::Image*>(&g); image != nullptr && !image->ActiveSprite().Empty()) {
        source = Source::Sprite;
        name = image->ActiveSprite().Name;
    } else if (const auto* raw = dynamic_cast<const ui::RawImage*>(&g); raw != nullptr && !raw->Texture().empty()) {
        source = Source::Texture;
        name = raw->Texture();
    } else if (const auto* particles = dynamic_cast<const ui::ParticleGraphic*>(&g);
               particles != nullptr && !particles->TextureName().empty()) {
        source = Source::Texture;
        name = particles->TextureName();
    }
    Batch& batch = BatchFor(source, name, item);
    // Mesh indices count from 0 within the mesh. With 8 vertices already stored, 0, 1, 2 become 8,
    // 9, 10.
    const auto base = static_cast<std::uint32_t>(m_Vertices.size());
    for (const ui::UIVertex& v : mesh.Vertices()) {
        const glm::vec4 p = item.world * glm::vec4(v.Position, 1.0f);
        m_Vertices.push_back(Vertex{glm::vec2(p), v.Uv, v.Color * factor});
    }
    for (const int i : mesh.Indices()) m_Indices.push_back(base + static_cast<std::uint32_t>(i));
    batch.IndexCount += static_cast<int>(mesh.Indices().size());
}

// Lays out in the text's local units and places the glyphs in screen pixels, one quad for each
// visible glyph.
void UIDrawList::EmitText(const Item& item, ui::Text& text, GlyphAtlas& glyphs)
{
    const std::string& s = text.GetText();
    const glm::vec4 color = text.EffectiveColor();
    if (s.empty() || color.a <= 0.0f) return;
    const ui::Rect rect = text.GetPixelAdjustedRect();
    // Glyphs are rendered at the size they cover on the screen.
    const float scale = glm::length(glm::vec2(item.world[0]));
    // Written as a negation so that NaN is turned away too; the scale is a divisor below.
    if (!(scale > 1e-4f)) return;
    const int fontSize = text.FontSize();
    const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
    const float lineHeight = static_cast<float>(fontSize) * 1.2f * text.LineSpacing();
    // The atlas answers in pixels; dividing by the scale brings this back to the units of the line
    // height.
    const float ascent = glyphs.Ascent(pixelSize) / scale;
    const float descent = glyphs.Descent(pixelSize) / scale;

    std::vector<std::string_view> lines;
    // Empty lines count: a text ending in a newline gets one more line, which takes part in the
    // height. The views point into the text's own string.
    for (std::size_t start = 0;;) {
        const std::size_t nl = s.find('\n', start);
        lines.push_back(std::string_view(s).substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    // Alignment 5, for example, gives column 2 and row 1: right, middle.
    const int a = static_cast<int>(text.Alignment());
    const int column = a % 3;  // left, centre, right
    const int row = a / 3;     // upper, middle, lower
    const float total = lineHeight * static_cast<float>(lines.size());
    // y grows upwards. For a rect from 0 to 100 and 48 of text, the first line's top is at 100, 74
    // or 48.
    float top = rect.y + rect.height;
    if (row == 1) top = rect.y + (rect.height + total) * 0.5f;
    if (row == 2) top = rect.y + total;

    Batch* batch = nullptr;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const std::string_view line = lines[li];
        const float width = ui::Text::MeasureWidth(line, fontSize);
        float pen = rect.x;
        if (column == 1) pen = rect.x + (rect.width - width) * 0.5f;
        if (column == 2) pen = rect.x + rect.width - width;
        // The font's ascent and descent centred in the line.
        const float lineTop = top - lineHeight * static_cast<float>(li);
        // With line height 24, ascent 15 and descent 5, the spare 4 is halved and the baseline
        // lies 2 + 15 = 17 below the line's top.
        const float baseline = lineTop - (lineHeight - (ascent + descent)) * 0.5f - ascent;
        for (std::size_t i = 0; i < line.size();) {
            // Moves i on to the next code point; the loop has no step of its own.
            const std::uint32_t cp = ui::Text::NextCodePoint(line, i);
            const GlyphAtlas::Glyph* glyph = glyphs.Get(cp, pixelSize);
            if (glyph != nullptr && glyph->Size.x > 0) {
                // Opened at the first visible glyph, so a text of blanks leaves no batch. The
                // pointer stays good because nothing else adds batches before the text is done.
                if (batch == nullptr) batch = &BatchFor(Source::Glyphs, {}, item);
                // The pen snaps to whole screen pixels so glyph texels meet pixels one to one.
                const glm::vec4 origin = item.world * glm::vec4(pen, baseline, 0.0f, 1.0f);
                const glm::vec2 o(std::round(origin.x) + static_cast<float>(glyph->Offset.x),
                                  std::round(origin.y) + static_cast<float>(glyph->Offset.y));
                // Size and offset are already in screen pixels, so they are added after the
                // transform and not scaled again.
                const glm::vec2 sz(glyph->Size);
                const float n = static_cast<float>(GlyphAtlas::kAtlasSize);
                const glm::vec2 uv0 = glm::vec2(glyph->Atlas) / n;
                const glm::vec2 uv1 = glm::vec2(glyph->Atlas + glyph->Size) / n;
                const auto base = static_cast<std::uint32_t>(m_Vertices.size());
                m_Vertices.push_back(Vertex{o, uv0, color});
                m_Vertices.push_back(Vertex{o + glm::vec2(0.0f, sz.y), {uv0.x, uv1.y}, color});
                m_Vertices.push_back(Vertex{o + sz, uv1, color});
                m_Vertices.push_back(Vertex{o + glm::vec2(sz.x, 0.0f), {uv1.x, uv0.y}, color});
                for (const std::uint32_t k : {0u, 1u, 2u, 2u, 3u, 0u}) m_Indices.push_back(base + k);
                batch->IndexCount += 6;
            }
            // Also for a missing or blank glyph, so a space still takes its width. The advance
            // uses the unscaled font size, as the measured line width does.
            pen += ui::Text::Advance(cp, fontSize);
        }
    }
}

}  // namespace desk
