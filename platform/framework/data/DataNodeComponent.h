#pragma once
#include <string_view>

#include "platform/framework/data/DataNode.h"
#include "platform/framework/base/FrameworkComponent.h"

namespace fw {

// Holds the data-node tree. Paths are names joined by '.' ("Player.Guns.3"), taken from the root
// or from a given node; the empty path is that node itself. Main thread only.
class DataNodeComponent : public FrameworkComponent {
public:
    DataNodeComponent();

    DataNode& Root() { return m_Root; }
    const DataNode& Root() const { return m_Root; }

    // The node at the path, or nullptr when any part of it is missing or the path is malformed.
    DataNode* GetNode(std::string_view path, DataNode* from = nullptr);
    // The node at the path, creating every missing part; nullptr (logged) only for a malformed path
    // (an empty part, as in "A..B" or ".A").
    DataNode* GetOrAddNode(std::string_view path, DataNode* from = nullptr);
    // Removes the node and its subtree; false when it does not exist. The root cannot be removed.
    bool RemoveNode(std::string_view path, DataNode* from = nullptr);
    // Empties the whole tree.
    void Clear() { m_Root.Clear(); }

    void Shutdown() override { Clear(); }

private:
    DataNode m_Root;
};

}  // namespace fw
