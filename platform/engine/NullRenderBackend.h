#pragma once
// The back end of headless runs and tests: draws nothing, remembers what it was asked to draw in
// the last frame (and, when asked to, in every frame).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/RenderBackend.h"

namespace eng {

class NullRenderBackend : public RenderBackend {
public:
    struct CameraRecord {
        const Camera* Source = nullptr;
        std::string Object;  // the camera object's name
        float Depth = 0.0f;
        std::uint64_t Target = 0;  // the render target's id, 0 for the screen
        std::string TargetName;
        std::vector<const Renderer*> Renderers;
        std::size_t Lights = 0;
        std::size_t Projectors = 0;
        std::size_t Particles = 0;
        std::string ReplacementShader;
    };
    struct BlitRecord {
        std::uint64_t Source = 0;  // render target ids, 0 for none / the screen
        std::uint64_t Target = 0;
        const Material* UsedMaterial = nullptr;
        std::string Shader;
        int Pass = -1;
    };
    // A camera draw or a blit, in the order they came.
    struct Event {
        enum class Kind { Camera, Blit } What;
        std::size_t Index;  // into Cameras() or Blits()
    };

    void BeginFrame() override;
    void DrawCamera(const CameraFrame& frame) override;
    void Blit(const RenderTarget* source, const RenderTarget* target, const Material* material, int pass) override;

    // Of the last frame begun.
    const std::vector<CameraRecord>& Cameras() const { return m_Cameras; }
    const std::vector<BlitRecord>& Blits() const { return m_Blits; }
    const std::vector<Event>& Events() const { return m_Events; }
    long Frames() const { return m_Frames; }

private:
    std::vector<CameraRecord> m_Cameras;
    std::vector<BlitRecord> m_Blits;
    std::vector<Event> m_Events;
    long m_Frames = 0;
};

}  // namespace eng
