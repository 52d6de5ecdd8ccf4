/*
 * Maps the network's interstitial reports to the adapter's callbacks and brackets a show with an
 * audio pause and its resume. Displayed pauses; both Dismissed and DisplayFailed resume, so either
 * ending lets the sound go on.
 */
#include "game/services/InterstitialAdListener.h"

#include "game/services/AdInitArgs.h"
#include "game/services/AdManager.h"
#include "platform/android/AdType.h"

namespace game {

using android::AdNetworkEvent;

InterstitialAdListener::InterstitialAdListener()
    : AdNetworkAdapter(android::AdType::Interstitial, &AdInitArgs::InterstitialCallbacks)
{}

void InterstitialAdListener::Handle(const android::AdNetworkReport& report)
{
    switch (report.Event) {
    case AdNetworkEvent::Loaded: Loaded(report.Unit); break;
    case AdNetworkEvent::LoadFailed:
    case AdNetworkEvent::NoFill: Failed(report.Unit, report.Detail); break;
    case AdNetworkEvent::Displayed:
        PauseAudio();
        Displayed(report.Unit);
        break;
    case AdNetworkEvent::Dismissed:
        Closed(report.Unit);
        ResumeAudio();
        AdManager::Instance().LoadInterstitial(report.Unit);
        break;
    case AdNetworkEvent::DisplayFailed:
        // The fixed text is passed here instead of the report's detail, which the load failures do
        // pass.
        Failed(report.Unit, SHOW_FAILED);
        ResumeAudio();
        break;
    default: break;
    }
}

}  // namespace game
