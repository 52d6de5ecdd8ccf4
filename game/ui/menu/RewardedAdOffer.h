#pragma once
#include <functional>
#include <string_view>

namespace game {

// A reward by rewarded video, as every menu offer asks for one: with a video ready for the scene
// it is shown and `done` gets whether it was watched to its reward (on the main thread, in a later
// frame, or at once with ads off); without one the not-ready tip shows and nothing is offered.
class RewardedAdOffer {
public:
    static constexpr float TIP_TIME = 2.0f;
    static constexpr float TIP_HEIGHT = 185.0f;

    RewardedAdOffer() = delete;

    // True when the video was asked for.
    static bool Show(std::string_view scene, std::function<void(bool rewarded)> done);
    // The not-ready tip: the localised NoAds text for TIP_TIME seconds at TIP_HEIGHT.
    static void ShowNoAdsTip();
};

}  // namespace game
