/*
 * Matches the event component's show answers to the requests made through this tracker and keeps a
 * record of what is shown. ShowEntity files a callback under a new serial id; a success adds the
 * entity to m_Entities, and a failure drops the callback. An id in m_Callbacks but not in
 * m_Entities is therefore still pending, a rule that IsPending and CancelPending rest on. Hiding
 * removes an id from both maps.
 */
#include "game/targets/ChildEntityTracker.h"

#include <utility>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityComponent.h"
#include "platform/framework/entity/ShowEntityFailureEventArgs.h"
#include "platform/framework/entity/ShowEntitySuccessEventArgs.h"

namespace game {

fw::PoolPtr<ChildEntityTracker> ChildEntityTracker::Create(const void* owner, std::string ownerText)
{
    auto tracker = fw::ReferencePool::Acquire<ChildEntityTracker>();
    tracker->m_Owner = owner;
    tracker->m_OwnerText = std::move(ownerText);
    tracker->m_Events = GameManager::Event();
    if (tracker->m_Events == nullptr) {
        GameLog::LogError("ChildEntityTracker of {}: no event component; shows are never answered",
                          tracker->m_OwnerText);
        // This tracker has no subscriptions, and its null m_Events makes Clear skip the
        // unsubscribing.
        return tracker;
    }
    // The handlers capture a raw pointer, so they may not outlive this use of the pooled object;
    // Clear unsubscribes them before it can be handed out again.
    ChildEntityTracker* self = tracker.get();
    tracker->m_SuccessSubscription = tracker->m_Events->Subscribe<fw::ShowEntitySuccessEventArgs>(
        [self](const void*, const fw::ShowEntitySuccessEventArgs& e) { self->OnShowEntitySuccess(e); });
    tracker->m_FailureSubscription = tracker->m_Events->Subscribe<fw::ShowEntityFailureEventArgs>(
        [self](const void*, const fw::ShowEntityFailureEventArgs& e) { self->OnShowEntityFailure(e); });
    return tracker;
}

fw::EntityComponent* ChildEntityTracker::EntityComponent() { return GameManager::Entity(); }

int ChildEntityTracker::ShowEntity(int entityTypeId, std::type_index logicType, OnShown onShown, std::any userData)
{
    const int id = EntityExtension::GenerateSerialId();
    // Filed before the request goes out, so an answer that comes during the call already finds its
    // callback.
    m_Callbacks[id] = std::move(onShown);
    if (fw::EntityComponent* entity = EntityComponent()) {
        EntityExtension::ShowEntity(*entity, id, entityTypeId, logicType, std::move(userData));
    } else {
        GameLog::LogError("ChildEntityTracker of {}: no entity component to show entity type {}", m_OwnerText,
                          entityTypeId);
    }
    return id;
}

fw::Entity* ChildEntityTracker::GetEntity(int entityId) const
{
    const auto it = m_Entities.find(entityId);
    return it != m_Entities.end() ? it->second : nullptr;
}

void ChildEntityTracker::OnShowEntitySuccess(const fw::ShowEntitySuccessEventArgs& e)
{
    fw::Entity* entity = e.GetEntity();
    if (entity == nullptr) return;
    const auto callback = m_Callbacks.find(entity->Id());
    if (callback == m_Callbacks.end()) return;  // someone else's
    // Recorded before the callback runs, so the callback can already use GetEntity or HideEntity
    // with this id. The entry in m_Callbacks stays until the entity is hidden.
    m_Entities[entity->Id()] = entity;
    // A copy: the callback may hide the entity, which drops its entry.
    if (OnShown onShown = callback->second) onShown(*entity);
}

void ChildEntityTracker::OnShowEntityFailure(const fw::ShowEntityFailureEventArgs& e)
{
    // The event reaches every subscriber, so an id without a callback here belongs to another
    // tracker and is passed over.
    if (m_Callbacks.erase(e.EntityId()) == 0) return;
    GameLog::LogWarning("ChildEntityTracker of {}: entity {} was not shown: {}", m_OwnerText, e.EntityId(),
                        e.ErrorMessage());
}

void ChildEntityTracker::HideEntity(int entityId)
{
    const auto tracked = m_Entities.find(entityId);
    if (tracked == m_Entities.end()) {
        GameLog::LogError("ChildEntityTracker of {}: entity {} is not tracked; nothing hidden", m_OwnerText, entityId);
        return;
    }
    fw::Entity* entity = tracked->second;
    // Both records go before anything is hidden, so a nested call for the same id finds it
    // untracked. An entity that is no longer valid is just forgotten.
    m_Entities.erase(tracked);
    m_Callbacks.erase(entityId);
    fw::EntityComponent* component = EntityComponent();
    if (component == nullptr || !component->IsValidEntity(entity)) return;
    // A copy: hiding and detaching change the list.
    const std::vector<fw::Entity*> children = entity->Children();
    for (fw::Entity* child : children) {
        // Checked afresh for each child, since hiding an earlier one may have hidden or moved this
        // one.
        if (!component->IsValidEntity(child) || child->Parent() != entity) continue;
        if (m_Entities.contains(child->Id()))
            HideEntity(child->Id());
        else
            component->DetachEntity(child->Id());
    }
    component->HideEntity(*entity);
}

void ChildEntityTracker::HideEntityOf(fw::Entity* entity)
{
    if (entity == nullptr) return;
    HideEntity(entity->Id());
}

void ChildEntityTracker::HideAll()
{
    // Ids are collected first because HideEntity erases from m_Entities, which must not happen
    // while it is being walked.
    m_ScratchIds.clear();
    fw::EntityComponent* component = EntityComponent();
    for (const auto& [id, entity] : m_Entities) {
        fw::Entity* parent = component != nullptr && component->IsValidEntity(entity) ? entity->Parent() : nullptr;
        // With 5 the parent of 7 and both tracked, only 5 is listed; HideEntity(5) then hides 7
        // before 5.
        if (parent != nullptr && m_Entities.contains(parent->Id())) continue;  // its parent's hide hides it
        // The parent is not tracked here, so the entity is taken off it before being hidden.
        if (parent != nullptr) component->DetachEntity(id);
        m_ScratchIds.push_back(id);
    }
    for (const int id : m_ScratchIds) {
        // An earlier hide in this loop may already have taken the id out.
        if (m_Entities.contains(id)) HideEntity(id);
    }
    CancelPending();
    m_Entities.clear();
    m_Callbacks.clear();
}

void ChildEntityTracker::CancelPending()
{
    fw::EntityComponent* component = EntityComponent();
    if (component == nullptr) return;
    for (const auto& [id, callback] : m_Callbacks) {
        if (m_Entities.contains(id)) continue;
        // Still loading: cancelled. Shown with its answer still queued: hidden again.
        if (component->IsLoadingEntity(id) || component->HasEntity(id)) component->HideEntity(id);
    }
}

void ChildEntityTracker::Clear()
{
    // Must come before the maps are emptied: it needs m_Callbacks to know the requests and
    // m_Entities to spare those already shown. Unlike HideAll, Clear leaves tracked entities shown
    // and only forgets them.
    CancelPending();
    m_Owner = nullptr;
    m_OwnerText.clear();
    m_Callbacks.clear();
    m_Entities.clear();
    m_ScratchIds.clear();
    // The event component may be gone already when the registry was emptied first.
    if (m_Events != nullptr && m_Events == GameManager::Event()) {
        m_Events->Unsubscribe(m_SuccessSubscription);
        m_Events->Unsubscribe(m_FailureSubscription);
    }
    m_Events = nullptr;
    m_SuccessSubscription = {};
    m_FailureSubscription = {};
}

}  // namespace game
