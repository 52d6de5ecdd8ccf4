/*
 * Counts game time from the show on and, past the hide time, fires an event asking for the entity
 * to be hidden. The show arms the timer and the hide clears it, so the same object can be shown
 * again.
 */
#include "game/targets/AutoHideParticleEntity.h"

#include "game/core/GameManager.h"
#include "game/events/HideEntityInLevelEventArgs.h"
#include "platform/engine/ComponentFields.h"
#include "platform/framework/events/EventComponent.h"

namespace game {

AutoHideParticleEntity::AutoHideParticleEntity(eng::GameObject& owner, float hideTime)
    : ParticleEntity(owner), m_HideTime(hideTime)
{}

AutoHideParticleEntity::AutoHideParticleEntity(eng::GameObject& owner, const nlohmann::json& fields)
    : ParticleEntity(owner)
{
    const eng::ComponentFields f(fields, {"m_HideTime", "lifetime"});
    // The inner read is the outer one's default: with only "lifetime" at 2 the hide time is 2, and
    // with neither field it is 0.
    m_HideTime = f.Float("m_HideTime", f.Float("lifetime", 0.0f, 0.0f), 0.0f);
}

AutoHideParticleEntity::~AutoHideParticleEntity() = default;

void AutoHideParticleEntity::OnShow(const std::any& userData)
{
    ParticleEntity::OnShow(userData);
    // A hide time of 0 means the effect never asks to be hidden.
    m_IsAutoHide = m_HideTime > 0.0f;
    m_HideDelay = m_HideTime;
}

void AutoHideParticleEntity::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    ParticleEntity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (IsPaused() || !m_IsAutoHide) return;
    m_Elapsed += elapseSeconds;
    // Strictly greater: with a delay of 2 and steps of 0.5, the fourth update reaches 2.0 and the
    // fifth one fires.
    if (m_Elapsed > m_HideDelay)
        if (fw::EventComponent* events = GameManager::Event())
            events->Fire(this, HideEntityInLevelEventArgs::Create(GetEntityId(), false));
}

void AutoHideParticleEntity::OnHide(bool isShutdown, const std::any& userData)
{
    ParticleEntity::OnHide(isShutdown, userData);
    m_HideDelay = 0.0f;
    m_Elapsed = 0.0f;
}

}  // namespace game
