#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Scene.h"

namespace eng {

class Engine;
struct SceneDocument;

// Loads scene files additively on top of the start scene and unloads them again.
//
// A load reads and parses its file on a worker thread and completes in the first Update after the
// request, never inside the request: that Update waits for the worker if it has not finished, so
// the frame a scene appears in never depends on the machine's speed. Requests pending at an Update
// complete there, unloads first, then loads by priority (higher first) and request order. Every
// request is answered exactly once, by its success or its failure callback; a request that cannot
// be served (a bad or missing file, a scene already loaded or still loading, unloading a scene not
// loaded) fails with a message. Requests made from a callback are answered at the next Update.
//
// Unloading destroys the scene's objects at once (they leave the engine at the end of the frame)
// and reports success at the next Update. Objects of other scenes parented below the scene's
// objects, DontDestroyOnLoad ones included, are set free (keeping their world pose) and survive.
// Main thread only.
class SceneManager {
public:
    struct LoadCallbacks {
        std::function<void(float progress)> progress;                      // 0.9 once read and parsed, 1 once built
        std::function<void(Scene& scene, float durationSeconds)> success;  // real time since the request
        std::function<void(const std::string& message)> failure;
    };
    struct UnloadCallbacks {
        std::function<void()> success;
        std::function<void(const std::string& message)> failure;
    };

    SceneManager(Engine& engine, std::filesystem::path assetRoot);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    ComponentRegistry& Registry() { return m_Registry; }
    const ComponentRegistry& Registry() const { return m_Registry; }
    const std::filesystem::path& AssetRoot() const { return m_AssetRoot; }

    // The asset name is the scene's path under the asset root, e.g. "scenes/Desert.json"; it also
    // names the scene.
    void LoadSceneAsync(std::string assetName, int priority = 0, LoadCallbacks callbacks = {});
    void UnloadSceneAsync(std::string assetName, UnloadCallbacks callbacks = {});
    // Completes the requests made before it. Once a frame.
    void Update();
    // Drops every pending request without answering it (at shut-down).
    void CancelPending();

    bool IsLoaded(std::string_view assetName) const;     // loaded and not being unloaded
    bool IsLoading(std::string_view assetName) const;    // a load request waits for its answer
    bool IsUnloading(std::string_view assetName) const;  // objects gone, answer not yet given
    // Names of the loaded scenes, in the order they were loaded.
    std::vector<std::string> LoadedSceneNames() const;
    // A loaded scene, or nullptr. Valid until its unload is answered.
    Scene* GetScene(std::string_view assetName) const;

private:
    struct Parsed {
        // Held apart so that users of this header need not parse the scene format.
        std::unique_ptr<SceneDocument> document;
        std::string error;
    };
    struct LoadRequest {
        std::uint64_t order;
        std::string name;
        int priority;
        LoadCallbacks callbacks;
        std::future<Parsed> parsed;
        double requestedAt;
    };
    struct UnloadRequest {
        std::string name;
        UnloadCallbacks callbacks;
        std::string refusal;  // empty when the unload goes ahead
    };
    struct Loaded {
        std::unique_ptr<Scene> scene;
        bool unloading = false;
    };

    void CompleteLoad(LoadRequest& request);
    void DestroySceneObjects(const std::string& name);
    Loaded* FindLoaded(std::string_view name);
    const Loaded* FindLoaded(std::string_view name) const;

    Engine& m_Engine;
    std::filesystem::path m_AssetRoot;
    ComponentRegistry m_Registry;
    std::vector<Loaded> m_Scenes;  // load order
    std::vector<LoadRequest> m_Loads;
    std::vector<UnloadRequest> m_Unloads;
    // The loads an Update is answering, and how far it has got, so IsLoading stays true for the rest.
    std::vector<LoadRequest> m_Answering;
    std::size_t m_AnsweringNext = 0;
    std::uint64_t m_NextOrder = 0;
    bool m_Updating = false;
};

}  // namespace eng
