/*
 * Reaches the level's set pieces through the session's layout and works the towers among them.
 * CollectTowers has to run first: it stores the chosen towers in the session, and the outline, aim
 * and mark methods walk only that list. No state is kept here.
 */
#include "game/targets/LevelScenery.h"

#include <vector>

#include "game/data/progress/LevelData.h"
#include "game/models/LevelSerializationData.h"
#include "game/models/LevelSession.h"
#include "game/targets/OutlineHighlight.h"
#include "game/targets/SceneSetPieceManager.h"
#include "game/targets/SceneTower.h"
#include "game/targets/SceneTowerTrigger.h"
#include "platform/engine/GameObject.h"

namespace game {

SceneSetPieceManager* LevelScenery::SetPieces(const LevelSession& session)
{
    const LevelSerializationData* layout = session.Layout();
    if (layout == nullptr) return nullptr;
    eng::GameObject* managerObject = session.ResolveObject(layout->m_SceneOriginMgr);
    return managerObject != nullptr ? managerObject->GetComponent<SceneSetPieceManager>() : nullptr;
}

void LevelScenery::CollectTowers(LevelSession& session)
{
    std::vector<SceneTower*> towers;
    SceneSetPieceManager* manager = SetPieces(session);
    if (manager == nullptr) {
        // An empty list replaces the old one, so no towers of an earlier level stay in the
        // session.
        session.SetTowers({});
        return;
    }
    // Without a level record the outlines are set up for day.
    const bool isNight = session.Level() != nullptr && session.Level()->GetIsNight() > 0;
    for (SceneSetPiece* piece : manager->SceneOrigins()) {
        auto* tower = dynamic_cast<SceneTower*>(piece);
        // A tower that fails this test is left out of the session altogether, so it gets no
        // indicator either.
        if (tower == nullptr || tower->TowerTrigger == nullptr || tower->TowerTrigger->OutlineCustom == nullptr)
            continue;
        tower->TowerTrigger->OutlineCustom->Init(isNight, 0.0f);
        towers.push_back(tower);
    }
    session.SetTowers(std::move(towers));
}

void LevelScenery::SetTowerOutlines(const LevelSession& session, bool on)
{
    for (SceneTower* tower : session.Towers()) {
        // The test made while collecting held only at that moment; both pointers can have been
        // cleared since.
        if (tower->TowerTrigger != nullptr && tower->TowerTrigger->OutlineCustom != nullptr)
            tower->TowerTrigger->OutlineCustom->SetHighlight(on);
    }
}

void LevelScenery::ClearTowerAim(const LevelSession& session)
{
    for (SceneTower* tower : session.Towers()) {
        if (tower->TowerTrigger != nullptr && tower->TowerTrigger->OutlineCustom != nullptr)
            tower->TowerTrigger->OutlineCustom->IsAim = false;
    }
}

void LevelScenery::ShowTowerMarks(const LevelSession& session)
{
    for (SceneTower* tower : session.Towers()) tower->ShowIndicator();
}

void LevelScenery::ClearTowerMarks(const LevelSession& session)
{
    for (SceneTower* tower : session.Towers()) tower->HideIndicator();
}

}  // namespace game
