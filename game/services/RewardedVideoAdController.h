#pragma once
#include "game/services/AdUnitController.h"

namespace game {

// The rewarded videos' placements: a close answers its request with the reward flag and loads the
// next at once; a failure before the video was on screen answers false; every failure retries.
class RewardedVideoAdController : public AdUnitController {
public:
    RewardedVideoAdController();
    void HandleRewardClosed(const std::string& placement, bool rewarded) override;
    void HandleFailed(const std::string& placement, const std::string& message) override;
};

}  // namespace game
