/*
 * Turns the mediation's reports into adapter callbacks under this adapter's own unit id, not the
 * report's, and starts the next load when a show ends, whether it closed or failed.
 */
#include "game/services/MediationInterstitialAds.h"

#include "game/services/AdInitArgs.h"
#include "platform/android/AdType.h"

namespace game {

using android::AdNetworkEvent;

MediationInterstitialAds::MediationInterstitialAds()
    : MediationAdapter(android::AdType::Interstitial, &AdInitArgs::InterstitialCallbacks, UNIT_ID)
{}

void MediationInterstitialAds::Handle(const android::AdNetworkReport& report)
{
    switch (report.Event) {
    case AdNetworkEvent::Loaded:
        CancelRetry();
        Loaded(UnitId());
        break;
    // Not passed on through Failed: the delayed retry deals with it, and only display failures are
    // reported as failures.
    case AdNetworkEvent::LoadFailed: RetryLoad(); break;
    case AdNetworkEvent::Displayed:
        PauseAudio();
        CountDisplay();
        Displayed(UnitId());
        break;
    case AdNetworkEvent::Dismissed:
        Closed(UnitId());
        ResumeAudio();
        LoadUnit();
        break;
    case AdNetworkEvent::DisplayFailed:
        LoadUnit();
        ResumeAudio();
        Failed(UnitId(), report.Detail);
        break;
    default: break;
    }
}

}  // namespace game
