#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/Rect.h"
#include "platform/ui/StencilMaterial.h"

namespace ui {
class Graphic;
class Node;
class Text;
class UIRoot;
}  // namespace ui

namespace desk {

class GlyphAtlas;

// What one interface frame draws, without GL: every graphic's vertices in drawable pixels, cut
// into batches that break only where the picture, the stencil state or the scissor changes, in
// draw order. Canvases draw by effective sorting order (stable), hierarchy order within one.
//
// Masks write the stencil with their own graphic's mesh (bit d for a mask under d masks), their
// subtree draws where all bits so far are set (each graphic's modified-material step decides), and
// the mask clears its bit again after the subtree. Rect masks scissor to their node's screen
// bounds, nested ones intersected.
class UIDrawList {
public:
    struct Vertex {
        glm::vec2 Position;
        glm::vec2 Uv;
        glm::vec4 Color;
    };
    enum class Source { White, Sprite, Texture, Glyphs };
    struct Batch {
        Source Picture = Source::White;
        std::string Name;  // sprite or texture name
        ui::StencilMaterial Stencil;
        std::optional<glm::ivec4> Scissor;  // x, y, width, height in drawable pixels
        int FirstIndex = 0;
        int IndexCount = 0;
    };

    // Walks the tree. Texts are laid out with the atlas (which renders missing glyphs on the way).
    // With a camera handle only the canvases drawn by that camera, else every other one.
    void Build(ui::UIRoot& root, GlyphAtlas& glyphs, std::uint64_t camera = 0);

    const std::vector<Vertex>& Vertices() const { return m_Vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_Indices; }
    const std::vector<Batch>& Batches() const { return m_Batches; }

private:
    struct Item {
        ui::Graphic* graphic;
        glm::mat4 world;
        ui::StencilMaterial stencil;
        std::optional<glm::ivec4> scissor;
    };
    struct Layer {
        int SortingOrder = 0;
        std::vector<Item> items;
    };
    void Visit(ui::Node& node, const glm::mat4& parentWorld, const ui::Rect& parentRect, int layer, int depth,
               std::optional<glm::ivec4> scissor, bool top);
    void Emit(const Item& item, GlyphAtlas& glyphs);
    void EmitText(const Item& item, ui::Text& text, GlyphAtlas& glyphs);
    Batch& BatchFor(Source source, const std::string& name, const Item& item);

    std::vector<Layer> m_Layers;
    std::uint64_t m_Camera = 0;
    std::vector<Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Batch> m_Batches;
};

}  // namespace desk
