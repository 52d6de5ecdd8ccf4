#pragma once
#include "game/services/AdUnitController.h"

namespace game {

// The banner's placements: a failed banner is loaded again after the retry delay.
class BannerAdController : public AdUnitController {
public:
    BannerAdController();
    void HandleFailed(const std::string& placement, const std::string& message) override;
};

}  // namespace game
