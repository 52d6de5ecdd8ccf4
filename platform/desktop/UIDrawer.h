#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/desktop/GlProgram.h"
#include "platform/desktop/GlyphAtlas.h"
#include "platform/desktop/UIDrawList.h"

namespace ui {
class UIRoot;
}

namespace desk {

class TextureCache;

// Draws the interface over the cameras' picture: the draw list of the frame (UIDrawList), one GL
// draw per batch, with its picture, stencil state and scissor. Premultiplied nothing: colours blend
// by their alpha, and the frame's alpha stays 1.
class UIDrawer {
public:
    explicit UIDrawer(TextureCache& textures);
    UIDrawer(const UIDrawer&) = delete;
    UIDrawer& operator=(const UIDrawer&) = delete;
    ~UIDrawer();

    void Draw(ui::UIRoot& root, unsigned frameBuffer, glm::ivec2 size);
    // The canvases a camera draws, over its viewport (x, y, width, height) of the bound target.
    void DrawForCamera(ui::UIRoot& root, std::uint64_t camera, glm::ivec4 viewport);

    GlyphAtlas& Glyphs() { return m_Glyphs; }
    const UIDrawList& LastList() const { return m_List; }

private:
    void Submit(glm::vec2 screen);

    TextureCache& m_Textures;
    GlyphAtlas m_Glyphs;
    UIDrawList m_List;
    GlProgram m_Program;
    unsigned m_Vao = 0;
    unsigned m_Vbo = 0;
    unsigned m_Ibo = 0;
    glm::vec2 m_ScissorScale{1.0f};
    glm::vec2 m_ScissorOrigin{0.0f};
};

}  // namespace desk
