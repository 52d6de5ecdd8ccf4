#pragma once
// Brings the level's scene into memory between the menu and the level: closes every form, shows
// the loading layer, unloads any other level scene, loads this one unless it is loaded already,
// announces the finished load and goes to the level in the next update. A level scene stays loaded
// after its level, so playing the same scene again loads nothing. A scene that does not load
// leaves the level unplayed: a dialog says why, and the next update goes back to the menu.
#include <string>
#include <vector>

#include "platform/framework/events/EventComponent.h"
#include "platform/framework/procedure/ProcedureBase.h"

namespace fw {
class LoadSceneDependencyAssetEventArgs;
class LoadSceneFailureEventArgs;
class LoadSceneSuccessEventArgs;
class LoadSceneUpdateEventArgs;
}  // namespace fw

namespace game {

class SceneData;

class ProcedureLoadingScene : public fw::ProcedureBase {
public:
    // The scene being loaded; -1 when idle.
    int LoadingSceneId() const { return m_LoadingSceneId; }
    bool IsLoadSceneCompleted() const { return m_LoadSceneCompleted; }

protected:
    void OnEnter(fw::ProcedureOwner& owner) override;
    void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureOwner& owner, bool isShutdown) override;

private:
    // Finishes at once when the scene is loaded, else asks the scene component for it.
    void CheckLoadScene(const std::string& sceneAssetName);
    // The scene is ready: marks the load complete and announces it with this load's scene id.
    void LoadSceneFinish();

    // Each acts only on this procedure's own requests.
    void OnLoadSceneSuccess(const fw::LoadSceneSuccessEventArgs& e);
    void OnLoadSceneFailure(const fw::LoadSceneFailureEventArgs& e);
    void OnLoadSceneUpdate(const fw::LoadSceneUpdateEventArgs& e);
    void OnLoadSceneDependencyAsset(const fw::LoadSceneDependencyAssetEventArgs& e);

    int m_LoadingSceneId = -1;
    const SceneData* m_SceneData = nullptr;
    bool m_LoadSceneCompleted = false;
    bool m_LoadSceneFailed = false;
    std::vector<fw::SubscriptionId> m_Subscriptions;
};

}  // namespace game
