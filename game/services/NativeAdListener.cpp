/*
 * Turns the network reports it handles into the base adapter's Loaded, Failed or Closed calls. A
 * real load failure carries the network's detail and an impression carries IMPRESSION, so the
 * message tells the two apart on their shared path.
 */
#include "game/services/NativeAdListener.h"

#include "game/services/AdInitArgs.h"
#include "platform/android/AdNetworkSdk.h"

namespace game {

using android::AdNetworkEvent;

NativeAdListener::NativeAdListener() : AdNetworkAdapter(android::AdNetworkSdk::NATIVE, &AdInitArgs::NativeCallbacks) {}

void NativeAdListener::Handle(const android::AdNetworkReport& report)
{
    switch (report.Event) {
    case AdNetworkEvent::Loaded: Loaded(report.Unit); break;
    case AdNetworkEvent::LoadFailed: Failed(report.Unit, report.Detail); break;
    case AdNetworkEvent::Dismissed: Closed(report.Unit); break;
    case AdNetworkEvent::Impression: Failed(report.Unit, IMPRESSION); break;
    default: break;
    }
}

}  // namespace game
