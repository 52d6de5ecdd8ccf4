/*
 * Loads and unloads scenes by asset name, in requests that are queued and answered from Update. A
 * load starts its file read at once, normally on a worker thread; the objects are built and the
 * callbacks run later, inside Update. Update finishes unloads before it answers loads, so a scene
 * can be unloaded and requested again between two updates. Scenes being unloaded stay in m_Scenes
 * under a flag, by which the queries tell the states apart.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/nav/NavComponents.h"
#include "platform/engine/nav/NavSurface.h"
#include "platform/engine/physics/PhysicsComponents.h"

namespace eng {

SceneManager::SceneManager(Engine& engine, std::filesystem::path assetRoot)
    : m_Engine(engine), m_AssetRoot(std::move(assetRoot))
{
    RegisterEngineComponents(m_Registry);
    m_Engine.Assets().AddRoot(m_AssetRoot);
    RegisterPhysicsComponents(m_Registry);
    RegisterNavComponents(m_Registry);
}

// Pending futures wait for their workers as they go.
SceneManager::~SceneManager() = default;

void SceneManager::LoadSceneAsync(std::string assetName, int priority, LoadCallbacks callbacks)
{
    LoadRequest request{m_NextOrder++,
                        std::move(assetName),
                        priority,
                        std::move(callbacks),
                        {},
                        m_Engine.GetTime().RealtimeSinceStartup};
    // The refusal goes through a ready future, so it reaches the failure callback in Update like a
    // failed read.
    if (request.name == Engine::kDontDestroyOnLoad) {
        std::promise<Parsed> refused;
        refused.set_value({nullptr, "scene name '" + request.name + "' is reserved"});
        request.parsed = refused.get_future();
    } else {
        auto work = [root = m_AssetRoot, name = request.name] {
            Parsed parsed;
            if (auto document = SceneLoader::ReadAsset(root, name, parsed.error))
                parsed.document = std::make_unique<SceneDocument>(std::move(*document));
            return parsed;
        };
        try {
            request.parsed = std::async(std::launch::async, work);
        } catch (const std::system_error&) {
            // `work` was copied into the first attempt, so it is still whole here. A deferred read
            // runs inside get() and holds up Update.
            request.parsed = std::async(std::launch::deferred, work);  // no thread to spare: read when answered
        }
    }
    m_Loads.push_back(std::move(request));
}

void SceneManager::UnloadSceneAsync(std::string assetName, UnloadCallbacks callbacks)
{
    UnloadRequest request{std::move(assetName), std::move(callbacks), {}};
    const std::string quoted = "scene '" + request.name + "'";
    // Destruction is requested here, but the entry stays flagged until Update drops it and reports
    // success. Refusals are queued too, so their callbacks also come from Update.
    if (Loaded* loaded = FindLoaded(request.name); loaded && !loaded->unloading) {
        DestroySceneObjects(request.name);
        loaded->unloading = true;
    } else if (loaded) {
        request.refusal = quoted + " is already being unloaded";
    } else if (IsLoading(request.name)) {
        request.refusal = quoted + " is still loading";
    } else {
        request.refusal = quoted + " is not loaded";
    }
    m_Unloads.push_back(std::move(request));
}

void SceneManager::Update()
{
    if (m_Updating) return;  // called again from one of its own callbacks
    m_Updating = true;

    std::vector<UnloadRequest> unloads;
    unloads.swap(m_Unloads);
    for (UnloadRequest& u : unloads) {
        if (!u.refusal.empty()) {
            if (u.callbacks.failure) u.callbacks.failure(u.refusal);
            continue;
        }
        std::erase_if(m_Scenes, [&](const Loaded& l) { return l.unloading && l.scene->Name() == u.name; });
        if (u.callbacks.success) u.callbacks.success();
    }

    m_Answering.swap(m_Loads);
    // Higher priorities go first, and the stable sort keeps the order of request among equals: of
    // priorities 0, 5, 0 the second request is answered first, then the first, then the third.
    std::stable_sort(m_Answering.begin(), m_Answering.end(),
                     [](const LoadRequest& a, const LoadRequest& b) { return a.priority > b.priority; });
    m_AnsweringNext = 0;
    while (m_AnsweringNext < m_Answering.size()) {
        // The index moves on before any callback of this load runs, so IsLoading no longer counts
        // the request, and CancelPending can end the loop by moving the index to the end.
        LoadRequest request = std::move(m_Answering[m_AnsweringNext++]);
        CompleteLoad(request);
    }
    m_Answering.clear();
    m_AnsweringNext = 0;
    m_Updating = false;
}

void SceneManager::CompleteLoad(LoadRequest& request)
{
    Parsed parsed;
    try {
        // Blocks until the read is finished, so a slow file delays this Update and the loads
        // behind it. An exception from the worker is rethrown here and becomes a failure.
        parsed = request.parsed.get();
    } catch (const std::exception& e) {
        parsed.error = "asset '" + request.name + "': " + e.what();
    }
    auto fail = [&](const std::string& message) {
        if (request.callbacks.failure) request.callbacks.failure(message);
    };
    if (!parsed.document) return fail(parsed.error);
    // Asked only now because the same name may have been queued twice: once the first request has
    // loaded it, the second fails here.
    if (const Loaded* loaded = FindLoaded(request.name))
        return fail("scene '" + request.name + (loaded->unloading ? "' is being unloaded" : "' is already loaded"));

    if (request.callbacks.progress) request.callbacks.progress(0.9f);
    SceneLoader::Build(*parsed.document, m_Engine, m_Registry, request.name);
    parsed.document.reset();
    // The entry is added after Build, so components that wake during it do not see the scene as
    // loaded yet. The Scene is held by pointer and stays put when m_Scenes grows.
    m_Scenes.push_back({std::make_unique<Scene>(m_Engine, request.name), false});
    Scene& scene = *m_Scenes.back().scene;
    // The walkable ground is ready before anything walks: baked beside the scene, or built now.
    int surfaces = 0;
    for (NavSurface* surface : scene.FindComponents<NavSurface>())
        surface->LoadBakedOrBuild(NavSurface::BakedFileOf(m_AssetRoot / request.name, surfaces++));
    if (request.callbacks.progress) request.callbacks.progress(1.0f);
    const float duration = static_cast<float>(m_Engine.GetTime().RealtimeSinceStartup - request.requestedAt);
    if (request.callbacks.success) request.callbacks.success(scene, duration);
}

// Dropping a load whose worker is still reading waits for that read, as such futures block when
// destroyed. Callbacks of dropped requests are not called.
void SceneManager::CancelPending()
{
    m_Loads.clear();
    m_Unloads.clear();
    m_AnsweringNext = m_Answering.size();
}

void SceneManager::DestroySceneObjects(const std::string& name)
{
    const std::vector<GameObject*> objects = m_Engine.ObjectsInScene(name);
    for (GameObject* go : objects) {
        // A copy, since SetParent changes the list. Children that belong to another scene are
        // detached at their world position and rotation, so they are not left under a destroyed
        // parent.
        const std::vector<Transform*> children = go->transform().Children();
        for (Transform* child : children) {
            if (child->gameObject().SceneName() == name) continue;
            const Vec3 position = child->Position();
            const Quat rotation = child->Rotation();
            child->SetParent(nullptr);
            child->SetPosition(position);
            child->SetRotation(rotation);
        }
    }
    for (GameObject* go : objects) m_Engine.Destroy(*go);
}

SceneManager::Loaded* SceneManager::FindLoaded(std::string_view name)
{
    for (Loaded& l : m_Scenes)
        if (l.scene->Name() == name) return &l;
    return nullptr;
}

const SceneManager::Loaded* SceneManager::FindLoaded(std::string_view name) const
{
    for (const Loaded& l : m_Scenes)
        if (l.scene->Name() == name) return &l;
    return nullptr;
}

bool SceneManager::IsLoaded(std::string_view assetName) const
{
    const Loaded* l = FindLoaded(assetName);
    return l && !l->unloading;
}

bool SceneManager::IsLoading(std::string_view assetName) const
{
    for (const LoadRequest& r : m_Loads)
        if (r.name == assetName) return true;
    // Entries before the index were already moved from, so only the rest is still waiting.
    for (std::size_t i = m_AnsweringNext; i < m_Answering.size(); ++i)
        if (m_Answering[i].name == assetName) return true;
    return false;
}

bool SceneManager::IsUnloading(std::string_view assetName) const
{
    const Loaded* l = FindLoaded(assetName);
    return l && l->unloading;
}

std::vector<std::string> SceneManager::LoadedSceneNames() const
{
    std::vector<std::string> names;
    for (const Loaded& l : m_Scenes)
        if (!l.unloading) names.push_back(l.scene->Name());
    return names;
}

Scene* SceneManager::GetScene(std::string_view assetName) const
{
    const Loaded* l = FindLoaded(assetName);
    return l && !l->unloading ? l->scene.get() : nullptr;
}

}  // namespace eng
