/*
 * Answers a failed native ad load by handing Retry an action that asks the ad manager for the unit
 * again; the failure's message is ignored.
 */
#include "game/services/NativeAdController.h"

#include "game/services/AdManager.h"

namespace game {

NativeAdController::NativeAdController()
{
    BindCommon();
    BindRewardAndRevenue();
}

void NativeAdController::HandleLoaded(const std::string&) { CancelRetry(); }

void NativeAdController::HandleFailed(const std::string& placement, const std::string&)
{
    Retry(placement, [](const std::string& unit) { AdManager::Instance().LoadNativeAd(unit); });
}

}  // namespace game
