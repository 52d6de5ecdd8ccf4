/*
 * Moves a bullet in a straight line to a fixed point and applies the effect of its shot once on
 * the way. OnShow takes the point and the arrival action from the show data and starts the flight;
 * OnUpdate steps the position and counts the hit timer down; ApplyHit runs as soon as the timer or
 * the flight ends. The hit and the end of the flight are separate events with a flag each, so the
 * shot can take effect while the bullet is still in the air.
 */
#include "game/level/BulletEntity.h"

#include <memory>
#include <optional>
#include <typeindex>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "game/core/GameManager.h"
#include "game/data/tables/SoundId.h"
#include "game/events/HideEntityInLevelEventArgs.h"
#include "game/events/ShowEntityInLevelEventArgs.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/widgets/Haptics.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/targets/AutoHideParticleEntity.h"
#include "game/targets/EntityShowData.h"
#include "game/targets/EntityTypeId.h"
#include "game/models/ObstacleKind.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/sound/SoundComponent.h"

namespace game {

BulletEntity::BulletEntity(eng::GameObject& owner) : ExtendedEntityLogic(owner) {}

BulletEntity::BulletEntity(eng::GameObject& owner, const nlohmann::json& fields) : ExtendedEntityLogic(owner)
{
    const eng::ComponentFields read(fields, {"m_MoveSpeed", "m_ActualHitTime"});
    m_MoveSpeed = read.Float("m_MoveSpeed", m_MoveSpeed, 0.0f);
    m_ActualHitTime = read.Float("m_ActualHitTime", m_ActualHitTime, 0.0f);
}

// Has to come after OnShow, which puts the player's current hit collider in the same field, and
// before ApplyHit, which reads the field and empties it.
void BulletEntity::SetMissCollider(eng::Collider* collider) { m_MissCollider = collider; }

void BulletEntity::OnShow(const std::any& userData)
{
    ExtendedEntityLogic::OnShow(userData);
    m_IsHitApplied = false;
    m_IsFlying = false;
    m_OnArrive = nullptr;
    // Null or data of another type gives null here. The flags above are already cleared by then,
    // so OnUpdate leaves the bullet where it is and no hit is applied.
    const auto* data = dynamic_cast<const FollowEntityData*>(EntityData().get());
    if (data == nullptr) return;
    // Until the level names the shot's own collider, the one of the shot being resolved.
    if (const DataPlayer* player = GetDataManager<DataPlayer>()) m_MissCollider = player->HitCollider;
    m_TargetPoint = data->TargetPoint();
    m_OnArrive = data->OnArrive();
    // The offset is taken along the world's y axis: followed from a height of 1.7 the bullet
    // starts at 1.6. Without a transform to follow it flies from wherever its object stands.
    if (const eng::Transform* follow = data->FollowTransform()) {
        transform().SetPosition(follow->Position() - START_OFFSET);
        transform().SetRotation(follow->Rotation());
    }
    m_IsFlying = true;
    // With a hit time of 0 the timer has run out by the first update that is not paused, so the
    // hit then comes at once, however far the point is.
    m_HitTimer = m_ActualHitTime;
}

void BulletEntity::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    ExtendedEntityLogic::OnUpdate(elapseSeconds, realElapseSeconds);
    if (m_IsPaused || !m_IsFlying) return;
    const eng::Vec3 position = transform().Position();
    const eng::Vec3 toTarget = m_TargetPoint - position;
    const float remaining = glm::length(toTarget);
    // At 100 metres per second a frame of 0.02 s makes a step of 2 m. With 50 m left the bullet
    // covers 2/50 of the way; with 1.5 m left it lands on the point instead of passing it. A
    // distance of zero also takes the point, which keeps the division from seeing zero.
    const float step = elapseSeconds * m_MoveSpeed;
    const eng::Vec3 moved =
        step >= remaining || remaining <= 0.0f ? m_TargetPoint : position + toTarget * (step / remaining);
    transform().SetPosition(moved);
    const float distance = glm::length(m_TargetPoint - moved);
    m_HitTimer -= elapseSeconds;
    const bool arrived = distance <= ARRIVE_DISTANCE;
    // A hit time at or past the flight is applied on arrival rather than lost.
    if (!m_IsHitApplied && (m_HitTimer <= 0.0f || arrived)) {
        // Set before the call, so code run by the hit already reads IsHitApplied as true.
        m_IsHitApplied = true;
        ApplyHit();
    }
    // The flight flag is tested again because ApplyHit may have led to OnHide, which clears it; a
    // bullet hidden that way does not ask to be hidden a second time.
    if (arrived && m_IsFlying) {
        m_IsFlying = false;
        if (fw::EventComponent* events = GameManager::Event())
            events->Fire(this, HideEntityInLevelEventArgs::Create(GetEntityId(), false));
    }
}

void BulletEntity::ApplyHit()
{
    DataPlayer* player = GetDataManager<DataPlayer>();
    if (m_OnArrive) {
        // Moved out first: the action may hide this bullet.
        const std::function<void()> onArrive = std::move(m_OnArrive);
        // A moved-from std::function holds an unspecified value, so it is emptied by hand.
        m_OnArrive = nullptr;
        onArrive();
    } else {
        // A null collider, a tag that names no obstacle, the kind None or a missing level all end
        // in the same place: the miss particles and the dirt sound.
        const eng::Collider* collider = m_MissCollider.Get();
        const std::optional<ObstacleKind> kind =
            collider != nullptr ? ObstacleKindFromName(collider->gameObject().Tag()) : std::nullopt;
        DataLevel* level = GetDataManager<DataLevel>();
        if (kind && *kind != ObstacleKind::None && level != nullptr) {
            level->HitObsCallback(*kind, m_TargetPoint);
        } else {
            if (fw::EventComponent* events = GameManager::Event()) {
                std::shared_ptr<EntityShowData> impact = EntityShowData::Create(m_TargetPoint);
                events->Fire(this, ShowEntityInLevelEventArgs::Create(static_cast<int>(EntityTypeId::Fx_miss),
                                                                      std::type_index(typeid(AutoHideParticleEntity)),
                                                                      nullptr, std::move(impact)));
            }
            if (fw::SoundComponent* sound = GameManager::Sound())
                SoundExtension::PlaySound(*sound, SoundId::DirtImpact);
        }
    }
    m_MissCollider.Reset();
    // The next bullet's OnShow takes its first collider from this field, so the one of a finished
    // shot must not stay in it.
    if (player != nullptr) player->HitCollider.Reset();
    Haptics::Medium();
}

void BulletEntity::OnHide(bool isShutdown, const std::any& userData)
{
    ExtendedEntityLogic::OnHide(isShutdown, userData);
    m_IsFlying = false;
    m_IsHitApplied = false;
    // A bullet hidden before its hit drops the arrival action without running it, along with
    // whatever the action holds.
    m_OnArrive = nullptr;
    m_MissCollider.Reset();
}

}  // namespace game
