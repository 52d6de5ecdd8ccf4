#include "game/level/SniperKill.h"

#include <nlohmann/json.hpp>

#include "game/level/KillTimeBlur.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEffect.h"
#include "platform/engine/SceneBuildContext.h"
#include "platform/rig/CameraBrain.h"
#include "platform/rig/VirtualCamera.h"

namespace game {

SniperKill::SniperKill(eng::GameObject& owner) : eng::Behaviour(owner) {}

SniperKill::SniperKill(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context)
    : SniperKill(owner)
{
    (void)fields;
    (void)context;
}

SniperKill::~SniperKill() = default;

float SniperKill::KillClipLength() const
{
    const eng::Animator* animator = m_CameraAnim.Get();
    if (!animator) return 0.0f;
    return animator->ClipLength(KILL_CLIP).value_or(0.0f);
}

void SniperKill::Play(const eng::Vec3& targetPoint, std::function<void()> onHit, std::function<void()> onEnd)
{
    m_TargetPoint = targetPoint;
    if (onHit) onHit();
    if (onEnd) onEnd();
}

void SniperKill::Park() { gameObject().SetActive(false); }

void SniperKill::Update() {}

void SniperKill::OnDestroy() {}

void SniperKill::OnHit() {}
void SniperKill::OnEnd() {}
void SniperKill::StartImpact() {}
void SniperKill::SetGameSpeed(float) {}
void SniperKill::StopTweens() {}

}  // namespace game
