#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/base/FrameworkComponent.h"

namespace eng {
class Engine;
}

namespace fw {

// Loads and unloads level scenes on top of the start scene and reports through the event
// component: LoadSceneUpdateEventArgs (progress), LoadSceneSuccessEventArgs or
// LoadSceneFailureEventArgs for every load request, UnloadSceneSuccessEventArgs or
// UnloadSceneFailureEventArgs for every unload request, each with the asset name and the
// request's user data. Requests complete in this component's next Update (never inside the call),
// so their events reach handlers a frame after that. The start scene is never listed or unloaded.
// Main thread only.
class SceneComponent : public FrameworkComponent {
public:
    // Scene asset names are paths under `assetRoot`, e.g. "scenes/Desert.json".
    SceneComponent(eng::Engine& engine, EventComponent& events, std::filesystem::path assetRoot);
    ~SceneComponent() override;

    int Priority() const override { return ComponentPriority::Scene; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    // Pending requests are dropped unanswered; loaded scenes stay in the engine.
    void Shutdown() override;

    // A higher priority completes first among the requests of one frame.
    void LoadScene(const std::string& sceneAssetName, int priority = 0, void* userData = nullptr);
    void UnloadScene(const std::string& sceneAssetName, void* userData = nullptr);

    bool SceneIsLoaded(std::string_view sceneAssetName) const;
    bool SceneIsLoading(std::string_view sceneAssetName) const;
    bool SceneIsUnloading(std::string_view sceneAssetName) const;
    // In load order.
    std::vector<std::string> GetLoadedSceneAssetNames() const;
    // A loaded scene, to find its objects and components; nullptr when not loaded.
    eng::Scene* GetScene(std::string_view sceneAssetName) const;

    // The engine side, e.g. to register the component types scene files use.
    eng::SceneManager& GetSceneManager() { return *m_Manager; }
    eng::ComponentRegistry& GetComponentRegistry() { return m_Manager->Registry(); }

private:
    EventComponent& m_Events;
    std::unique_ptr<eng::SceneManager> m_Manager;
};

}  // namespace fw
