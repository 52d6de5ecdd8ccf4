#include "platform/desktop/GlRenderer.h"

#include <epoxy/gl.h>

#include "platform/desktop/TextureCache.h"
#include "platform/engine/Engine.h"

namespace desk {

GlRenderer::GlRenderer(TextureCache& textures) : m_Textures(textures) {}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Render(eng::Engine& engine, unsigned frameBuffer, glm::ivec2 size)
{
    (void)engine;
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepth(1.0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace desk
