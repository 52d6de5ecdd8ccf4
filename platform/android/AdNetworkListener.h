#pragma once
#include "platform/android/AdNetworkReport.h"

namespace android {

// What an ad network's SDK calls with its reports, on a thread of its own.
class AdNetworkListener {
public:
    virtual ~AdNetworkListener() = default;
    virtual void OnAdNetworkReport(const AdNetworkReport& report) = 0;
};

}  // namespace android
