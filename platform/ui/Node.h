#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ui/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Tracked.h"

namespace ui {

class CloneMap;
class UIRoot;

// One element of the retained UI tree: a name, a rect transform, an active flag, components, and
// children in sibling order (a later sibling draws, and takes touches, on top of an earlier one).
//
// A node owns its children and its components. Nodes under a UIRoot are destroyed at the root's
// next flush (Destroy), so handlers may destroy what they stand on.
class Node final : public Tracked {
public:
    explicit Node(std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // A node that belongs to no tree yet (a template, or a subtree built before it is attached).
    static std::unique_ptr<Node> Create(std::string name);

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    RectTransform& Transform() { return m_Transform; }
    const RectTransform& Transform() const { return m_Transform; }

    // --- hierarchy
    Node* Parent() const { return m_Parent; }
    std::size_t ChildCount() const { return m_Children.size(); }
    Node* Child(std::size_t index) const;
    // A new node as the last child.
    Node& AddChild(std::string name);
    // Takes a standalone node as the last child.
    Node& Adopt(std::unique_ptr<Node> child);
    // Takes this node out of its parent; the caller owns it. Null for a node without a parent.
    std::unique_ptr<Node> Detach();
    // Moves this node under another as its last child. With keepWorldPosition the node keeps its
    // world position, turn and scale; otherwise its local values. Refused (false) when the new
    // parent is this node or lies under it, or when this node has no parent to be taken from.
    bool SetParent(Node& newParent, bool keepWorldPosition = false);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the sibling range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Direct child by name (the first one), inactive ones included.
    Node* FindChild(std::string_view name) const;
    // Descendant by a path of child names, "a/b/c"; empty segments are skipped.
    Node* Find(std::string_view path) const;
    // True for this node itself and for every node below it.
    bool IsChildOf(const Node& ancestor) const;
    // Names from the top of the tree down to this node, joined by '/'.
    std::string Path() const;
    Node& Top();
    const Node& Top() const;
    // The UI root whose tree holds this node, or null.
    UIRoot* Root() const;

    // --- activity
    bool ActiveSelf() const { return m_Active; }
    // Active, with every parent active, and not being destroyed.
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // --- components
    template <class T, class... A>
    T& AddComponent(A&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>, "components derive from ui::Component");
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    // The first T on this node, added (default-constructed) when there is none.
    template <class T>
    T& GetOrAddComponent()
    {
        if (T* existing = GetComponent<T>()) {
            return *existing;
        }
        return AddComponent<T>();
    }

    template <class T>
    T* GetComponent() const
    {
        for (const auto& c : m_Components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->IsDestroying()) {
                return t;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (const auto& c : m_Components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->IsDestroying()) {
                out.push_back(t);
            }
        }
        return out;
    }

    // This node first, then its parents; inactive nodes are skipped unless asked for.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const
    {
        for (const Node* n = this; n != nullptr; n = n->m_Parent) {
            if (includeInactive || n->ActiveInHierarchy()) {
                if (T* t = n->GetComponent<T>()) {
                    return t;
                }
            }
        }
        return nullptr;
    }

    // This node first, then its descendants depth first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !ActiveInHierarchy()) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (const auto& child : m_Children) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }

    std::size_t ComponentCount() const { return m_Components.size(); }
    Component& ComponentAt(std::size_t index) const { return *m_Components.at(index); }

    // --- life
    // Under a UI root: the node stops at once (inactive, OnDisable) and is deleted at the root's
    // next flush. A node of a standalone tree with a parent is deleted at once; a standalone top
    // node only stops, since its owner holds it.
    void Destroy();
    bool IsDestroying() const { return m_Destroying; }

    // A deep copy of this node, its components (those that copy themselves) and its children.
    // References between the copied components are remapped into the copy.
    std::unique_ptr<Node> Clone() const;
    // The same copy, made the last child of parent.
    Node& CloneInto(Node& parent) const;

private:
    friend class Component;
    friend class UIRoot;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const
    {
        if (!includeInactive && !ActiveInHierarchy()) {
            return;
        }
        for (T* t : GetComponents<T>()) {
            out.push_back(t);
        }
        for (const auto& child : m_Children) {
            child->CollectInChildren(out, includeInactive);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    // Runs the enable hooks of every component at and below this node that changed state.
    void RefreshLiveStates();
    void CollectComponents(std::vector<Component*>& out) const;
    // OnDisable and OnDestroy of every component in the subtree, children first, once.
    void NotifyDestroy();
    // Deletes one of this node's components (after its destroy hooks).
    void RemoveComponent(Component& component);
    std::unique_ptr<Node> CloneStructure(CloneMap& map) const;
    void FinishClone(const CloneMap& map);
    std::unique_ptr<Node> TakeChild(const Node& child);

    std::string m_Name;
    RectTransform m_Transform;
    Node* m_Parent = nullptr;
    UIRoot* m_UIRoot = nullptr;  // set on the root node of a UIRoot only
    bool m_Active = true;
    bool m_Destroying = false;
    bool m_DestroyNotified = false;
    // Declared before the children so that children are deleted first.
    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<std::unique_ptr<Node>> m_Children;
};

}  // namespace ui
