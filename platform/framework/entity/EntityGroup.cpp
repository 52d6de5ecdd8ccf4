/*
 * Looks up a group's shown entities by linear scan and hands parked ones back for reuse. Shown
 * entities are borrowed pointers, while parked ones are owned here until TakeFreeInstance moves
 * their ownership to the caller.
 */
#include "platform/framework/entity/EntityGroup.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/entity/Entity.h"

namespace fw {

EntityGroup::EntityGroup(std::string name, eng::GameObject& root) : m_Name(std::move(name)), m_Root(&root) {}

EntityGroup::~EntityGroup()
{
    // Parked entities go before the root object they live under; a root already destroyed reads as
    // null and is skipped.
    m_Free.clear();
    if (eng::GameObject* root = m_Root.Get()) root->engine().Destroy(*root);
}

Entity* EntityGroup::GetEntity(int entityId) const
{
    for (Entity* entity : m_Shown) {
        if (entity->Id() == entityId) return entity;
    }
    return nullptr;
}

Entity* EntityGroup::GetEntity(std::string_view assetName) const
{
    for (Entity* entity : m_Shown) {
        if (entity->EntityAssetName() == assetName) return entity;
    }
    return nullptr;
}

std::vector<Entity*> EntityGroup::GetEntities(std::string_view assetName) const
{
    std::vector<Entity*> out;
    for (Entity* entity : m_Shown) {
        if (entity->EntityAssetName() == assetName) out.push_back(entity);
    }
    return out;
}

std::unique_ptr<Entity> EntityGroup::TakeFreeInstance(std::string_view assetName)
{
    for (auto it = m_Free.rbegin(); it != m_Free.rend(); ++it) {
        // An entity whose handle is null is passed over and stays parked.
        if ((*it)->EntityAssetName() == assetName && (*it)->Handle() != nullptr) {
            std::unique_ptr<Entity> entity = std::move(*it);
            // A reverse iterator's base() lies one past its element: for a match at index 2,
            // it.base() is index 3 and next(it).base() is index 2.
            m_Free.erase(std::next(it).base());
            return entity;
        }
    }
    return nullptr;
}

}  // namespace fw
