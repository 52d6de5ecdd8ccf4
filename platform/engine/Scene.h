#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"

namespace eng {

class Engine;

// A scene loaded by the SceneManager. Its name is its asset name ("scenes/Desert.json") and every
// object of the scene carries that name; the scene asks the engine each time, so objects destroyed
// or moved to DontDestroyOnLoad drop out and objects made later in the scene join.
class Scene {
public:
    Scene(Engine& engine, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_Name; }

    // Every live object of the scene, in creation order (file order for what the file made).
    std::vector<GameObject*> Objects() const;
    // Objects without a parent in this scene.
    std::vector<GameObject*> RootObjects() const;

    // By path from a root ("Level/Area1/HidePoint") when the text holds a '/', else the first
    // object of that name anywhere in the scene. nullptr when none.
    GameObject* FindObject(std::string_view nameOrPath) const;

    template <class T>
    T* FindComponent(std::string_view objectNameOrPath) const
    {
        GameObject* go = FindObject(objectNameOrPath);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // The first component of type T on any object of the scene.
    template <class T>
    T* FindComponent() const
    {
        for (GameObject* go : Objects())
            if (T* c = go->GetComponent<T>()) return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents() const
    {
        std::vector<T*> out;
        for (GameObject* go : Objects())
            for (const auto& c : go->Components())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }

private:
    Engine& m_Engine;
    std::string m_Name;
};

}  // namespace eng
