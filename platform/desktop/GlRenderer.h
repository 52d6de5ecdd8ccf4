#pragma once
#include <glm/glm.hpp>

namespace eng {
class Engine;
}

namespace desk {

class TextureCache;

// The engine's cameras drawn into the frame buffer (frame step 7), before the interface.
class GlRenderer {
public:
    explicit GlRenderer(TextureCache& textures);
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    void Render(eng::Engine& engine, unsigned frameBuffer, glm::ivec2 size);

private:
    TextureCache& m_Textures;
};

}  // namespace desk
