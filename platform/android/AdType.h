#pragma once
#include <string_view>

namespace android {

// The ad-format texts both sides use: the game passes them with its ad calls, the Android side
// names the format of every ad callback with them.
struct AdType {
    static constexpr std::string_view Banner = "banner";
    static constexpr std::string_view Interstitial = "interstitial";
    static constexpr std::string_view RewardVideo = "reward_video";
};

}  // namespace android
