#pragma once
#include <functional>
#include <string>

namespace android {

// A full-screen ad the simulated Android side has put up, handed to the presenter that shows it
// (on the desktop, a visible stand-in). The presenter reports each step once; the Android side then
// sends its callbacks from its own thread. Both may be called from any thread.
struct ShownAd {
    std::string AdType;
    std::string Placement;
    bool Rewarded = true;  // the script's reward flag: what a watch to the end earns
    std::function<void()> Displayed;
    // watched: true when the ad ran to its end (the reward flag then counts), false when closed early.
    std::function<void(bool watched)> Closed;
};

}  // namespace android
