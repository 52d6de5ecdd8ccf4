#pragma once
// The ad mediation's interstitial unit, bound to the interstitial controller's callbacks: a load
// cancels the pending retry and is reported; a failed load is retried after 30 s; the display
// holds the audio, the dismissal reports the close, lets the audio go on and loads the next. A
// display failure loads the next at once, lets the audio go on, and is reported as a failure, so
// the show that asked for it hears false.
#include "game/core/GameSingleton.h"
#include "game/services/MediationAdapter.h"

namespace game {

class MediationInterstitialAds : public MediationAdapter, public GameSingleton<MediationInterstitialAds> {
public:
    static constexpr const char* UNIT_ID = "longshot-mediation-interstitial";

protected:
    void Handle(const android::AdNetworkReport& report) override;

private:
    friend class GameSingleton<MediationInterstitialAds>;
    MediationInterstitialAds();
};

}  // namespace game
