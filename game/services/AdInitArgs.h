#pragma once
#include <string>
#include <vector>

#include "game/services/AdCallbacks.h"

namespace game {

// What the ad back end is started with: the placements of every format and their controllers'
// callbacks.
struct AdInitArgs {
    std::vector<std::string> BannerPlacements;
    std::vector<std::string> InterstitialPlacements;
    std::vector<std::string> RewardVideoPlacements;
    std::vector<std::string> NativePlacements;
    AdCallbacks BannerCallbacks;
    AdCallbacks InterstitialCallbacks;
    AdCallbacks RewardVideoCallbacks;
    AdCallbacks NativeCallbacks;
};

}  // namespace game
