/*
 * Reads and prunes the list of weak references to hovered nodes, skipping those whose node is
 * gone.
 */
#include "platform/ui/PointerEventData.h"

#include <algorithm>

#include "platform/ui/Node.h"

namespace ui {

std::vector<Node*> PointerEventData::Hovered() const
{
    std::vector<Node*> out;
    for (const auto& ref : m_Hovered) {
        if (Node* n = ref.Get()) {
            out.push_back(n);
        }
    }
    return out;
}

void PointerEventData::RemoveHovered(const Node* n)
{
    // Expired references are swept out in the same pass as the given node.
    m_Hovered.erase(std::remove_if(m_Hovered.begin(), m_Hovered.end(),
                                   [&](const WeakRef<Node>& ref) { return ref.Get() == n || ref.Expired(); }),
                    m_Hovered.end());
}

}  // namespace ui
