/*
 * Gives an entity logic an event subscriber and a child tracker that are created on first use and
 * given up on hide. Subscribing creates the first and showing a child creates the second, while
 * hiding or querying a child uses the tracker only if it exists. OnHide empties both before
 * letting them go, so a later show builds new ones.
 */
#include "game/targets/ExtendedEntityLogic.h"

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"

namespace game {

ExtendedEntityLogic::~ExtendedEntityLogic() = default;

void ExtendedEntityLogic::Subscribe(int eventId, fw::EventHandler handler)
{
    if (!m_EntitySubscriber) m_EntitySubscriber = EventSubscriber::Create(this);
    m_EntitySubscriber->Subscribe(eventId, std::move(handler));
}

ChildEntityTracker& ExtendedEntityLogic::ChildTracker()
{
    if (!m_ChildTracker) m_ChildTracker = ChildEntityTracker::Create(this, "entity " + std::to_string(GetEntityId()));
    return *m_ChildTracker;
}

int ExtendedEntityLogic::ShowChildEntity(int entityTypeId, std::type_index logicType,
                                         ChildEntityTracker::OnShown onShown, std::any userData)
{
    return ChildTracker().ShowEntity(entityTypeId, logicType, std::move(onShown), std::move(userData));
}

void ExtendedEntityLogic::HideChildEntity(int entityId)
{
    // Without a tracker no child was shown since the last hide, so the call does nothing and
    // creates none.
    if (m_ChildTracker) m_ChildTracker->HideEntity(entityId);
}

void ExtendedEntityLogic::HideChildEntityOf(fw::Entity* entity)
{
    if (m_ChildTracker) m_ChildTracker->HideEntityOf(entity);
}

bool ExtendedEntityLogic::HasChildEntity(int entityId) const
{
    return m_ChildTracker && m_ChildTracker->HasEntity(entityId);
}

fw::Entity* ExtendedEntityLogic::GetChildEntity(int entityId) const
{
    return m_ChildTracker ? m_ChildTracker->GetEntity(entityId) : nullptr;
}

void ExtendedEntityLogic::OnHide(bool isShutdown, const std::any& userData)
{
    DataEntityLogic::OnHide(isShutdown, userData);
    if (m_EntitySubscriber) {
        // Subscriptions go before the children, so an event fired while the children hide no
        // longer reaches these handlers.
        m_EntitySubscriber->UnsubscribeAll();
        m_EntitySubscriber.reset();
    }
    if (m_ChildTracker) {
        m_ChildTracker->HideAll();
        m_ChildTracker.reset();
    }
}

}  // namespace game
