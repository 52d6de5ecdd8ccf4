/*
 * Follows a rewarded ad from display to close and carries the reward between two separate reports.
 * ReceivedReward sets m_Rewarded and Dismissed hands it to RewardClosed, so an ad closed without a
 * reward report passes false.
 */
#include "game/services/MediationRewardedAds.h"

#include "game/services/AdInitArgs.h"
#include "platform/android/AdType.h"

namespace game {

using android::AdNetworkEvent;

MediationRewardedAds::MediationRewardedAds()
    : MediationAdapter(android::AdType::RewardVideo, &AdInitArgs::RewardVideoCallbacks, UNIT_ID)
{}

void MediationRewardedAds::Reset()
{
    MediationAdapter::Reset();
    m_Rewarded = false;
}

void MediationRewardedAds::Handle(const android::AdNetworkReport& report)
{
    switch (report.Event) {
    case AdNetworkEvent::Loaded:
        CancelRetry();
        Loaded(UnitId());
        break;
    case AdNetworkEvent::LoadFailed: RetryLoad(); break;
    case AdNetworkEvent::Displayed:
        CountDisplay();
        PauseAudio();
        Displayed(UnitId());
        break;
    case AdNetworkEvent::ReceivedReward:
        m_Rewarded = true;
        RevenuePaid(UnitId());
        break;
    case AdNetworkEvent::Dismissed:
        RewardClosed(UnitId(), m_Rewarded);
        ResumeAudio();
        // Cleared only after RewardClosed has read it and before the next load, so this reward
        // does not carry over to the next ad.
        m_Rewarded = false;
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
