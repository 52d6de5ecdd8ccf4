/*
 * Binds its callbacks on construction and answers a failed banner by handing Retry a fresh load of
 * the same placement.
 */
#include "game/services/BannerAdController.h"

#include "game/services/AdManager.h"

namespace game {

BannerAdController::BannerAdController()
{
    BindCommon();
    BindRewardAndRevenue();
}

void BannerAdController::HandleFailed(const std::string& placement, const std::string&)
{
    Retry(placement, [](const std::string& unit) { AdManager::Instance().LoadBanner(unit); });
}

}  // namespace game
