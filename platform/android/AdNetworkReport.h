#pragma once
#include <string>

#include "platform/android/AdNetworkEvent.h"

namespace android {

// One report of an ad network's SDK about one of its units.
struct AdNetworkReport {
    AdNetworkEvent Event = AdNetworkEvent::Loaded;
    std::string Format;  // the AdType text of the unit's format, or "native"
    std::string Unit;
    std::string Detail;     // an error text, when there is one
    bool Rewarded = false;  // a dismissal's reward flag
};

}  // namespace android
