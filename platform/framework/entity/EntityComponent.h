#pragma once
#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "platform/framework/base/FrameworkComponent.h"

namespace eng {
class ComponentRegistry;
class Engine;
class GameObject;
class Prefab;
class Transform;
}  // namespace eng

namespace fw {

class Entity;
class EntityGroup;
class EntityLogic;
class EventComponent;
class ResourceComponent;

// Entities shown and hidden by id, in named groups that pool their hidden instances.
//
// A show loads the entity's prefab through the resource component (so it completes in a later
// frame, never inside the call), takes a hidden instance of the same asset from the group's pool
// or instantiates the prefab, and takes the logic on the prefab's root of the asked type or of one
// derived from it. A new instance runs OnInit, every show OnShow; then ShowEntitySuccessEventArgs
// is fired. A request that cannot be met (shut down, no such group, an id already shown or
// loading, an asset that does not load or is no prefab, no such logic) fires
// ShowEntityFailureEventArgs and is logged.
//
// Hiding detaches the entity's children (they stay shown) and the entity from its parent, runs
// OnHide and OnRecycle, and parks the instance in its group. Hiding an id still loading cancels
// the show: it never arrives. Shown logics get OnUpdate in the component's step, in show order.
// Main thread only.
class EntityComponent : public FrameworkComponent {
public:
    // The registry makes the components the prefabs name; it and the engine outlive the component.
    EntityComponent(eng::Engine& engine, EventComponent& events, ResourceComponent& resources,
                    const eng::ComponentRegistry& registry);
    ~EntityComponent() override;

    int Priority() const override { return ComponentPriority::Entity; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    // Hides every shown entity with isShutdown = true, drops the pending shows and every instance.
    void Shutdown() override;

    // --- logic types
    // Lets a show that asks for T take a logic derived from T. Shows of a type never registered
    // take a logic of exactly that type.
    template <class T>
    void RegisterLogicType()
    {
        m_LogicMatchers.insert_or_assign(std::type_index(typeid(T)),
                                         [](EntityLogic& logic) { return dynamic_cast<T*>(&logic) != nullptr; });
    }

    // --- groups
    // False (and logged) for an empty name or one in use.
    bool AddEntityGroup(std::string groupName);
    bool HasEntityGroup(std::string_view groupName) const { return GetEntityGroup(groupName) != nullptr; }
    EntityGroup* GetEntityGroup(std::string_view groupName) const;
    std::vector<EntityGroup*> GetAllEntityGroups() const;
    int EntityGroupCount() const { return static_cast<int>(m_Groups.size()); }

    // --- entities
    void ShowEntity(int entityId, std::type_index logicType, const std::string& assetName, const std::string& groupName,
                    int priority = 0, std::any userData = {});
    template <class T>
    void ShowEntity(int entityId, const std::string& assetName, const std::string& groupName, int priority = 0,
                    std::any userData = {})
    {
        RegisterLogicType<T>();
        ShowEntity(entityId, typeid(T), assetName, groupName, priority, std::move(userData));
    }

    bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
    Entity* GetEntity(int entityId) const;
    // The first shown entity of the asset, groups in the order they were added.
    Entity* GetEntity(std::string_view assetName) const;
    std::vector<Entity*> GetEntities(std::string_view assetName) const;
    // In show order.
    std::vector<Entity*> GetAllLoadedEntities() const;
    bool IsLoadingEntity(int entityId) const { return m_Loading.contains(entityId); }
    std::vector<int> GetAllLoadingEntityIds() const;
    // A shown entity of this component.
    bool IsValidEntity(const Entity* entity) const;

    // An id still loading is cancelled; an unknown id is logged.
    void HideEntity(int entityId, std::any userData = {});
    void HideEntity(Entity& entity, std::any userData = {});
    void HideAllLoadedEntities(std::any userData = {});
    void HideAllLoadingEntities();

    // --- parents and children
    Entity* GetParentEntity(int childEntityId) const;
    std::vector<Entity*> GetChildEntities(int parentEntityId) const;
    // Puts the child under the parent's root, or under `parentTransform` (which must belong to the
    // parent's instance); the child leaves an earlier parent first. Misses are logged.
    void AttachEntity(int childEntityId, int parentEntityId, eng::Transform* parentTransform = nullptr,
                      std::any userData = {});
    void DetachEntity(int childEntityId, std::any userData = {});
    void DetachChildEntities(int parentEntityId, std::any userData = {});

    bool IsShutdown() const { return m_IsShutdown; }

private:
    struct Pending {
        std::type_index logicType;
        std::string assetName;
        std::string groupName;
        std::any userData;
        std::chrono::steady_clock::time_point requested;
        std::uint64_t ticket;  // tells a cancelled load's late answer from a later show of the id
    };

    void Fail(int entityId, std::type_index logicType, const std::string& assetName, const std::string& groupName,
              const std::string& message, std::any userData);
    // The pending show of the ticket, or null when it was cancelled.
    Pending* FindPending(int entityId, std::uint64_t ticket);
    void OnAssetLoaded(int entityId, std::uint64_t ticket, std::string_view text);
    void OnAssetFailed(int entityId, std::uint64_t ticket, const std::string& message);
    EntityLogic* FindLogic(eng::GameObject& root, std::type_index logicType) const;
    void Detach(Entity& child, const std::any& userData);
    std::unique_ptr<Entity> TakeShown(Entity& entity);

    eng::Engine& m_Engine;
    EventComponent& m_Events;
    ResourceComponent& m_Resources;
    const eng::ComponentRegistry& m_Registry;
    eng::WeakRef<eng::GameObject> m_InstanceRoot;
    std::map<std::type_index, std::function<bool(EntityLogic&)>> m_LogicMatchers;
    // Parsed once per asset; held apart so that users of this header need not parse the scene format.
    std::map<std::string, std::unique_ptr<const eng::Prefab>, std::less<>> m_Prefabs;
    std::vector<std::unique_ptr<EntityGroup>> m_Groups;
    std::vector<std::unique_ptr<Entity>> m_Shown;  // in show order
    std::map<int, Pending> m_Loading;
    std::uint64_t m_NextTicket = 0;
    bool m_IsShutdown = false;
};

}  // namespace fw
