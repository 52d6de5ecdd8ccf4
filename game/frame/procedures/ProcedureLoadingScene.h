#pragma once
// Brings the level's scene into memory between the menu and the level: unloads any other level
// scene, loads this one unless it is loaded already, announces the finished load and goes to
// the level. The splash's loading layer shows meanwhile.
#include <string>
#include <vector>

#include "platform/framework/EventComponent.h"
#include "platform/framework/ProcedureBase.h"

namespace game {

class SceneData;

class ProcedureLoadingScene : public fw::ProcedureBase {
public:
    // The scene being loaded; -1 when idle.
    int LoadingSceneId() const { return m_LoadingSceneId; }

protected:
    void OnEnter(fw::ProcedureOwner& owner) override;
    void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureOwner& owner, bool isShutdown) override;

private:
    void CheckLoadScene(const std::string& sceneAssetName);
    void LoadSceneFinish();

    int m_LoadingSceneId = -1;
    const SceneData* m_SceneData = nullptr;
    bool m_LoadSceneCompleted = false;
    std::vector<fw::SubscriptionId> m_Subscriptions;
};

}  // namespace game
