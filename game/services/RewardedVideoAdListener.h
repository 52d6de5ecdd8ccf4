#pragma once
// The second ad network's rewarded videos, bound to the rewarded-video controller's callbacks:
// loads and failed loads are reported; the play's start holds the audio; a failed play is
// reported and lets the audio go on; the close reports its reward flag, lets the audio go on and
// loads the next; the reward and revenue reports count as revenue. Other reports change nothing.
#include "game/services/AdNetworkAdapter.h"

namespace game {

class RewardedVideoAdListener : public AdNetworkAdapter {
public:
    RewardedVideoAdListener();

protected:
    void Handle(const android::AdNetworkReport& report) override;
};

}  // namespace game
