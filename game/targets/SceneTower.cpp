/*
 * Switches a tower's items between frozen and simulated so that it can fall and stand up again.
 * Prepare freezes the items where they are, Trigger releases them under a blast, and Restore puts
 * them back at their recorded poses. m_PoseRecorded makes a run of prepares share one recording,
 * and m_Fallen limits the collapse to one per prepare. The indicator calls pass through to the
 * shared TargetAdjunctComponent, while the tower keeps only a flag of its own.
 */
#include "game/targets/SceneTower.h"

#include "game/core/GameManager.h"
#include "game/targets/TargetAdjunctComponent.h"
#include "game/targets/MovableSceneItem.h"
#include "game/targets/OutlineHighlight.h"
#include "game/targets/SceneTowerTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/RigidBody.h"

namespace game {

// Null objects and objects without the component are skipped, so positions in the result need not
// match those in m_MoveObjItem.
std::vector<MovableSceneItem*> SceneTower::Items() const
{
    std::vector<MovableSceneItem*> items;
    for (eng::GameObject* object : m_MoveObjItem) {
        if (auto* item = object != nullptr ? object->GetComponent<MovableSceneItem>() : nullptr) items.push_back(item);
    }
    return items;
}

void SceneTower::Prepare()
{
    // Freezing applies in every wave, so a tower waiting for its turn cannot topple; the trigger
    // and shot blocker below are set only in the tower's own wave.
    for (MovableSceneItem* item : Items()) {
        if (!m_PoseRecorded) item->RecordPose();
        item->SetKinematic(true);
        item->SetColliderEnabled(false);
    }
    m_PoseRecorded = true;
    m_Fallen = false;
    if (!IsInWave()) return;
    if (TowerTrigger != nullptr) TowerTrigger->gameObject().SetActive(m_TriggerType != TowerTriggerType::Explode);
    if (hitCollider != nullptr) hitCollider->SetActive(true);
}

void SceneTower::Trigger()
{
    // It falls once per prepare, and only in its wave.
    if (!IsInWave() || m_Fallen) return;
    m_Fallen = true;
    if (hitCollider != nullptr) hitCollider->SetActive(false);
    HideIndicator();
    switch (m_TriggerType) {
    case TowerTriggerType::Gun:
        explosionForce = GUN_FORCE;
        upwardsModifier = GUN_UPWARD;
        break;
    case TowerTriggerType::Explode:
        explosionForce = EXPLODE_FORCE;
        upwardsModifier = EXPLODE_UPWARD;
        break;
    // None keeps the force values already held, which are zero at first; the items are still
    // released and still get the torque.
    case TowerTriggerType::None: break;
    }
    const eng::Vec3 origin =
        m_OriginForcePoint != nullptr ? m_OriginForcePoint->transform().Position() : transform().Position();
    for (MovableSceneItem* item : Items()) {
        // The body must leave kinematic mode before the pushes below, because a kinematic body
        // does not respond to forces or torque.
        item->SetKinematic(false);
        item->SetColliderEnabled(true);
        if (eng::RigidBody* body = item->Body()) {
            body->AddBlastForce(explosionForce, origin, RADIUS, upwardsModifier, eng::ForceMode::Force);
            body->AddTorque(TORQUE, eng::ForceMode::Force);
        }
    }
}

void SceneTower::Tick()
{
    if (TowerTrigger != nullptr && TowerTrigger->OutlineCustom != nullptr) TowerTrigger->OutlineCustom->Refresh();
}

void SceneTower::ShowIndicator()
{
    // The flag records the request even when there is no point or adjunct, so it does not prove
    // that an icon is drawn.
    m_IndicatorShown = true;
    if (IndicateTrans == nullptr) return;
    if (TargetAdjunctComponent* adjunct = GameManager::TargetAdjunct())
        adjunct->ShowIndicator(IndicateTrans->transform(), false);
}

void SceneTower::HideIndicator()
{
    m_IndicatorShown = false;
    if (IndicateTrans == nullptr) return;
    if (TargetAdjunctComponent* adjunct = GameManager::TargetAdjunct())
        adjunct->HideIndicator(IndicateTrans->transform());
}

void SceneTower::Restore()
{
    for (MovableSceneItem* item : Items()) {
        item->RestorePose();
        item->SetKinematic(true);
        item->SetColliderEnabled(false);
    }
    if (TowerTrigger != nullptr) TowerTrigger->Reactivate();
    HideIndicator();
    // Clearing this makes the next Prepare record the poses afresh.
    m_PoseRecorded = false;
    m_Fallen = false;
}

}  // namespace game
