/*
 * Turns each report of the ad network into a callback of the adapter base and holds the game's
 * audio while a video plays.
 */
#include "game/services/RewardedVideoAdListener.h"

#include "game/services/AdInitArgs.h"
#include "game/services/AdManager.h"
#include "platform/android/AdType.h"

namespace game {

using android::AdNetworkEvent;

RewardedVideoAdListener::RewardedVideoAdListener()
    : AdNetworkAdapter(android::AdType::RewardVideo, &AdInitArgs::RewardVideoCallbacks)
{}

void RewardedVideoAdListener::Handle(const android::AdNetworkReport& report)
{
    switch (report.Event) {
    case AdNetworkEvent::Loaded: Loaded(report.Unit); break;
    // No audio call here, since only a display pauses the audio and a failed load comes before
    // one.
    case AdNetworkEvent::LoadFailed: Failed(report.Unit, report.Detail); break;
    case AdNetworkEvent::Displayed:
        PauseAudio();
        Displayed(report.Unit);
        break;
    case AdNetworkEvent::DisplayFailed:
        Failed(report.Unit, report.Detail);
        ResumeAudio();
        break;
    case AdNetworkEvent::Dismissed:
        // The reward flag is reported before the audio resumes and the next load is asked for.
        RewardClosed(report.Unit, report.Rewarded);
        ResumeAudio();
        AdManager::Instance().LoadRewardVideo(report.Unit);
        break;
    case AdNetworkEvent::ReceivedReward:
    case AdNetworkEvent::RevenuePaid: RevenuePaid(report.Unit); break;
    default: break;
    }
}

}  // namespace game
