#pragma once
// The engine's side of drawing: every camera, renderer, light, projector and particle effect that
// exists (they enter as they are made and leave as they go), the temporary render targets, the
// screen size, and the render stage that hands each camera's view to the back end (see
// RenderBackend.h). Headless, the back end is a NullRenderBackend that records what it was given.
#include <memory>
#include <vector>

#include "platform/engine/NullRenderBackend.h"
#include "platform/engine/RenderBackend.h"
#include "platform/engine/RenderTarget.h"

namespace eng {

class Engine;
struct Time;

class RenderWorld {
public:
    // Portrait, the UI's reference resolution, until a back end says what it has.
    static constexpr int kDefaultScreenWidth = 1080;
    static constexpr int kDefaultScreenHeight = 1920;

    RenderWorld() = default;
    RenderWorld(const RenderWorld&) = delete;
    RenderWorld& operator=(const RenderWorld&) = delete;

    // The back end draws from the next frame; it must outlive its use. nullptr: the null one.
    void SetBackend(RenderBackend* backend) { m_Backend = backend; }
    RenderBackend& Backend() { return m_Backend ? *m_Backend : m_Null; }
    NullRenderBackend& NullBackend() { return m_Null; }

    Vec2 ScreenSize() const { return m_Screen; }
    void SetScreenSize(int width, int height);

    std::shared_ptr<RenderTarget> TakeTemporary(const RenderTargetDesc& desc) { return m_Pool.TakeTemporary(desc); }
    void ReturnTemporary(const std::shared_ptr<RenderTarget>& target) { m_Pool.ReturnTemporary(target); }
    const RenderTargetPool& TemporaryPool() const { return m_Pool; }
    // Draws the source over the target (nullptr: the screen) through a material's pass (-1: all),
    // or copies it plainly without a material.
    void Blit(const RenderTarget* source, const RenderTarget* target, const Material* material = nullptr,
              int pass = -1);

    void Add(Camera& camera) { m_Cameras.push_back(&camera); }
    void Remove(Camera& camera);
    void Add(Renderer& renderer) { m_Renderers.push_back(&renderer); }
    void Remove(Renderer& renderer);
    void Add(Light& light) { m_Lights.push_back(&light); }
    void Remove(Light& light);
    void Add(Projector& projector) { m_Projectors.push_back(&projector); }
    void Remove(Projector& projector);
    void Add(ParticleEffect& effect) { m_Particles.push_back(&effect); }
    void Remove(ParticleEffect& effect);

    const std::vector<Renderer*>& Renderers() const { return m_Renderers; }
    const std::vector<ParticleEffect*>& ParticleEffects() const { return m_Particles; }
    // The cameras that render this frame: enabled and active, by depth, creation order on a tie.
    std::vector<Camera*> CamerasInOrder() const;
    // What the back end gets for one camera.
    CameraFrame BuildFrame(const Camera& camera, const RenderSettings& settings) const;

    // The render stage's camera part: BeginFrame and every camera. The engine then runs the
    // Render-stage hooks and EndFrame.
    void RenderCameras(const RenderSettings& settings);
    // Moves every playing particle effect on (after the tweens, before the cameras).
    void StepParticles(const Time& time);
    void EndFrame();

private:
    RenderBackend* m_Backend = nullptr;
    NullRenderBackend m_Null;
    Vec2 m_Screen{float(kDefaultScreenWidth), float(kDefaultScreenHeight)};
    RenderTargetPool m_Pool;
    std::vector<Camera*> m_Cameras;
    std::vector<Renderer*> m_Renderers;
    std::vector<Light*> m_Lights;
    std::vector<Projector*> m_Projectors;
    std::vector<ParticleEffect*> m_Particles;
};

}  // namespace eng
