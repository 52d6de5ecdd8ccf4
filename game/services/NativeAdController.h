#pragma once
#include "game/services/AdUnitController.h"

namespace game {

// The native ads' placements: a failure retries after the delay, a load cancels the retry.
class NativeAdController : public AdUnitController {
public:
    NativeAdController();
    void HandleLoaded(const std::string& placement) override;
    void HandleFailed(const std::string& placement, const std::string& message) override;
};

}  // namespace game
