/*
 * Counts hits on a machine's parts and lets damage through only at the right count, then runs its
 * destruction. OnShow resets the count and hooks OnDeadExplode to the death. A shot's part goes
 * through RegisterHitPart, and ApplyDamage then reads the same list to decide whether the damage
 * counts. OnDeadExplode shows the explosion, applies the blast and breaks the machine apart, and
 * OnHide puts the parts back. Sparks and their removal travel as events, so the spark's id arrives
 * through a callback.
 */
#include "game/targets/MultiHitTargetEntity.h"

#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>

#include "game/core/GameManager.h"
#include "game/data/tables/SoundId.h"
#include "game/events/HideEntityInLevelEventArgs.h"
#include "game/events/ShowEntityInLevelEventArgs.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataTarget.h"
#include "game/targets/AutoHideParticleEntity.h"
#include "game/targets/EntityShowData.h"
#include "game/targets/OutlineHighlight.h"
#include "game/targets/SceneFieldRefs.h"
#include "game/targets/TargetEffects.h"
#include "game/targets/TargetHitPart.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneBuildContext.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityComponent.h"
#include "platform/framework/events/EventComponent.h"

namespace game {

namespace {

void Fire(const void* sender, fw::PoolPtr<fw::EventArgs> e)
{
    // Without an event component the event is dropped.
    if (fw::EventComponent* events = GameManager::Event()) events->Fire(sender, std::move(e));
}

}  // namespace

MultiHitTargetEntity::MultiHitTargetEntity(eng::GameObject& owner) : TargetableEntity(owner) {}

MultiHitTargetEntity::MultiHitTargetEntity(eng::GameObject& owner, const nlohmann::json& fields,
                                           const eng::SceneBuildContext& context)
    : TargetableEntity(owner)
{
    ReadMultiHitFields(
        eng::ComponentFields(fields, {"m_Outline_SkinRenderer", "m_HitTip", "m_ExplodeEffect", "m_IsNeedExplode",
                                      "m_HitEffect", "m_HitBodyScript", "m_isSameHitBody", "m_HitTimesExplode",
                                      "m_RigBody", "m_BodyCollider", "m_ForcePos"}),
        context);
}

MultiHitTargetEntity::~MultiHitTargetEntity() = default;

void MultiHitTargetEntity::ReadMultiHitFields(const eng::ComponentFields& f, const eng::SceneBuildContext& context)
{
    ReadTargetFields(f, context);
    m_ExplodeEffect = static_cast<EntityTypeId>(f.Int("m_ExplodeEffect", static_cast<int>(m_ExplodeEffect), 0, 99999));
    m_IsNeedExplode = f.Bool("m_IsNeedExplode", m_IsNeedExplode);
    m_HitEffect = static_cast<EntityTypeId>(f.Int("m_HitEffect", static_cast<int>(m_HitEffect), 0, 99999));
    m_HitBodyObjects = FieldObjects(f, "m_HitBodyScript", context);
    m_isSameHitBody = f.Bool("m_isSameHitBody", m_isSameHitBody);
    m_HitTimesExplode = f.Int("m_HitTimesExplode", m_HitTimesExplode, 1, 100);
    m_Pieces.Read(f, context);
}

std::vector<TargetHitPart*> MultiHitTargetEntity::HitBodyScript() const
{
    return ComponentsOf<TargetHitPart>(m_HitBodyObjects);
}

void MultiHitTargetEntity::SetHitBodyObjects(const std::vector<eng::GameObject*>& parts)
{
    m_HitBodyObjects.assign(parts.begin(), parts.end());
}

// State left from an earlier show is cleared here, since the same object can be shown again.
void MultiHitTargetEntity::OnShow(const std::any& userData)
{
    TargetableEntity::OnShow(userData);
    m_HitParts.clear();
    m_HasExploded = false;
    m_HitEffectEntityId.reset();
    // With no target info the health stays as the base left it.
    if (const TargetInfo* info = GetTargetInfo()) m_Health = info->Health();
    AddDeathHandler([this](TargetableEntity&) { OnDeadExplode(); });
    for (TargetHitPart* part : HitBodyScript()) {
        // Undoes the disabling that ShowHitPartEffect did to parts spent in an earlier show.
        if (eng::Collider* collider = part->collider()) collider->SetEnabled(true);
    }
    RecordParts();
}

void MultiHitTargetEntity::OnHide(bool isShutdown, const std::any& userData)
{
    TargetableEntity::OnHide(isShutdown, userData);
    RestoreParts();
}

// With m_HitTimesExplode at 2 and distinct parts needed, a hit on part A makes the count 1, sparks
// and returns false. A second hit on A changes nothing and returns false. A hit on part B makes it
// 2 and returns true without a spark.
bool MultiHitTargetEntity::RegisterHitPart(TargetHitPart* part)
{
    const auto complete = [this] { return static_cast<int>(m_HitParts.size()) >= m_HitTimesExplode; };
    // A collider without a part is no part to spend or spark on.
    if (part == nullptr) return complete();
    if (!m_isSameHitBody && std::find(m_HitParts.begin(), m_HitParts.end(), part) != m_HitParts.end())
        return complete();
    m_HitParts.push_back(part);
    if (complete()) return true;
    ShowHitPartEffect(*part);
    return false;
}

void MultiHitTargetEntity::ApplyDamage(float damage)
{
    // Once per call: with no part registered (an explosion or a tower destroys the machine
    // outright) or once N parts are in; damage in between is lost.
    if (m_HitParts.empty() || static_cast<int>(m_HitParts.size()) >= m_HitTimesExplode)
        TargetableEntity::ApplyDamage(damage);
}

void MultiHitTargetEntity::ShowHitPartEffect(TargetHitPart& part)
{
    // When the same part may count repeatedly it must stay hittable, so its collider, outline and
    // tip are left alone.
    if (!m_isSameHitBody) {
        if (eng::Collider* collider = part.collider()) collider->SetEnabled(false);
        if (part._Outline != nullptr) part._Outline->SetHighlight(false);
        if (eng::Transform* tip = part.hitTip()) HideHitTip(*tip);
    }
    eng::Transform* at = part.trans_hitFirePos();
    // The spark is offset along the fire position's up axis, or along world up when the part has
    // none.
    const eng::Vec3 offset = at != nullptr ? at->Up() : eng::Vec3(0.0f, 1.0f, 0.0f);
    std::shared_ptr<EntityShowData> data(
        EffectEntityData::Create(at, offset, eng::Vec3(part.m_FireScale), SoundId::None));
    // The spark is hidden again at death; the id arrives when the level has shown it.
    eng::WeakRef<eng::GameObject> self(&gameObject());
    // The show's entity id is captured so that a late callback cannot store its spark in a
    // different show. The weak reference is tested first, because the other checks touch this
    // object and must not run once it is gone.
    const int show = EntityId();
    Fire(this, ShowEntityInLevelEventArgs::Create(
                   static_cast<int>(m_HitEffect), std::type_index(typeid(AutoHideParticleEntity)),
                   [this, self, show](fw::Entity& entity) {
                       if (self.Get() != nullptr && Available() && EntityId() == show)
                           m_HitEffectEntityId = entity.Id();
                   },
                   std::move(data)));
}

void MultiHitTargetEntity::OnDeadExplode()
{
    // Every later Die of the show runs the handlers again: the machine explodes once.
    if (!m_HasExploded) {
        // Set before the blast and the scene trigger, so a death call arriving during them cannot
        // explode the machine again.
        m_HasExploded = true;
        if (m_IsNeedExplode) {
            eng::Vec3 position = Position();
            // The explosion sits at the last part registered, or at the machine's own position
            // when it was destroyed without a part hit.
            if (!m_HitParts.empty()) position = m_HitParts.back()->transform().Position();
            TargetEffects::ShowExplosion(this, m_ExplodeEffect, position, transform().Rotation());
            TargetEffects::PlaySound(SoundId::enemy_explode);
        }
        const TargetInfo* info = GetTargetInfo();
        // Without target info both range and damage are 0.
        ApplyBlast(info != nullptr ? info->ExplosionRange() : 0.0f, info != nullptr ? info->BlastDamage() : 0.0f);
        BreakApart();
        TargetEffects::ExcuteScene();
    }
    // Outside the once-only block, so a later death call can still remove a spark whose id was not
    // yet known, or whose death was not yet handled, the first time.
    if (DeathHandled() && m_HitEffectEntityId) {
        // A spark that burnt out has hidden itself already.
        fw::EntityComponent* entities = GameManager::Entity();
        if (entities != nullptr && entities->HasEntity(*m_HitEffectEntityId))
            Fire(this, HideEntityInLevelEventArgs::Create(*m_HitEffectEntityId, false));
        // Forgetting the id keeps a further death call from asking for the same hide again.
        m_HitEffectEntityId.reset();
    }
}

void MultiHitTargetEntity::ApplyBlast(float range, float damage)
{
    if (DataTarget* targets = GetDataManager<DataTarget>()) targets->BlastDamageApply(*this, range, damage);
}

void MultiHitTargetEntity::SetHitPartObjectsActive(bool active)
{
    for (TargetHitPart* part : HitBodyScript()) part->gameObject().SetActive(active);
}

// Runs at show, while the pieces stand in place. Their colliders stay off until BreakApart, so the
// hit parts' own colliders take the shots.
void MultiHitTargetEntity::RecordParts()
{
    m_Pieces.Record();
    m_Pieces.SetCollidersEnabled(false);
}

void MultiHitTargetEntity::RestoreParts()
{
    m_Pieces.PutBack();
    m_Pieces.SetCollidersEnabled(false);
    // Reverses BreakApart, which switches the hit parts' objects off.
    SetHitPartObjectsActive(true);
}

void MultiHitTargetEntity::BreakApart()
{
    m_Pieces.Throw(transform(), BREAK_FORCE, BREAK_RADIUS, BREAK_UPWARD, BREAK_TORQUE);
    m_Pieces.SetCollidersEnabled(true);
    SetHitPartObjectsActive(false);
}

}  // namespace game
