/*
 * Drives a camera from the virtual camera chosen by PickLive. An engine hook calls Step each
 * frame; it detects a change of the live camera, advances the blend, and hands the resulting state
 * to Apply. Apply records that state in m_Shown, which becomes the starting point of the next
 * blend.
 */
#include "platform/rig/CameraBrain.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/rig/CameraRegistry.h"
#include "platform/tween/Ease.h"

namespace rig {

CameraBrain::CameraBrain(eng::GameObject& owner) : Behaviour(owner)
{
    // The callback captures this, so the destructor has to remove the hook.
    m_Hook = owner.engine().AddHook(
        eng::FrameStage::Tweens,
        [this](const eng::Time& t) { Step(m_IgnoreTimeScale ? t.UnscaledDeltaTime : t.DeltaTime); }, kHookOrder);
}

CameraBrain::~CameraBrain() { gameObject().engine().RemoveHook(m_Hook); }

VirtualCamera* CameraBrain::PickLive() const
{
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : CameraRegistry::All()) {
        if (&v->gameObject().engine() != &gameObject().engine() || !v->IsActiveAndEnabled()) continue;
        // On equal priority the higher activation stamp wins, so of two cameras at 10 the one
        // stamped 7 beats the one stamped 5.
        if (!best || v->Priority() > best->Priority() ||
            (v->Priority() == best->Priority() && v->ActivationStamp() > best->ActivationStamp()))
            best = v;
    }
    return best;
}

void CameraBrain::Step(float dt)
{
    if (!IsActiveAndEnabled()) return;
    VirtualCamera* live = PickLive();
    if (live != m_Live.Get()) {
        m_Blending = m_HasShown && m_BlendTime > 0.0f && live != nullptr;
        m_BlendElapsed = 0.0f;
        // Starts from what was last shown, not from the old camera's pose, so a change in the
        // middle of a blend causes no jump. Elapsed time is 0 in this frame, so it still shows the
        // old pose.
        m_From = m_Shown;
        m_Live = live;
    } else if (m_Blending) {
        m_BlendElapsed += dt;
    }
    // With nothing live the camera keeps its last pose and lens.
    if (!live) return;
    CameraState target = live->UpdateState();
    if (m_Blending) {
        if (m_BlendElapsed >= m_BlendTime) {
            m_Blending = false;
        } else {
            // Halfway through, the weight is 0.5: a field of view going from 60 to 40 shows 50.
            // The target is evaluated anew each step, so the blend follows a moving camera.
            const float w = tween::Evaluate(tween::Ease::InOutSine, m_BlendElapsed, m_BlendTime);
            target.Position = glm::mix(m_From.Position, target.Position, w);
            target.Rotation = glm::normalize(glm::slerp(m_From.Rotation, target.Rotation, w));
            target.CameraLens.FieldOfView = glm::mix(m_From.CameraLens.FieldOfView, target.CameraLens.FieldOfView, w);
            target.CameraLens.NearClipPlane =
                glm::mix(m_From.CameraLens.NearClipPlane, target.CameraLens.NearClipPlane, w);
            target.CameraLens.FarClipPlane =
                glm::mix(m_From.CameraLens.FarClipPlane, target.CameraLens.FarClipPlane, w);
        }
    }
    Apply(target);
}

void CameraBrain::Apply(const CameraState& state)
{
    m_Shown = state;
    m_HasShown = true;
    transform().SetPosition(state.Position);
    transform().SetRotation(state.Rotation);
    if (auto* camera = gameObject().GetComponent<eng::Camera>()) {
        camera->SetFieldOfView(state.CameraLens.FieldOfView);
        camera->SetNearClipPlane(state.CameraLens.NearClipPlane);
        camera->SetFarClipPlane(state.CameraLens.FarClipPlane);
    }
}

}  // namespace rig
