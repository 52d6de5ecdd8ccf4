/*
 * Turns a report from the SDK's thread into a copy that the handler gets on the main thread.
 */
#include "game/services/AdNetworkRelay.h"

#include <utility>

#include "game/events/MainThreadDispatcher.h"
#include "game/services/ServiceRun.h"

namespace game {

AdNetworkRelay::AdNetworkRelay(Handler handler) : m_Handler(std::move(handler)), m_Run(ServiceRun::Current()) {}

void AdNetworkRelay::OnAdNetworkReport(const android::AdNetworkReport& report)
{
    // A weak reference, so a queued report does not keep a released relay alive.
    MainThreadDispatcher::TryPost([relay = weak_from_this(), report, run = m_Run] {
        if (!ServiceRun::IsCurrent(run)) return;
        const std::shared_ptr<AdNetworkRelay> self = relay.lock();
        if (self != nullptr && self->m_Handler) self->m_Handler(report);
    });
}

}  // namespace game
