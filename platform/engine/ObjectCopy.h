#pragma once
// A copy of a live object tree: the objects with their names, layers, tags, active switches and
// local poses, and the components whose types have a copier. A reference a copier carries over
// that points inside the tree is turned into the matching object of the copy, so the copy's own
// parts refer to each other and never back to the original; a reference outside the tree stays.
// Components of a type without a copier are left out. Main thread.
#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace eng {

class ObjectCopyMap {
public:
    // The copy of an object inside the copied tree; the object itself when it is outside; nullptr
    // for nullptr.
    GameObject* Map(GameObject* original) const;
    Transform* Map(Transform* original) const;
    // The component of the same type and rank on the mapped object.
    // Runs once every component of the copy exists: links to components of the copy go here.
    void Later(std::function<void()> link) const { m_Links.push_back(std::move(link)); }
    template <class T>
    T* MapComponent(T* original) const
    {
        if (original == nullptr) return nullptr;
        GameObject* copy = Map(&original->gameObject());
        if (copy == &original->gameObject()) return original;
        return dynamic_cast<T*>(MatchComponent(*original, *copy));
    }

private:
    friend class ObjectCopier;
    Component* MatchComponent(const Component& original, GameObject& copy) const;
    std::map<const GameObject*, GameObject*> m_Copies;
    mutable std::vector<std::function<void()>> m_Links;
};

class ObjectCopier {
public:
    // Adds the copy of `original` to `copy`.
    using Copier = std::function<void(const Component& original, GameObject& copy, const ObjectCopyMap& map)>;

    // The copiers of the engine's own render and particle components.
    ObjectCopier();

    void Register(std::type_index type, Copier copier);
    template <class T>
    void Register(std::function<void(const T&, GameObject&, const ObjectCopyMap&)> copier)
    {
        Register(std::type_index(typeid(T)),
                 [copier = std::move(copier)](const Component& c, GameObject& copy, const ObjectCopyMap& map) {
                     copier(static_cast<const T&>(c), copy, map);
                 });
    }
    bool Has(std::type_index type) const { return m_Copiers.contains(type); }

    // The copy of the tree under `parent` (none: a root of the original's scene), with the same
    // local pose. Its components are added in the original's order, parents before children.
    GameObject& Copy(const GameObject& original, Transform* parent) const;

private:
    std::map<std::type_index, Copier> m_Copiers;
};

}  // namespace eng
