#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"

namespace eng {

class Engine;

// A named object of the scene: a transform and a list of components.
class GameObject : public Tracked {
public:
    GameObject(Engine& engine, std::string name, std::string scene);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& SceneName() const { return m_Scene; }
    Transform& transform() { return m_Transform; }
    const Transform& transform() const { return m_Transform; }
    Engine& engine() const { return m_Engine; }
    // Unique among everything the run has made; never reused.
    int InstanceId() const { return m_InstanceId; }

    bool ActiveSelf() const { return m_Active; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool Destroyed() const { return m_Destroyed; }

    // Physics layer (an index of the table in Layers.h) and tag; scene files set both.
    int Layer() const { return m_Layer; }
    void SetLayer(int layer)
    {
        m_Layer = layer;
        Transform::NoteChange();
    }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        auto c = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& ref = *c;
        m_Components.push_back(std::move(c));
        OnComponentAdded(ref);
        return ref;
    }

    template <class T>
    T* GetComponent() const
    {
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    template <class T>
    T* GetComponentInChildren() const
    {
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : m_Transform.Children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>()) return t;
        return nullptr;
    }

    // This object's and every descendant's components of type T, depth first, parents before
    // children. Without includeInactive, objects inactive in the hierarchy (and so their subtrees)
    // are left out.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        CollectInChildren(includeInactive, [&out](Component& c) {
            if (auto* t = dynamic_cast<T*>(&c)) out.push_back(t);
        });
        return out;
    }

    // The first component of type T on this object or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const
    {
        for (const Transform* t = &m_Transform; t; t = t->Parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    // The component leaves the object at the end of the frame (a behaviour hears OnDestroy then).
    // A component of another object is ignored.
    void DestroyComponent(Component& c);

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

private:
    friend class Engine;
    void OnComponentAdded(Component& c);
    void CollectInChildren(bool includeInactive, const std::function<void(Component&)>& take) const;
    void RemovePendingComponents();

    Engine& m_Engine;
    int m_InstanceId;
    std::string m_Name;
    std::string m_Scene;
    Transform m_Transform;
    std::vector<std::unique_ptr<Component>> m_Components;
    bool m_Active = true;
    bool m_Destroyed = false;
    int m_Layer = Layers::kDefault;
    std::string m_Tag{Layers::kTagUntagged};
};

}  // namespace eng
