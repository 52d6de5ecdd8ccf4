/*
 * Turns a scene id left by the menu into a loaded scene and a change of procedure. Two layers of
 * events carry the result: the framework reports its load, and this class answers with the game's
 * own finish event, which it also listens to. A scene already in memory skips the first layer and
 * fires the same finish event, so both roads end alike. The handlers only set flags, and OnUpdate
 * makes the change of state.
 */
#include "game/procedures/ProcedureLoadingScene.h"

#include "game/data/progress/SceneData.h"
#include "game/events/LoadSceneFinishEventArgs.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/ProcedureFlags.h"
#include "game/procedures/ProcedureLevel.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/procedures/UpdateDialog.h"
#include "game/models/DataLevel.h"
#include "game/frame/ui/SplashComponent.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataScene.h"
#include "platform/framework/scene/LoadSceneDependencyAssetEventArgs.h"
#include "platform/framework/scene/LoadSceneFailureEventArgs.h"
#include "platform/framework/scene/LoadSceneSuccessEventArgs.h"
#include "platform/framework/scene/LoadSceneUpdateEventArgs.h"
#include "platform/framework/scene/SceneComponent.h"
#include "platform/framework/ui/UIComponent.h"

namespace game {

void ProcedureLoadingScene::OnEnter(fw::ProcedureOwner& owner)
{
    fw::ProcedureBase::OnEnter(owner);
    GameLog::LogInfo("ProcedureLoadingScene entered");
    // The results of the previous load are cleared before subscribing; a completed flag left over
    // would send the next update straight into the level.
    m_LoadingSceneId = -1;
    m_SceneData = nullptr;
    m_LoadSceneCompleted = false;
    m_LoadSceneFailed = false;
    // Subscribed before the load is asked for, because CheckLoadScene announces a scene that is
    // already loaded from within this entry.
    fw::EventComponent* events = GameManager::Event();
    m_Subscriptions.push_back(events->Subscribe<fw::LoadSceneSuccessEventArgs>(
        [this](const void*, const fw::LoadSceneSuccessEventArgs& e) { OnLoadSceneSuccess(e); }));
    m_Subscriptions.push_back(events->Subscribe<fw::LoadSceneFailureEventArgs>(
        [this](const void*, const fw::LoadSceneFailureEventArgs& e) { OnLoadSceneFailure(e); }));
    m_Subscriptions.push_back(events->Subscribe<fw::LoadSceneUpdateEventArgs>(
        [this](const void*, const fw::LoadSceneUpdateEventArgs& e) { OnLoadSceneUpdate(e); }));
    m_Subscriptions.push_back(events->Subscribe<fw::LoadSceneDependencyAssetEventArgs>(
        [this](const void*, const fw::LoadSceneDependencyAssetEventArgs& e) { OnLoadSceneDependencyAsset(e); }));
    // The level is entered once the level model has heard of the load (it subscribed first), so
    // the level controller finds it prepared.
    m_Subscriptions.push_back(
        events->Subscribe<LoadSceneFinishEventArgs>([this](const void*, const LoadSceneFinishEventArgs& e) {
            if (e.SceneId() == m_LoadingSceneId) m_LoadSceneCompleted = true;
        }));
    GameManager::UI()->CloseAllLoadedUIForms();
    GameManager::Splash()->ShowLoading();

    // Read, not removed: the menu sets it again for every level.
    m_LoadingSceneId = owner.GetData<int>(ProcedureFlags::SCENE_ID, -1);
    const DataScene* scenes = GetDataManager<DataScene>();
    // The id is stored before this lookup and before the load, since the finish event carries it
    // and the handler above accepts only a matching one.
    m_SceneData = scenes != nullptr ? scenes->GetSceneData(m_LoadingSceneId) : nullptr;
    if (m_SceneData == nullptr) {
        GameLog::LogWarning("ProcedureLoadingScene: scene {} has no scene view; nothing is loaded", m_LoadingSceneId);
        return;
    }
    const std::string sceneAsset = m_SceneData->GetScenePath();
    fw::SceneComponent* sceneComponent = GameManager::Scene();
    // Only one level scene is kept: the one of the last level played.
    for (const std::string& loaded : sceneComponent->GetLoadedSceneAssetNames()) {
        // Compared by asset path. With A loaded and B wanted, A is unloaded and B loaded; with A
        // wanted again, A is kept and CheckLoadScene finishes at once.
        if (loaded != sceneAsset) sceneComponent->UnloadScene(loaded);
    }
    CheckLoadScene(sceneAsset);
}

void ProcedureLoadingScene::CheckLoadScene(const std::string& sceneAssetName)
{
    fw::SceneComponent* sceneComponent = GameManager::Scene();
    if (sceneComponent == nullptr) {
        GameLog::LogError("ProcedureLoadingScene: no scene component to load '{}'", sceneAssetName);
        return;
    }
    if (sceneComponent->SceneIsLoaded(sceneAssetName)) {
        LoadSceneFinish();
        return;
    }
    // The last argument marks the request as this procedure's; the success and failure handlers
    // compare it with this and ignore other loads.
    sceneComponent->LoadScene(sceneAssetName, 0, this);
}

// Does not set the completed flag itself: the subscription made in OnEnter does so when the event
// comes back with the same id. Other listeners hear of the load through the same event.
void ProcedureLoadingScene::LoadSceneFinish()
{
    GameManager::Event()->Fire(this, LoadSceneFinishEventArgs::Create(m_LoadingSceneId));
}

void ProcedureLoadingScene::OnLoadSceneSuccess(const fw::LoadSceneSuccessEventArgs& e)
{
    if (e.UserData() != this) return;
    LoadSceneFinish();
    GameLog::LogInfo("ProcedureLoadingScene: scene '{}' loaded", e.SceneAssetName());
}

void ProcedureLoadingScene::OnLoadSceneFailure(const fw::LoadSceneFailureEventArgs& e)
{
    if (e.UserData() != this) return;
    // No retry: the level is left unplayed (nothing of the progress changes), the player is told
    // why and goes back to the menu on the next update.
    GameLog::LogError("ProcedureLoadingScene: can not load scene '{}': {}", e.SceneAssetName(), e.ErrorMessage());
    UpdateDialog::ShowLevelFailure(e.SceneAssetName(), e.ErrorMessage());
    if (DataLevel* level = GetDataManager<DataLevel>()) level->ExitLevel();
    // Only noted here, so the handler finishes before the procedure is left; OnUpdate makes the
    // change.
    m_LoadSceneFailed = true;
}

void ProcedureLoadingScene::OnLoadSceneUpdate(const fw::LoadSceneUpdateEventArgs& /*e*/) {}

void ProcedureLoadingScene::OnLoadSceneDependencyAsset(const fw::LoadSceneDependencyAssetEventArgs& /*e*/) {}

void ProcedureLoadingScene::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds)
{
    fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    // Tested before completion, so a failure wins and the level is not entered.
    if (m_LoadSceneFailed) {
        ChangeState<ProcedureMenu>(owner);
        return;
    }
    if (m_LoadSceneCompleted) ChangeState<ProcedureLevel>(owner);
}

// Resets the id and drops the subscriptions. The two flags keep their values until the next entry,
// so IsLoadSceneCompleted still answers for the last load after the leave.
void ProcedureLoadingScene::OnLeave(fw::ProcedureOwner& owner, bool isShutdown)
{
    fw::ProcedureBase::OnLeave(owner, isShutdown);
    m_LoadingSceneId = -1;
    for (const fw::SubscriptionId subscription : m_Subscriptions) GameManager::Event()->Unsubscribe(subscription);
    m_Subscriptions.clear();
}

}  // namespace game
