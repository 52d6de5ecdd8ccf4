/*
 * Plays a particle effect for one show of its entity and puts the object back for the next. OnShow
 * reads the show data, OnUpdate keeps the object at the followed transform, and OnHide undoes
 * scale, time mode and pause state. Pause and Resume carry the playback time across a freeze.
 */
#include "game/targets/ParticleEntity.h"

#include "game/core/GameManager.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/targets/EntityShowData.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEffect.h"

namespace game {

ParticleEntity::ParticleEntity(eng::GameObject& owner) : ExtendedEntityLogic(owner) {}

ParticleEntity::ParticleEntity(eng::GameObject& owner, const nlohmann::json& fields) : ExtendedEntityLogic(owner)
{
    const eng::ComponentFields f(fields, {});
}

ParticleEntity::~ParticleEntity() = default;

void ParticleEntity::SetUnscaled(bool unscaled)
{
    // Reaches the effects throughout the hierarchy, not just m_Particle, so parent and child
    // effects run on the same clock.
    for (eng::ParticleEffect* effect : gameObject().GetComponentsInChildren<eng::ParticleEffect>(true))
        effect->SetUnscaled(unscaled);
}

void ParticleEntity::OnInit(const std::any& userData)
{
    ExtendedEntityLogic::OnInit(userData);
    m_Particle = gameObject().GetComponentInChildren<eng::ParticleEffect>();
    SetUnscaled(true);
}

void ParticleEntity::OnShow(const std::any& userData)
{
    ExtendedEntityLogic::OnShow(userData);
    // Null when the show data is of another kind; the show then ends early, with no sound, scaling
    // or play.
    m_EffectData = dynamic_cast<const EffectEntityData*>(m_EntityData.get());
    m_IsExplosion = false;
    if (m_EffectData == nullptr) return;
    if (fw::SoundComponent* sound = GameManager::Sound())
        SoundExtension::PlaySound(*sound, m_EffectData->GetSoundId(), &gameObject());
    transform().SetLocalScale(m_EffectData->Scale());
    m_IsExplosion = m_EffectData->EffectId() == EntityTypeId::Explosion;
    if (m_IsExplosion) SetUnscaled(false);
    if (m_Particle != nullptr) m_Particle->Play(true);
}

void ParticleEntity::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    ExtendedEntityLogic::OnUpdate(elapseSeconds, realElapseSeconds);
    // A paused effect stays where it is even if its target moves on. Otherwise the position is set
    // anew each time: a target at (2,0,5) with offset (0,1,0) puts it at (2,1,5).
    if (m_IsPaused || m_EffectData == nullptr) return;
    if (eng::Transform* follow = m_EffectData->FollowTransform())
        transform().SetPosition(follow->Position() + m_EffectData->Offset());
}

void ParticleEntity::OnHide(bool isShutdown, const std::any& userData)
{
    ExtendedEntityLogic::OnHide(isShutdown, userData);
    // The record has gone back to its pool with the base's hide: what it said was kept at the show.
    if (m_IsExplosion) SetUnscaled(true);
    m_IsExplosion = false;
    m_EffectData = nullptr;
    transform().SetLocalScale(eng::Vec3{1.0f});
    m_PausedTime = 0.0f;
    if (m_Particle != nullptr) m_Particle->Stop(true, true);
    m_IsPaused = false;
}

void ParticleEntity::Pause()
{
    // Set even without a particle effect, because OnUpdate depends on it to stop following.
    m_IsPaused = true;
    if (m_Particle == nullptr) return;
    m_Particle->Pause(true);
    m_PausedTime = m_Particle->PlaybackTime();
}

void ParticleEntity::Resume()
{
    m_IsPaused = false;
    if (m_Particle == nullptr) return;
    m_Particle->Play(true);
    // Set after Play, so the effect goes on from the time stored by Pause.
    m_Particle->SetPlaybackTime(m_PausedTime);
}

}  // namespace game
