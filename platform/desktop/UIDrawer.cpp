/*
 * Turns the interface of a UIRoot into GL draws on top of what the target already holds. Draw and
 * DrawForCamera both rebuild m_List, set the viewport and hand over to Submit, which uploads the
 * vertices and indices and issues the batches in list order. The scissor scale and origin carry
 * the camera's mapping into Submit and sit at one and zero outside a camera draw. A GL context
 * must be current from construction through destruction.
 */
#include "platform/desktop/UIDrawer.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/desktop/TextureCache.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"

namespace desk {

namespace {

// GLSL allows only blanks and comments before #version, so the string begins with it directly.
// Attribute locations 0, 1 and 2 must match the pointers set in the constructor.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
uniform mat4 u_Projection;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
    gl_Position = u_Projection * vec4(a_Position, 0.0, 1.0);
}
)";

// Images take colour and alpha from their picture; texts take coverage from the atlas's red.
constexpr const char* kFragment = R"(#version 330 core
in vec2 v_Uv;
in vec4 v_Color;
uniform sampler2D u_Texture;
uniform int u_Coverage;
out vec4 o_Color;
void main() {
    vec4 t = texture(u_Texture, v_Uv);
    o_Color = u_Coverage == 1 ? vec4(v_Color.rgb, v_Color.a * t.r) : v_Color * t;
}
)";

GLenum CompareOf(ui::StencilMaterial::Compare c)
{
    switch (c) {
    case ui::StencilMaterial::Compare::Equal: return GL_EQUAL;
    case ui::StencilMaterial::Compare::NotEqual: return GL_NOTEQUAL;
    case ui::StencilMaterial::Compare::Always: break;
    }
    return GL_ALWAYS;
}

}  // namespace

UIDrawer::UIDrawer(TextureCache& textures) : m_Textures(textures), m_Program("ui", kVertex, kFragment)
{
    glGenVertexArrays(1, &m_Vao);
    glGenBuffers(1, &m_Vbo);
    glGenBuffers(1, &m_Ibo);
    glBindVertexArray(m_Vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vbo);
    // The index buffer binding is stored in the bound vertex array, while each
    // glVertexAttribPointer call captures the vertex buffer bound at that moment, so these binds
    // have to come before the pointers.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Ibo);
    using V = UIDrawList::Vertex;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, Uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, Color)));
    glBindVertexArray(0);
}

UIDrawer::~UIDrawer()
{
    m_Glyphs.FreeTexture();
    glDeleteBuffers(1, &m_Vbo);
    glDeleteBuffers(1, &m_Ibo);
    glDeleteVertexArrays(1, &m_Vao);
}

void UIDrawer::Draw(ui::UIRoot& root, unsigned frameBuffer, glm::ivec2 size)
{
    // Built before the early return, so LastList gives this frame's list even when nothing is
    // drawn.
    m_List.Build(root, m_Glyphs);
    if (m_List.Batches().empty() || !m_Program.Valid()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glViewport(0, 0, size.x, size.y);
    Submit(glm::vec2(size));
}

void UIDrawer::DrawForCamera(ui::UIRoot& root, std::uint64_t camera, glm::ivec4 viewport)
{
    m_List.Build(root, m_Glyphs, camera);
    if (m_List.Batches().empty() || !m_Program.Valid()) return;
    // The interface's screen mapped onto the camera's viewport; scissors stay in screen pixels,
    // so they are scaled the same way.
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    // For a 1920x1080 screen and the viewport (960, 0, 960, 1080) the scale is (0.5, 1): a scissor
    // at x 200, 400 wide, lands at x 960 + 100 = 1060, 200 wide.
    m_ScissorScale = glm::vec2(viewport.z, viewport.w) / root.ScreenSize();
    m_ScissorOrigin = glm::vec2(viewport.x, viewport.y);
    Submit(root.ScreenSize());
    // Draw never sets these two, so they must return to the identity here.
    m_ScissorScale = glm::vec2(1.0f);
    m_ScissorOrigin = glm::vec2(0.0f);
}

void UIDrawer::Submit(glm::vec2 screen)
{
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // The alpha factors zero and one leave the target's alpha as it was, whatever is drawn over
    // it.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // glClear obeys the stencil write mask, so all eight bits are opened before the clear.
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);

    m_Program.Use();
    // One unit is one screen pixel, counted from the bottom left, the corner glScissor counts from
    // too.
    const glm::mat4 projection = glm::ortho(0.0f, screen.x, 0.0f, screen.y);
    glUniformMatrix4fv(m_Program.Uniform("u_Projection"), 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1i(m_Program.Uniform("u_Texture"), 0);
    const GLint coverage = m_Program.Uniform("u_Coverage");
    glActiveTexture(GL_TEXTURE0);

    glBindVertexArray(m_Vao);
    const auto& vertices = m_List.Vertices();
    const auto& indices = m_List.Indices();
    glBindBuffer(GL_ARRAY_BUFFER, m_Vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UIDrawList::Vertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STREAM_DRAW);

    for (const UIDrawList::Batch& b : m_List.Batches()) {
        if (b.IndexCount == 0) continue;
        switch (b.Picture) {
        case UIDrawList::Source::White: glBindTexture(GL_TEXTURE_2D, m_Textures.White().Id); break;
        case UIDrawList::Source::Sprite: glBindTexture(GL_TEXTURE_2D, m_Textures.Sprite(b.Name).Id); break;
        case UIDrawList::Source::Texture: glBindTexture(GL_TEXTURE_2D, m_Textures.Get(b.Name).Id); break;
        case UIDrawList::Source::Glyphs: glBindTexture(GL_TEXTURE_2D, m_Glyphs.Texture()); break;
        }
        glUniform1i(coverage, b.Picture == UIDrawList::Source::Glyphs ? 1 : 0);
        const ui::StencilMaterial& s = b.Stencil;
        if (s.stencil) {
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(CompareOf(s.compare), s.reference, static_cast<GLuint>(s.readMask));
            const GLenum op = s.operation == ui::StencilMaterial::Operation::Replace ? GL_REPLACE : GL_KEEP;
            // With the depth test off, passing the stencil compare is enough to reach the third
            // operation. Replace then stores the reference, limited to the bits of the write mask
            // set below.
            glStencilOp(GL_KEEP, GL_KEEP, op);
            glStencilMask(static_cast<GLuint>(s.writeMask));
        } else {
            glDisable(GL_STENCIL_TEST);
        }
        const int cw = s.colorWriteMask;
        // Bits from high to low are red, green, blue, alpha: 15 writes everything, 14 leaves alpha
        // alone, and 0 draws into the stencil only.
        glColorMask((cw & 8) != 0, (cw & 4) != 0, (cw & 2) != 0, (cw & 1) != 0);
        if (b.Scissor) {
            glEnable(GL_SCISSOR_TEST);
            const glm::vec2 at = m_ScissorOrigin + glm::vec2(b.Scissor->x, b.Scissor->y) * m_ScissorScale;
            const glm::vec2 extent = glm::vec2(b.Scissor->z, b.Scissor->w) * m_ScissorScale;
            glScissor(static_cast<GLint>(at.x), static_cast<GLint>(at.y), static_cast<GLsizei>(extent.x),
                      static_cast<GLsizei>(extent.y));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // The last argument is a byte offset into the bound index buffer: a FirstIndex of 6 starts
        // at byte 24.
        glDrawElements(GL_TRIANGLES, b.IndexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(b.FirstIndex) * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
    // Colour and stencil masks also limit glClear, so the last batch's masks must not outlive this
    // call.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace desk
