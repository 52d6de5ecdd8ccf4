#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace game {

// One accepted full-screen show: its id, its placement and the action that hears its result once.
struct AdRequest {
    std::uint64_t Id = 0;
    std::string Placement;
    std::function<void(bool)> Action;
    // The Android side reported the ad on screen.
    bool OnScreen = false;
};

}  // namespace game
