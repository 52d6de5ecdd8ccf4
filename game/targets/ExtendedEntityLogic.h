#pragma once
#include <any>
#include <typeindex>

#include "game/core/EventSubscriber.h"
#include "game/targets/ChildEntityTracker.h"
#include "game/targets/DataEntityLogic.h"

namespace game {

// An entity logic with event subscriptions and child entities of its own: whatever it subscribed
// or spawned during one show is withdrawn and hidden when it is hidden, so the next show starts
// clean. Derived logics that hide call this OnHide first.
class ExtendedEntityLogic : public DataEntityLogic {
public:
    using DataEntityLogic::DataEntityLogic;
    ~ExtendedEntityLogic() override;

    void Subscribe(int eventId, fw::EventHandler handler);

    int ShowChildEntity(int entityTypeId, std::type_index logicType, ChildEntityTracker::OnShown onShown,
                        std::any userData = {});
    int ShowChildEntity(EntityTypeId entityTypeId, std::type_index logicType, ChildEntityTracker::OnShown onShown,
                        std::any userData = {})
    {
        return ShowChildEntity(static_cast<int>(entityTypeId), logicType, std::move(onShown), std::move(userData));
    }
    template <class T, class Id>
    int ShowChildEntityOfType(Id entityTypeId, ChildEntityTracker::OnShown onShown, std::any userData = {})
    {
        return ChildTracker().template ShowEntityOfType<T>(entityTypeId, std::move(onShown), std::move(userData));
    }
    void HideChildEntity(int entityId);
    void HideChildEntityOf(fw::Entity* entity);
    bool HasChildEntity(int entityId) const;
    fw::Entity* GetChildEntity(int entityId) const;

    // For the checks: null until the first subscription or child show of a show.
    const EventSubscriber* EntitySubscriber() const { return m_EntitySubscriber.get(); }
    const ChildEntityTracker* ChildTrackerIfAny() const { return m_ChildTracker.get(); }

protected:
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    ChildEntityTracker& ChildTracker();

    fw::PoolPtr<EventSubscriber> m_EntitySubscriber;
    fw::PoolPtr<ChildEntityTracker> m_ChildTracker;
};

}  // namespace game
