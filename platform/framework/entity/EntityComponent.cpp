/*
 * Shows, hides and attaches entities by id and reuses their instances. A request waits in
 * m_Loading until its asset arrives; the entity then comes from the group's parked instances or a
 * cached prefab and enters m_Shown, and hiding takes it out and parks it again. m_Shown here owns
 * the shown entities while the list in each group only points at them, so the two change together.
 * The outcome of a show is told by an event. Logic hooks can call back in, so walks over entities
 * use a copy or the live front, and links are updated before hooks run.
 */
#include "platform/framework/entity/EntityComponent.h"

#include <algorithm>
#include <utility>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/framework/base/Log.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityGroup.h"
#include "platform/framework/entity/EntityLogic.h"
#include "platform/framework/entity/ShowEntityFailureEventArgs.h"
#include "platform/framework/entity/ShowEntitySuccessEventArgs.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/resource/ResourceComponent.h"

namespace fw {

EntityComponent::EntityComponent(eng::Engine& engine, EventComponent& events, ResourceComponent& resources,
                                 const eng::ComponentRegistry& registry)
    : m_Engine(engine), m_Events(events), m_Resources(resources), m_Registry(registry)
{
    // Pooled instances outlive the level scenes they are shown in.
    eng::GameObject& root = engine.CreateGameObject("Entity Instances");
    engine.DontDestroyOnLoad(root);
    m_InstanceRoot = &root;
}

EntityComponent::~EntityComponent()
{
    // Entities point at their group and the groups own the parked instances, so the shown ones go
    // first, then the groups, then the root they hang under.
    m_Shown.clear();
    m_Groups.clear();
    if (eng::GameObject* root = m_InstanceRoot.Get()) m_Engine.Destroy(*root);
}

void EntityComponent::Update(float elapseSeconds, float realElapseSeconds)
{
    // A logic may show or hide entities from its update: walk a copy, skip the ones gone since.
    for (Entity* entity : GetAllLoadedEntities()) {
        if (IsValidEntity(entity)) entity->Logic().OnUpdate(elapseSeconds, realElapseSeconds);
    }
}

void EntityComponent::Shutdown()
{
    if (m_IsShutdown) return;
    // Set before anything is hidden: HideEntity then destroys instances instead of parking them,
    // OnHide hears that this is a shutdown, and a show asked for by a hook is refused.
    m_IsShutdown = true;
    HideAllLoadedEntities();
    m_Loading.clear();
    // Destroys the parked instances; the groups themselves stay until the destructor.
    for (const auto& group : m_Groups) group->m_Free.clear();
}

bool EntityComponent::AddEntityGroup(std::string groupName)
{
    if (groupName.empty()) {
        Log::Error("an entity group needs a name");
        return false;
    }
    if (HasEntityGroup(groupName)) {
        Log::Warning("entity group '{}' exists already", groupName);
        return false;
    }
    eng::GameObject& root = m_Engine.CreateGameObject("Entity Group - " + groupName);
    if (eng::GameObject* instances = m_InstanceRoot.Get()) root.transform().SetParent(&instances->transform());
    // The name is moved only here, after the object's name was built from it.
    m_Groups.push_back(std::make_unique<EntityGroup>(std::move(groupName), root));
    return true;
}

EntityGroup* EntityComponent::GetEntityGroup(std::string_view groupName) const
{
    for (const auto& group : m_Groups) {
        if (group->Name() == groupName) return group.get();
    }
    return nullptr;
}

std::vector<EntityGroup*> EntityComponent::GetAllEntityGroups() const
{
    std::vector<EntityGroup*> out;
    out.reserve(m_Groups.size());
    for (const auto& group : m_Groups) out.push_back(group.get());
    return out;
}

void EntityComponent::ShowEntity(int entityId, std::type_index logicType, const std::string& assetName,
                                 const std::string& groupName, int priority, std::any userData)
{
    if (m_IsShutdown) {
        Fail(entityId, logicType, assetName, groupName, "the entity component is shut down", std::move(userData));
        return;
    }
    if (assetName.empty()) {
        Fail(entityId, logicType, assetName, groupName, "no asset name given", std::move(userData));
        return;
    }
    if (!HasEntityGroup(groupName)) {
        Fail(entityId, logicType, assetName, groupName, "entity group '" + groupName + "' does not exist",
             std::move(userData));
        return;
    }
    // An id stands for one entity at a time, loading or shown, since m_Loading is keyed by it and
    // GetEntity stops at the first match.
    if (HasEntity(entityId) || IsLoadingEntity(entityId)) {
        Fail(entityId, logicType, assetName, groupName,
             "entity id " + std::to_string(entityId) + " is already shown or loading", std::move(userData));
        return;
    }
    const std::uint64_t ticket = ++m_NextTicket;
    // Entered before the load starts, so a callback that runs inside LoadAsset already finds its
    // request.
    m_Loading.emplace(entityId, Pending{logicType, assetName, groupName, std::move(userData),
                                        std::chrono::steady_clock::now(), ticket});
    LoadAssetCallbacks callbacks;
    // The callbacks carry the id and ticket, not a pointer to the entry, because the entry can be
    // erased while the load runs.
    callbacks.success = [this, entityId, ticket](const std::string&, const AssetBytes& bytes, float, void*) {
        OnAssetLoaded(entityId, ticket, ResourceComponent::AsText(bytes));
    };
    callbacks.failure = [this, entityId, ticket](const std::string&, LoadResourceStatus, const std::string& message,
                                                 void*) { OnAssetFailed(entityId, ticket, message); };
    m_Resources.LoadAsset(assetName, priority, std::move(callbacks));
}

// The ticket tells two requests for one id apart. Say id 7 is requested with ticket 4, hidden
// while loading and requested again with ticket 5: when the first load ends, the entry under 7
// holds 5, so the answer for 4 gets null and is dropped.
EntityComponent::Pending* EntityComponent::FindPending(int entityId, std::uint64_t ticket)
{
    const auto it = m_Loading.find(entityId);
    return it != m_Loading.end() && it->second.ticket == ticket ? &it->second : nullptr;
}

void EntityComponent::OnAssetFailed(int entityId, std::uint64_t ticket, const std::string& message)
{
    Pending* pending = FindPending(entityId, ticket);
    if (pending == nullptr) return;
    // Taken out and erased before the failure is reported, so the id is free again by the time
    // listeners hear of it.
    Pending request = std::move(*pending);
    m_Loading.erase(entityId);
    Fail(entityId, request.logicType, request.assetName, request.groupName, message, std::move(request.userData));
}

void EntityComponent::OnAssetLoaded(int entityId, std::uint64_t ticket, std::string_view text)
{
    Pending* pending = FindPending(entityId, ticket);
    if (pending == nullptr) return;  // hidden while it loaded
    Pending request = std::move(*pending);
    m_Loading.erase(entityId);
    // Moves the user data out of the request, so each use must be followed by a return.
    const auto failed = [&](const std::string& message) {
        Fail(entityId, request.logicType, request.assetName, request.groupName, message, std::move(request.userData));
    };
    // The request holds the group's name, not a pointer, so the group and its root are looked up
    // when the asset arrives.
    EntityGroup* group = GetEntityGroup(request.groupName);
    eng::GameObject* groupRoot = group != nullptr ? group->Root() : nullptr;
    if (groupRoot == nullptr) {
        failed("entity group '" + request.groupName + "' does not exist");
        return;
    }

    std::unique_ptr<Entity> entity = group->TakeFreeInstance(request.assetName);
    bool isNewInstance = false;
    if (entity && !FindLogic(*entity->Handle(), request.logicType)) {
        // The pooled instance has another logic: leave it parked and make one that fits.
        group->m_Free.push_back(std::move(entity));
    }
    if (!entity) {
        // A prefab is parsed once per asset name, and later shows instantiate from the cached one
        // without reading the text they loaded. A text that fails to parse is not cached, so the
        // next show tries again.
        auto prefab = m_Prefabs.find(request.assetName);
        if (prefab == m_Prefabs.end()) {
            std::string error;
            std::optional<eng::Prefab> parsed = eng::Prefab::Parse(text, request.assetName, error);
            if (!parsed) {
                failed("asset '" + request.assetName + "' is no prefab: " + error);
                return;
            }
            prefab =
                m_Prefabs.emplace(request.assetName, std::make_unique<const eng::Prefab>(std::move(*parsed))).first;
        }
        eng::GameObject& root = prefab->second->Instantiate(m_Engine, m_Registry, &groupRoot->transform());
        root.SetActive(false);
        EntityLogic* logic = FindLogic(root, request.logicType);
        if (logic == nullptr) {
            // No Entity owns the root yet, so it has to be destroyed by hand; from the
            // construction below on, the Entity's destructor does it.
            m_Engine.Destroy(root);
            failed("asset '" + request.assetName + "' has no logic of the asked type");
            return;
        }
        entity = std::make_unique<Entity>(request.assetName, *group, root, *logic);
        isNewInstance = true;
    }

    // Taken before the pointer moves into the list; the entity itself stays where it is when the
    // vector grows.
    Entity& shown = *entity;
    m_Shown.push_back(std::move(entity));
    group->m_Shown.push_back(&shown);
    // Runs once per instance, not per show. The entity is already listed as shown, but its id is
    // still 0 until OnShow, so a lookup by the new id does not find it from OnInit.
    if (isNewInstance) shown.OnInit(request.userData);
    shown.OnShow(entityId, request.logicType, request.userData);
    // Seconds from the ShowEntity call, so loading, instantiating and the show hooks all count.
    const float duration = std::chrono::duration<float>(std::chrono::steady_clock::now() - request.requested).count();
    m_Events.Fire(this,
                  ShowEntitySuccessEventArgs::Create(shown, request.logicType, duration, std::move(request.userData)));
}

// Returns the first fitting logic on the root object. A matcher registered for the type decides
// when there is one; without it only the exact class fits, so a logic derived from the asked type
// is not found.
EntityLogic* EntityComponent::FindLogic(eng::GameObject& root, std::type_index logicType) const
{
    const auto matcher = m_LogicMatchers.find(logicType);
    for (const auto& component : root.Components()) {
        auto* logic = dynamic_cast<EntityLogic*>(component.get());
        if (logic == nullptr) continue;
        if (matcher != m_LogicMatchers.end() ? matcher->second(*logic) : std::type_index(typeid(*logic)) == logicType)
            return logic;
    }
    return nullptr;
}

// Leaves m_Loading alone: callers have removed the request or never entered it. Refusing a
// duplicate id thus does not disturb the request already running under that id.
void EntityComponent::Fail(int entityId, std::type_index logicType, const std::string& assetName,
                           const std::string& groupName, const std::string& message, std::any userData)
{
    // Logged here as well, so a failed show is never silent even when nobody listens.
    Log::Warning("entity {} ('{}' in group '{}') not shown: {}", entityId, assetName, groupName, message);
    m_Events.Fire(this, ShowEntityFailureEventArgs::Create(entityId, logicType, assetName, groupName, message,
                                                           std::move(userData)));
}

Entity* EntityComponent::GetEntity(int entityId) const
{
    for (const auto& entity : m_Shown) {
        if (entity->Id() == entityId) return entity.get();
    }
    return nullptr;
}

Entity* EntityComponent::GetEntity(std::string_view assetName) const
{
    for (const auto& group : m_Groups) {
        if (Entity* entity = group->GetEntity(assetName)) return entity;
    }
    return nullptr;
}

std::vector<Entity*> EntityComponent::GetEntities(std::string_view assetName) const
{
    std::vector<Entity*> out;
    for (const auto& group : m_Groups) {
        for (Entity* entity : group->GetEntities(assetName)) out.push_back(entity);
    }
    return out;
}

// A snapshot of plain pointers. A hook can end any of them during a walk, so check each with
// IsValidEntity before using it.
std::vector<Entity*> EntityComponent::GetAllLoadedEntities() const
{
    std::vector<Entity*> out;
    out.reserve(m_Shown.size());
    for (const auto& entity : m_Shown) out.push_back(entity.get());
    return out;
}

std::vector<int> EntityComponent::GetAllLoadingEntityIds() const
{
    std::vector<int> out;
    for (const auto& entry : m_Loading) out.push_back(entry.first);
    return out;
}

// Compares addresses and never follows the pointer, so it can be asked about an entity that has
// been destroyed.
bool EntityComponent::IsValidEntity(const Entity* entity) const
{
    return entity != nullptr &&
           std::any_of(m_Shown.begin(), m_Shown.end(), [&](const auto& shown) { return shown.get() == entity; });
}

void EntityComponent::HideEntity(int entityId, std::any userData)
{
    // Hiding an entity that is still loading only drops its request: no hook runs, no event is
    // fired and the user data is discarded. The load goes on, but its callback finds no entry.
    if (m_Loading.erase(entityId) != 0) return;
    Entity* entity = GetEntity(entityId);
    if (entity == nullptr) {
        Log::Warning("no shown entity has id {}", entityId);
        return;
    }
    HideEntity(*entity, std::move(userData));
}

void EntityComponent::HideEntity(Entity& entity, std::any userData)
{
    if (!IsValidEntity(&entity)) {
        Log::Warning("entity '{}' is not shown", entity.EntityAssetName());
        return;
    }
    // Children are detached, not hidden, and stay shown under their own group. This comes before
    // TakeShown because DetachChildEntities finds the parent by id in m_Shown.
    DetachChildEntities(entity.Id(), userData);
    if (entity.Parent() != nullptr) Detach(entity, userData);
    // Out of both lists before the hooks, so a lookup from OnHide no longer finds it; the local
    // pointer keeps it alive meanwhile.
    std::unique_ptr<Entity> owned = TakeShown(entity);
    owned->OnHide(m_IsShutdown, userData);
    owned->OnRecycle();
    // In a shutdown the instance is not parked and is destroyed when the local pointer goes out of
    // scope.
    if (!m_IsShutdown) entity.GetEntityGroup().m_Free.push_back(std::move(owned));
}

void EntityComponent::HideAllLoadedEntities(std::any userData)
{
    for (Entity* entity : GetAllLoadedEntities()) {
        if (IsValidEntity(entity)) HideEntity(*entity, userData);
    }
}

void EntityComponent::HideAllLoadingEntities() { m_Loading.clear(); }

// The entity must be in m_Shown. Removes it from the group's list as well and hands ownership to
// the caller.
std::unique_ptr<Entity> EntityComponent::TakeShown(Entity& entity)
{
    std::erase(entity.GetEntityGroup().m_Shown, &entity);
    const auto it =
        std::find_if(m_Shown.begin(), m_Shown.end(), [&](const auto& shown) { return shown.get() == &entity; });
    std::unique_ptr<Entity> owned = std::move(*it);
    m_Shown.erase(it);
    return owned;
}

Entity* EntityComponent::GetParentEntity(int childEntityId) const
{
    const Entity* child = GetEntity(childEntityId);
    if (child == nullptr) {
        Log::Warning("no shown entity has id {}", childEntityId);
        return nullptr;
    }
    // Null here means a shown entity without a parent; an unknown id also gives null, but with a
    // warning.
    return child->Parent();
}

std::vector<Entity*> EntityComponent::GetChildEntities(int parentEntityId) const
{
    const Entity* parent = GetEntity(parentEntityId);
    if (parent == nullptr) {
        Log::Warning("no shown entity has id {}", parentEntityId);
        return {};
    }
    return parent->Children();
}

void EntityComponent::AttachEntity(int childEntityId, int parentEntityId, eng::Transform* parentTransform,
                                   std::any userData)
{
    Entity* child = GetEntity(childEntityId);
    Entity* parent = GetEntity(parentEntityId);
    if (child == nullptr || parent == nullptr) {
        Log::Warning("entity {} not attached to {}: both must be shown", childEntityId, parentEntityId);
        return;
    }
    // The walk starts at the parent itself, so attaching an entity to itself is refused too. With
    // A under B and B under C, attaching C to A visits A, B, then C, and stops there.
    for (const Entity* above = parent; above != nullptr; above = above->Parent()) {
        if (above == child) {
            Log::Error("entity {} not attached to {}: it would become its own ancestor", childEntityId, parentEntityId);
            return;
        }
    }
    eng::GameObject* parentRoot = parent->Handle();
    eng::GameObject* childRoot = child->Handle();
    if (parentRoot == nullptr || childRoot == nullptr) {
        Log::Error("entity {} not attached to {}: an instance is gone", childEntityId, parentEntityId);
        return;
    }
    if (parentTransform == nullptr) parentTransform = &parentRoot->transform();
    // Climbs from the given transform: reaching the parent's root proves it belongs to that
    // instance, running out of ancestors proves it does not. The default, the root's own
    // transform, passes at once.
    const eng::Transform* up = parentTransform;
    while (up != nullptr && up != &parentRoot->transform()) up = up->Parent();
    if (up == nullptr) {
        Log::Error("entity {} not attached to {}: the transform is not the parent's", childEntityId, parentEntityId);
        return;
    }
    // An entity has one parent at most, so the old link is undone first, with its detach hooks;
    // attaching again to the same parent also goes this way.
    if (child->Parent() != nullptr) Detach(*child, userData);
    child->m_Parent = parent;
    parent->m_Children.push_back(child);
    childRoot->transform().SetParent(parentTransform);
    // Both links and the transform are in place by now, so the hooks see the finished attachment;
    // the child is told first.
    child->Logic().OnAttachTo(parent->Logic(), *parentTransform, userData);
    parent->Logic().OnAttached(child->Logic(), *parentTransform, userData);
}

void EntityComponent::DetachEntity(int childEntityId, std::any userData)
{
    Entity* child = GetEntity(childEntityId);
    if (child == nullptr) {
        Log::Warning("no shown entity has id {}", childEntityId);
        return;
    }
    if (child->Parent() == nullptr) return;
    Detach(*child, userData);
}

void EntityComponent::DetachChildEntities(int parentEntityId, std::any userData)
{
    Entity* parent = GetEntity(parentEntityId);
    if (parent == nullptr) {
        Log::Warning("no shown entity has id {}", parentEntityId);
        return;
    }
    // A detach hook may detach others: take them one at a time from the live list.
    while (!parent->Children().empty()) Detach(*parent->Children().front(), userData);
}

// The child must have a parent; callers check this or take the child from a parent's list. The
// links are cut before the hooks, which is also what shortens the list that DetachChildEntities
// loops on.
void EntityComponent::Detach(Entity& child, const std::any& userData)
{
    Entity* parent = child.m_Parent;
    std::erase(parent->m_Children, &child);
    child.m_Parent = nullptr;
    if (eng::GameObject* root = child.Handle()) {
        // Goes back under its group's root, so it no longer moves with the former parent or hangs
        // in its object tree.
        if (eng::GameObject* groupRoot = child.GetEntityGroup().Root())
            root->transform().SetParent(&groupRoot->transform());
    }
    child.Logic().OnDetachFrom(parent->Logic(), userData);
    parent->Logic().OnDetached(child.Logic(), userData);
}

}  // namespace fw
