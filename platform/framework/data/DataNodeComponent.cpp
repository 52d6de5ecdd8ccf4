/*
 * Resolves dotted paths to nodes of one owned tree. ForEachPart splits a path and hands each part
 * to a callback, which steps from the current node to a child; lookup and creation differ only in
 * that step. RemoveNode resolves the path first and then lets the parent erase the node.
 */
#include "platform/framework/data/DataNodeComponent.h"

#include "platform/framework/base/Log.h"

namespace fw {
namespace {

// Calls step(name) for each part of the path; stops and returns false on an empty part.
template <class F>
bool ForEachPart(std::string_view path, F&& step)
{
    if (path.empty()) return true;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find(DataNode::kPathSeparator, start);
        const std::string_view part = path.substr(start, end == std::string_view::npos ? end : end - start);
        // Also catches a trailing separator: in "A." the second part starts at the end of the path
        // and is empty.
        if (part.empty()) return false;
        // An early stop counts as success here; the callers see the missing node through their own
        // null pointer.
        if (!step(part)) return true;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

}  // namespace

DataNodeComponent::DataNodeComponent() : m_Root("") {}

DataNode* DataNodeComponent::GetNode(std::string_view path, DataNode* from)
{
    DataNode* node = from ? from : &m_Root;
    const bool wellFormed = ForEachPart(path, [&](std::string_view part) {
        node = node->GetChild(part);
        return node != nullptr;
    });
    return wellFormed ? node : nullptr;
}

DataNode* DataNodeComponent::GetOrAddNode(std::string_view path, DataNode* from)
{
    // Checked whole first, so a malformed path creates nothing.
    if (!ForEachPart(path, [](std::string_view) { return true; })) {
        Log::Error("data node path '{}' is malformed", path);
        return nullptr;
    }
    DataNode* node = from ? from : &m_Root;
    // Each part is now known to be non-empty and free of separators, so GetOrAddChild accepts it.
    ForEachPart(path, [&](std::string_view part) {
        node = node->GetOrAddChild(part);
        return node != nullptr;
    });
    return node;
}

bool DataNodeComponent::RemoveNode(std::string_view path, DataNode* from)
{
    DataNode* node = GetNode(path, from);
    // A node without a parent is a root and stays. An empty path means `from` itself, which is
    // removed if it has a parent.
    if (!node || !node->Parent()) return false;
    return node->Parent()->RemoveChild(node->Name());
}

}  // namespace fw
