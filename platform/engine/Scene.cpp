/*
 * Answers lookups by filtering the engine's objects by scene name, with nothing cached, so each
 * call builds a fresh list.
 */
#include "platform/engine/Scene.h"

#include <utility>

#include "platform/engine/Engine.h"

namespace eng {

Scene::Scene(Engine& engine, std::string name) : m_Engine(engine), m_Name(std::move(name)) {}

std::vector<GameObject*> Scene::Objects() const { return m_Engine.ObjectsInScene(m_Name); }

std::vector<GameObject*> Scene::RootObjects() const
{
    std::vector<GameObject*> roots;
    for (GameObject* go : Objects()) {
        // A parent in another scene doesn't count, so its child here is a root.
        const Transform* parent = go->transform().Parent();
        if (!parent || parent->gameObject().SceneName() != m_Name) roots.push_back(go);
    }
    return roots;
}

GameObject* Scene::FindObject(std::string_view nameOrPath) const
{
    if (nameOrPath.empty()) return nullptr;
    const auto slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (GameObject* go : Objects())
            if (go->Name() == nameOrPath) return go;
        return nullptr;
    }
    const std::string_view head = nameOrPath.substr(0, slash);
    // "Level/Area1/HidePoint" looks for "Area1/HidePoint" under each root named "Level"; several
    // may share the name, so a miss moves on to the next.
    for (GameObject* root : RootObjects()) {
        if (root->Name() != head) continue;
        Transform* hit = root->transform().Find(nameOrPath.substr(slash + 1));
        // The path is followed through transforms, so the hit's own state and scene are checked
        // here.
        if (hit && !hit->gameObject().Destroyed() && hit->gameObject().SceneName() == m_Name) return &hit->gameObject();
    }
    return nullptr;
}

}  // namespace eng
