#pragma once
// The ad mediation's rewarded-video unit, bound to the rewarded-video controller's callbacks: as
// the interstitial unit, and the reward event marks the video on screen as rewarded (reported as
// revenue); its dismissal reports the close with that flag, which then goes back to false. A video
// dismissed before its reward event earned nothing.
#include "game/core/GameSingleton.h"
#include "game/services/MediationAdapter.h"

namespace game {

class MediationRewardedAds : public MediationAdapter, public GameSingleton<MediationRewardedAds> {
public:
    static constexpr const char* UNIT_ID = "longshot-mediation-rewarded";

    bool IsRewarded() const { return m_Rewarded; }
    void Reset() override;

protected:
    void Handle(const android::AdNetworkReport& report) override;

private:
    friend class GameSingleton<MediationRewardedAds>;
    MediationRewardedAds();

    bool m_Rewarded = false;
};

}  // namespace game
