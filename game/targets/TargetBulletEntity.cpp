/*
 * Flies a pooled bullet from its start to its target point and reports the end of the flight
 * through a hide event. OnShow resets the state left by the previous use and takes the flight
 * data, OnUpdate advances clock and position, and OnHide lets the data go. The bullet does not
 * hide itself: AskToHide only fires the request.
 */
#include "game/targets/TargetBulletEntity.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "game/core/GameManager.h"
#include "game/events/HideEntityInLevelEventArgs.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/targets/EntityShowData.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/events/EventComponent.h"

namespace game {

TargetBulletEntity::TargetBulletEntity(eng::GameObject& owner) : ExtendedEntityLogic(owner) {}

TargetBulletEntity::TargetBulletEntity(eng::GameObject& owner, const nlohmann::json& fields)
    : ExtendedEntityLogic(owner)
{
    const eng::ComponentFields read(fields, {});
}

void TargetBulletEntity::OnShow(const std::any& userData)
{
    ExtendedEntityLogic::OnShow(userData);
    // The base OnShow runs first because EntityData() is read here. The pointer does not own the
    // data, and user data of another type gives null, which leaves the bullet idle.
    m_BulletData = dynamic_cast<const TargetBulletData*>(EntityData().get());
    FlightTime = 0.0f;
    HasArrived = false;
    // A pooled bullet paused in an earlier level starts this show flying.
    IsPaused = false;
    if (m_BulletData == nullptr) return;
    transform().SetPosition(m_BulletData->Position());
    const eng::Vec3 heading = m_BulletData->TargetPosition() - m_BulletData->Position();
    // quatLookAtRH turns the -Z axis to the given direction, so the negated heading makes +Z point
    // along the flight. A start equal to the target has no direction, and normalizing it would
    // give NaN, so the old rotation stays.
    if (glm::length(heading) > 0.0f)
        transform().SetRotation(glm::quatLookAtRH(glm::normalize(-heading), eng::Vec3{0.0f, 1.0f, 0.0f}));
}

void TargetBulletEntity::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    ExtendedEntityLogic::OnUpdate(elapseSeconds, realElapseSeconds);
    if (IsPaused || m_BulletData == nullptr) return;
    const DataLevel* level = GetDataManager<DataLevel>();
    // Time in other level states does not count towards the life time, because this return comes
    // before the clock is advanced.
    if (level == nullptr || level->GetLevelState() != LevelState::Normal) return;
    FlightTime += elapseSeconds;
    const eng::Vec3 target = m_BulletData->TargetPosition();
    if (FlightTime >= m_BulletData->LifeTime()) {
        FlightTime = 0.0f;
        AskToHide();
    } else {
        const eng::Vec3 position = transform().Position();
        const eng::Vec3 toTarget = target - position;
        const float remaining = glm::length(toTarget);
        const float step = m_BulletData->Speed() * elapseSeconds;
        // The step is capped so the bullet cannot overshoot. At speed 100 and 0.05 s the step is
        // 5: with 20 remaining it covers a quarter of the way, with 3 remaining it lands on the
        // target. The zero test avoids a division by zero.
        transform().SetPosition(step >= remaining || remaining <= 0.0f ? target
                                                                       : position + toTarget * (step / remaining));
    }
    // Checked after the move, so a bullet that gets within range acts in the same frame; stopping
    // 0.4 short is enough. Without an arrival action the flight ends by life time alone.
    if (!HasArrived && m_BulletData->OnArrive() && glm::length(target - transform().Position()) <= ARRIVE_DISTANCE) {
        HasArrived = true;
        m_BulletData->OnArrive()();
        AskToHide();
    }
}

void TargetBulletEntity::AskToHide()
{
    if (fw::EventComponent* events = GameManager::Event())
        events->Fire(this, HideEntityInLevelEventArgs::Create(GetEntityId(), false));
}

void TargetBulletEntity::OnHide(bool isShutdown, const std::any& userData)
{
    ExtendedEntityLogic::OnHide(isShutdown, userData);
    FlightTime = 0.0f;
    // Dropped so that a pooled bullet holds no pointer to the data of a finished show.
    m_BulletData = nullptr;
}

}  // namespace game
