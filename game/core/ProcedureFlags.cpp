/*
 * Reads and writes named booleans in the data-node tree that the registry points to. Get never
 * adds a node, while Set may create one; without a tree, Set drops the value silently.
 */
#include "game/core/ProcedureFlags.h"

#include "game/core/GameManager.h"
#include "platform/framework/data/DataNodeComponent.h"

namespace game {

bool ProcedureFlags::Get(std::string_view path)
{
    fw::DataNodeComponent* nodes = GameManager::DataNode();
    const fw::DataNode* node = nodes != nullptr ? nodes->GetNode(path) : nullptr;
    return node != nullptr && node->GetBool(false);
}

void ProcedureFlags::Set(std::string_view path, bool value)
{
    fw::DataNodeComponent* nodes = GameManager::DataNode();
    if (nodes == nullptr) return;
    if (fw::DataNode* node = nodes->GetOrAddNode(path)) node->SetBool(value);
}

}  // namespace game
