/*
 * Turns the scene manager's callbacks into framework events. Each request packs its asset name and
 * user data into lambdas that go to the manager, and each lambda fires a pooled event when the
 * manager calls it. Update drives the manager, and the queries pass straight through to it.
 */
#include "platform/framework/scene/SceneComponent.h"

#include <utility>

#include "platform/engine/Warnings.h"
#include "platform/framework/scene/LoadSceneFailureEventArgs.h"
#include "platform/framework/scene/LoadSceneSuccessEventArgs.h"
#include "platform/framework/scene/LoadSceneUpdateEventArgs.h"
#include "platform/framework/base/Log.h"
#include "platform/framework/scene/UnloadSceneFailureEventArgs.h"
#include "platform/framework/scene/UnloadSceneSuccessEventArgs.h"

namespace fw {

SceneComponent::SceneComponent(eng::Engine& engine, EventComponent& events, std::filesystem::path assetRoot)
    : m_Events(events), m_Manager(std::make_unique<eng::SceneManager>(engine, std::move(assetRoot)))
{
    // The first sink belongs to this manager's registry. The second is set through a free function
    // that takes no instance, so it is not tied to this component.
    m_Manager->Registry().SetWarningSink([](std::string_view message) { Log::Warning("{}", message); });
    eng::SetWarningSink([](std::string_view message) { Log::Warning("{}", message); });
}

SceneComponent::~SceneComponent() = default;

void SceneComponent::Update(float, float) { m_Manager->Update(); }

// The callbacks of pending requests hold a raw this and a raw userData pointer, so they are
// dropped here rather than left waiting.
void SceneComponent::Shutdown() { m_Manager->CancelPending(); }

void SceneComponent::LoadScene(const std::string& sceneAssetName, int priority, void* userData)
{
    eng::SceneManager::LoadCallbacks callbacks;
    // The name is captured by value because the request completes after this call has returned,
    // when the caller's string may be gone. userData is captured as a bare pointer, so what it
    // points to must outlive the request and the handling of its events.
    callbacks.progress = [this, sceneAssetName, userData](float progress) {
        m_Events.Fire(this, LoadSceneUpdateEventArgs::Create(sceneAssetName, progress, userData));
    };
    // The scene reference is not passed on; a handler can look the scene up by name with GetScene.
    callbacks.success = [this, sceneAssetName, userData](eng::Scene&, float duration) {
        m_Events.Fire(this, LoadSceneSuccessEventArgs::Create(sceneAssetName, duration, userData));
    };
    callbacks.failure = [this, sceneAssetName, userData](const std::string& message) {
        // Logged here as well, so a failed load is never silent even when nobody listens.
        Log::Warning("scene '{}' failed to load: {}", sceneAssetName, message);
        m_Events.Fire(this, LoadSceneFailureEventArgs::Create(sceneAssetName, message, userData));
    };
    m_Manager->LoadSceneAsync(sceneAssetName, priority, std::move(callbacks));
}

void SceneComponent::UnloadScene(const std::string& sceneAssetName, void* userData)
{
    eng::SceneManager::UnloadCallbacks callbacks;
    callbacks.success = [this, sceneAssetName, userData] {
        m_Events.Fire(this, UnloadSceneSuccessEventArgs::Create(sceneAssetName, userData));
    };
    callbacks.failure = [this, sceneAssetName, userData](const std::string& message) {
        // As for loads, the log line does not depend on a listener.
        Log::Warning("scene '{}' failed to unload: {}", sceneAssetName, message);
        m_Events.Fire(this, UnloadSceneFailureEventArgs::Create(sceneAssetName, message, userData));
    };
    m_Manager->UnloadSceneAsync(sceneAssetName, std::move(callbacks));
}

bool SceneComponent::SceneIsLoaded(std::string_view sceneAssetName) const
{
    return m_Manager->IsLoaded(sceneAssetName);
}

bool SceneComponent::SceneIsLoading(std::string_view sceneAssetName) const
{
    return m_Manager->IsLoading(sceneAssetName);
}

bool SceneComponent::SceneIsUnloading(std::string_view sceneAssetName) const
{
    return m_Manager->IsUnloading(sceneAssetName);
}

std::vector<std::string> SceneComponent::GetLoadedSceneAssetNames() const { return m_Manager->LoadedSceneNames(); }

eng::Scene* SceneComponent::GetScene(std::string_view sceneAssetName) const
{
    return m_Manager->GetScene(sceneAssetName);
}

}  // namespace fw
