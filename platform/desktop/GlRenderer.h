#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/desktop/GlProgram.h"
#include "platform/desktop/GlShaders.h"
#include "platform/engine/RenderBackend.h"

namespace desk {

class TextureCache;

// The engine's cameras drawn with OpenGL 3.3 (frame step 7, before the interface), forward shaded:
// the sun (RenderSettings.sun; the first directional light when none is named), ambient light by
// its mode, fog by its mode per fragment, the sky gradient where a camera clears to its skybox.
// Materials draw with the built-in shaders of eng::shaders, material i on submesh
// min(i, count - 1); opaque queues first in the engine's order, then the rest back to front with
// blending. A camera with a replacement shader draws only renderers whose shader carries its tag,
// all with that shader. Projectors then throw their picture on the renderers facing them inside
// their view, except those on ignored layers.
//
// GL objects (meshes by Id, render targets by Id) are made on first use, made again when a mesh's
// Version() moves, and freed once unseen for kKeepFrames frames. An unknown shader draws magenta
// and a missing picture white, each logged once. Reflection, halo and flare values are kept by
// the engine, not drawn.
class GlRenderer : public eng::RenderBackend {
public:
    static constexpr int kKeepFrames = 8;

    explicit GlRenderer(TextureCache& textures);
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer() override;

    // The frame buffer that is the screen this frame, and its size.
    void SetScreen(unsigned frameBuffer, glm::ivec2 size);

    void BeginFrame() override;
    void DrawCamera(const eng::CameraFrame& frame) override;
    void Blit(const eng::RenderTarget* source, const eng::RenderTarget* target, const eng::Material* material,
              int pass) override;
    void EndFrame() override;

    // Drawn in a camera's pass right after its clear, behind its renderers: the interface's canvases
    // that camera draws (its instance id, its viewport in the bound target).
    using CameraBackdrop = std::function<void(std::uint64_t camera, glm::ivec4 viewport)>;
    void SetCameraBackdrop(CameraBackdrop backdrop) { m_Backdrop = std::move(backdrop); }

    // The GL texture of a render target (made on first use).
    unsigned TargetTexture(const eng::RenderTarget& target);

private:
    struct GpuMesh {
        std::uint64_t version = 0;
        unsigned vao = 0;
        std::vector<unsigned> buffers;
        unsigned indices = 0;
        std::vector<std::pair<int, int>> submeshes;  // first index, count
        long seen = 0;
    };
    struct GpuTarget {
        unsigned fbo = 0;
        unsigned color = 0;
        unsigned depth = 0;
        glm::ivec2 size{0, 0};
        long seen = 0;
        std::string name;  // shown under it by the interface while the target lives
    };
    struct Program {
        GlProgram program;
        bool opaqueTag = true;
    };

    GpuMesh* Upload(const eng::Mesh& mesh);
    GpuTarget& Target(const eng::RenderTarget& target);
    void Forget(const GpuTarget& target);
    Program& Surface(std::string_view shader);
    GlProgram& Pass(PassKind kind);
    void Bind(const eng::RenderTarget* target);
    glm::ivec2 TargetSize(const eng::RenderTarget* target);
    unsigned TextureOf(const eng::Material& material, std::string_view property);
    void SetSceneUniforms(GlProgram& p, const eng::CameraFrame& frame);
    void DrawSky(const eng::CameraFrame& frame);
    void DrawProjectors(const eng::CameraFrame& frame, const glm::mat4& viewProj);
    void DrawParticles(const eng::CameraFrame& frame, const glm::mat4& viewProj);
    void DrawMesh(GpuMesh& gpu, int submesh, const eng::DrawItem& item, GlProgram& p);

    TextureCache& m_Textures;
    unsigned m_ScreenFbo = 0;
    glm::ivec2 m_ScreenSize{0, 0};
    long m_Frame = 0;
    std::map<std::uint64_t, GpuMesh> m_Meshes;
    std::map<std::uint64_t, GpuTarget> m_Targets;
    std::map<std::string, Program, std::less<>> m_Surfaces;
    std::map<PassKind, GlProgram> m_Passes;
    std::set<std::string, std::less<>> m_UnknownShaders;
    unsigned m_EmptyVao = 0;
    GlProgram m_ParticleProgram;
    unsigned m_ParticleVao = 0;
    unsigned m_ParticleBuffer = 0;
    std::vector<float> m_ParticleVertices;
    unsigned m_BoneBuffer = 0;
    unsigned m_BoneTexture = 0;
    glm::ivec2 m_Viewport{1, 1};
    CameraBackdrop m_Backdrop;
};

}  // namespace desk
