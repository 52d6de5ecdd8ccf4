#pragma once
#include "game/services/AdUnitController.h"

namespace game {

// The interstitial's placements: a close answers its request true and loads the next at once; a
// failure before the ad was on screen answers false; every failure retries.
class InterstitialAdController : public AdUnitController {
public:
    InterstitialAdController();
    void HandleClosed(const std::string& placement) override;
    void HandleFailed(const std::string& placement, const std::string& message) override;
};

}  // namespace game
