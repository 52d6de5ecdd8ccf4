#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/WeakRef.h"

namespace eng {
class GameObject;
}

namespace fw {

class Entity;

// A named set of entities: the ones shown in it, in show order, and a pool of hidden instances
// waiting for the next show of their asset.
class EntityGroup {
public:
    EntityGroup(std::string name, eng::GameObject& root);
    EntityGroup(const EntityGroup&) = delete;
    EntityGroup& operator=(const EntityGroup&) = delete;
    ~EntityGroup();

    const std::string& Name() const { return m_Name; }
    // The object the group's instances live under; null once destroyed.
    eng::GameObject* Root() const { return m_Root.Get(); }

    int EntityCount() const { return static_cast<int>(m_Shown.size()); }
    bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
    Entity* GetEntity(int entityId) const;
    // The first shown entity of the asset.
    Entity* GetEntity(std::string_view assetName) const;
    std::vector<Entity*> GetEntities(std::string_view assetName) const;
    const std::vector<Entity*>& GetAllEntities() const { return m_Shown; }
    // Hidden instances kept for reuse.
    int InstanceCount() const { return static_cast<int>(m_Free.size()); }

private:
    friend class EntityComponent;

    // The most recently parked instance of the asset first.
    std::unique_ptr<Entity> TakeFreeInstance(std::string_view assetName);

    std::string m_Name;
    eng::WeakRef<eng::GameObject> m_Root;
    std::vector<Entity*> m_Shown;
    std::vector<std::unique_ptr<Entity>> m_Free;  // in hiding order
};

}  // namespace fw
