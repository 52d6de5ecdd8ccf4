#pragma once
// Sits on a real camera and gives it the pose and lens of the live virtual camera: the active one
// of highest priority (the last activated on a tie) among those of its engine. When the live
// camera changes, it cuts (blend time 0, or nothing live before) or blends from the pose it showed
// to the new camera's over the blend time, eased in and out, lens too. It steps after the tweens,
// before the render, so a follow offset tweened this frame shows this frame. Disabled, it writes
// nothing.
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/WeakRef.h"
#include "platform/rig/VirtualCamera.h"

namespace rig {

class CameraBrain : public eng::Behaviour {
public:
    // After the tweens' own hooks in the same stage.
    static constexpr int kHookOrder = 1000;

    explicit CameraBrain(eng::GameObject& owner);
    ~CameraBrain() override;

    float BlendTime() const { return m_BlendTime; }
    void SetBlendTime(float seconds) { m_BlendTime = seconds < 0.0f ? 0.0f : seconds; }
    // Blends on real time instead of game time.
    bool IgnoreTimeScale() const { return m_IgnoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { m_IgnoreTimeScale = ignore; }

    VirtualCamera* LiveCamera() const { return m_Live.Get(); }
    bool IsBlending() const { return m_Blending; }
    // The choice of the live camera among the engine's virtual cameras now.
    VirtualCamera* PickLive() const;
    // One step of the brain (the engine's hook calls it each frame).
    void Step(float dt);

private:
    void Apply(const CameraState& state);

    eng::HookId m_Hook = 0;
    float m_BlendTime = 2.0f;
    bool m_IgnoreTimeScale = false;
    eng::WeakRef<VirtualCamera> m_Live;
    bool m_Blending = false;
    float m_BlendElapsed = 0.0f;
    CameraState m_From;
    CameraState m_Shown;
    bool m_HasShown = false;
};

}  // namespace rig
