/*
 * Turns a shot on the trigger into the tower's collapse and the damage that comes with it. OnShot
 * drives the tower first, then DataTarget, and finally switches its own object off;
 * SceneTower::Restore calls Reactivate to undo that.
 */
#include "game/targets/SceneTowerTrigger.h"

#include "game/core/GameManager.h"
#include "game/models/DataTarget.h"
#include "game/targets/OutlineHighlight.h"
#include "game/targets/SceneTower.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/data/DataComponent.h"

namespace game {

void SceneTowerTrigger::OnShot()
{
    // The wave test comes before any change, so a shot outside the wave leaves the trigger active,
    // outlined and unmarked.
    if (m_PerentTower == nullptr || !m_PerentTower->IsInWave()) return;
    m_WasShot = true;
    m_PerentTower->Trigger();
    CrushTargets();
    gameObject().SetActive(false);
    if (OutlineCustom != nullptr) OutlineCustom->SetHighlight(false);
}

void SceneTowerTrigger::Reactivate()
{
    m_WasShot = false;
    gameObject().SetActive(true);
    if (OutlineCustom != nullptr) OutlineCustom->SetHighlight(true);
}

void SceneTowerTrigger::CrushTargets()
{
    fw::DataComponent* data = GameManager::Data();
    DataTarget* targets = data != nullptr ? data->Get<DataTarget>() : nullptr;
    if (targets != nullptr) targets->TowerKill(&m_PerentTower->transform(), CRUSH_RANGE, CRUSH_DAMAGE);
}

}  // namespace game
