/*
 * Turns the ad network's banner reports into the adapter's callbacks and keeps m_Loaded in step
 * with them. Handle is the only writer of the mark, which IsLoaded reads.
 */
#include "game/services/BannerAdListener.h"

#include "game/services/AdInitArgs.h"
#include "game/services/AdManager.h"
#include "platform/android/AdNetworkSdk.h"
#include "platform/android/AdType.h"

namespace game {

using android::AdNetworkEvent;

BannerAdListener::BannerAdListener() : AdNetworkAdapter(android::AdType::Banner, &AdInitArgs::BannerCallbacks) {}

void BannerAdListener::Handle(const android::AdNetworkReport& report)
{
    switch (report.Event) {
    case AdNetworkEvent::Loaded:
        Loaded(report.Unit);
        m_Loaded = true;
        break;
    case AdNetworkEvent::LoadFailed:
        Failed(report.Unit, report.Detail);
        m_Loaded = false;
        break;
    case AdNetworkEvent::Dismissed:
    case AdNetworkEvent::Collapsed:
        Closed(report.Unit);
        // Sdk() can be null; the destroy is then skipped, but the close is still reported and the
        // mark still cleared.
        if (android::AdNetworkSdk* sdk = Sdk()) sdk->DestroyBanner(report.Unit);
        m_Loaded = false;
        break;
    case AdNetworkEvent::Refreshed:
        if (android::AdNetworkSdk* sdk = Sdk()) sdk->RefreshBanner(AdManager::BannerPlacementId());
        break;
    default: break;
    }
}

}  // namespace game
