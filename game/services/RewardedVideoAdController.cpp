/*
 * Settles the pending video request when a video closes or fails, then asks for another load of
 * the same placement.
 */
#include "game/services/RewardedVideoAdController.h"

#include "game/services/AdManager.h"

namespace game {

RewardedVideoAdController::RewardedVideoAdController()
{
    BindCommon();
    BindRewardAndRevenue();
}

void RewardedVideoAdController::HandleRewardClosed(const std::string& placement, bool rewarded)
{
    AnswerPending(rewarded);
    AdManager::Instance().LoadRewardVideo(placement);
}

void RewardedVideoAdController::HandleFailed(const std::string& placement, const std::string&)
{
    FailPending();
    // The load goes to Retry as a callable that takes the unit.
    Retry(placement, [](const std::string& unit) { AdManager::Instance().LoadRewardVideo(unit); });
}

}  // namespace game
