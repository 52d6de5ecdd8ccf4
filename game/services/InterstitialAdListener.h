#pragma once
// The second ad network's interstitials, bound to the interstitial controller's callbacks: loads
// and failed loads (both of its failure reports) are reported; the show's start holds the audio;
// the close reports it, lets the audio go on and loads the next; a failed show is reported as a
// failure and lets the audio go on. Other reports change nothing.
#include "game/services/AdNetworkAdapter.h"

namespace game {

class InterstitialAdListener : public AdNetworkAdapter {
public:
    static constexpr const char* SHOW_FAILED = "the interstitial could not be shown";

    InterstitialAdListener();

protected:
    void Handle(const android::AdNetworkReport& report) override;
};

}  // namespace game
