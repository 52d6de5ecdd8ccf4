#pragma once
#include <type_traits>
#include <unordered_map>

#include "platform/ui/Component.h"
#include "platform/ui/Node.h"
#include "platform/ui/WeakRef.h"

namespace ui {

// The pairs of original and copy made by one Node::Clone. A copied component remaps its
// references with it: a reference into the copied subtree moves to the copy, one outside stays.
class CloneMap {
public:
    void Add(const Node& original, Node& copy) { m_Nodes[&original] = &copy; }
    void Add(const Component& original, Component& copy) { m_Components[&original] = &copy; }

    Node* CopyOf(const Node* original) const
    {
        const auto it = m_Nodes.find(original);
        return it == m_Nodes.end() ? nullptr : it->second;
    }
    Component* CopyOf(const Component* original) const
    {
        const auto it = m_Components.find(original);
        return it == m_Components.end() ? nullptr : it->second;
    }

    template <class T>
    WeakRef<T> Remap(const WeakRef<T>& ref) const
    {
        T* original = ref.Get();
        if (original == nullptr) {
            return {};
        }
        if constexpr (std::is_same_v<T, Node>) {
            Node* copy = CopyOf(original);
            return copy != nullptr ? WeakRef<T>(copy) : ref;
        } else {
            static_assert(std::is_base_of_v<Component, T>, "remap nodes or components");
            T* copy = dynamic_cast<T*>(CopyOf(static_cast<const Component*>(original)));
            return copy != nullptr ? WeakRef<T>(copy) : ref;
        }
    }

private:
    std::unordered_map<const Node*, Node*> m_Nodes;
    std::unordered_map<const Component*, Component*> m_Components;
};

}  // namespace ui
