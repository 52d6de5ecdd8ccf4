#pragma once
// The second ad network's native ads, bound to the native controller's callbacks: loads, failed
// loads and closes are reported; an impression is reported as a failure, so the controller loads
// the next native ad after its retry delay. Other reports change nothing.
#include "game/services/AdNetworkAdapter.h"

namespace game {

class NativeAdListener : public AdNetworkAdapter {
public:
    static constexpr const char* IMPRESSION = "seen: the next native ad is loaded";

    NativeAdListener();

protected:
    void Handle(const android::AdNetworkReport& report) override;
};

}  // namespace game
