#pragma once
#include <any>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "game/targets/EntityExtension.h"
#include "platform/framework/base/Poolable.h"
#include "platform/framework/base/ReferencePool.h"
#include "platform/framework/events/EventComponent.h"

namespace fw {
class Entity;
class ShowEntityFailureEventArgs;
class ShowEntitySuccessEventArgs;
}  // namespace fw

namespace game {

// Shows entities on behalf of an owner, calls back once each is shown, and hides them again one by
// one or all at once. Pooled: take one with Create, give it back when done; giving it back
// withdraws its event subscriptions and cancels the shows still on their way, so none of them
// arrives shown and untracked.
class ChildEntityTracker final : public fw::Poolable {
public:
    using OnShown = std::function<void(fw::Entity&)>;

    ChildEntityTracker() = default;

    // `ownerText` names the owner in the warnings.
    static fw::PoolPtr<ChildEntityTracker> Create(const void* owner, std::string ownerText = {});

    // The serial id at once; the entity comes later, to the callback.
    int ShowEntity(int entityTypeId, std::type_index logicType, OnShown onShown, std::any userData = {});
    int ShowEntity(EntityTypeId entityTypeId, std::type_index logicType, OnShown onShown, std::any userData = {})
    {
        return ShowEntity(static_cast<int>(entityTypeId), logicType, std::move(onShown), std::move(userData));
    }
    template <class T>
    int ShowEntityOfType(int entityTypeId, OnShown onShown, std::any userData = {})
    {
        if (fw::EntityComponent* entity = EntityComponent()) entity->RegisterLogicType<T>();
        return ShowEntity(entityTypeId, typeid(T), std::move(onShown), std::move(userData));
    }
    template <class T>
    int ShowEntityOfType(EntityTypeId entityTypeId, OnShown onShown, std::any userData = {})
    {
        return ShowEntityOfType<T>(static_cast<int>(entityTypeId), std::move(onShown), std::move(userData));
    }

    fw::Entity* GetEntity(int entityId) const;
    bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
    // The shown entities by serial id, live.
    const std::map<int, fw::Entity*>& GetAllEntities() const { return m_Entities; }
    // Shows asked for and not yet answered.
    bool IsPending(int entityId) const { return m_Callbacks.contains(entityId) && !m_Entities.contains(entityId); }

    // Hides a tracked entity: its tracked children first, its other children detached (they stay
    // shown), then the entity. An id not tracked is logged.
    void HideEntity(int entityId);
    void HideEntityOf(fw::Entity* entity);
    // Hides every tracked entity (a tracked child through its tracked parent) and cancels the shows
    // still on their way.
    void HideAll();

    // Pool reset: cancels the pending shows, forgets the owner and both records, withdraws the
    // event subscriptions.
    void Clear() override;

    const void* Owner() const { return m_Owner; }
    const std::string& OwnerText() const { return m_OwnerText; }

private:
    static fw::EntityComponent* EntityComponent();
    void OnShowEntitySuccess(const fw::ShowEntitySuccessEventArgs& e);
    void OnShowEntityFailure(const fw::ShowEntityFailureEventArgs& e);
    void CancelPending();

    std::map<int, OnShown> m_Callbacks;
    std::map<int, fw::Entity*> m_Entities;
    std::vector<int> m_ScratchIds;
    const void* m_Owner = nullptr;
    std::string m_OwnerText;
    fw::EventComponent* m_Events = nullptr;
    fw::SubscriptionId m_SuccessSubscription{};
    fw::SubscriptionId m_FailureSubscription{};
};

}  // namespace game
