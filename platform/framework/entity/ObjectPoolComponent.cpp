/*
 * Ends pools by dropping them from the map: each pool's destructor releases its items, including
 * those still in use.
 */
#include "platform/framework/entity/ObjectPoolComponent.h"

namespace fw {

ObjectPoolComponent::~ObjectPoolComponent() = default;

bool ObjectPoolComponent::DestroyObjectPool(std::string_view name)
{
    const auto it = m_Pools.find(name);
    if (it == m_Pools.end()) return false;
    m_Pools.erase(it);
    return true;
}

void ObjectPoolComponent::Shutdown() { m_Pools.clear(); }

}  // namespace fw
