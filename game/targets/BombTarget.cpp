/*
 * Makes a target that explodes through its death handler. Each show resets the explosion flag and
 * hooks OnExplode to the death; the explosion then plays its effects, blasts its surroundings and
 * may ask to be hidden.
 */
#include "game/targets/BombTarget.h"

#include "game/core/GameManager.h"
#include "game/events/HideEntityInLevelEventArgs.h"
#include "game/targets/TargetEffects.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Transform.h"
#include "platform/framework/events/EventComponent.h"

namespace game {

BombTarget::BombTarget(eng::GameObject& owner) : TargetableEntity(owner) {}

BombTarget::BombTarget(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context)
    : TargetableEntity(owner)
{
    const eng::ComponentFields f(fields, {"m_Outline_SkinRenderer", "m_HitTip", "m_ExplodeEffect"});
    ReadTargetFields(f, context);
    // The effect is read as an integer from 0 to 99999 and cast; without the field the default
    // from the header stays.
    m_ExplodeEffect = static_cast<EntityTypeId>(f.Int("m_ExplodeEffect", static_cast<int>(m_ExplodeEffect), 0, 99999));
}

// Accepts the part without looking at it, null included.
bool BombTarget::RegisterHitPart(TargetHitPart* /*part*/) { return true; }

void BombTarget::OnShow(const std::any& userData)
{
    TargetableEntity::OnShow(userData);
    if (const TargetInfo* info = GetTargetInfo()) m_Health = info->Health();
    // Cleared at each show, or a bomb shown again after exploding would not explode a second time.
    m_HasExploded = false;
    AddDeathHandler([this](TargetableEntity&) { OnExplode(); });
}

void BombTarget::OnExplode()
{
    if (m_HasExploded) return;
    // Set before the effects, so a call that comes back here while the blast runs returns at once.
    m_HasExploded = true;
    TargetEffects::PlaySound(SoundId::c4_explode);
    TargetEffects::ShowExplosion(this, m_ExplodeEffect, Position(), transform().Rotation());
    TargetEffects::BlastFromRow(*this);
    TargetEffects::ExcuteScene();
    // The hide is asked for only when the death counts as handled and there is an event component.
    if (DeathHandled())
        if (fw::EventComponent* events = GameManager::Event())
            events->Fire(this, HideEntityInLevelEventArgs::Create(EntityId(), false));
}

}  // namespace game
