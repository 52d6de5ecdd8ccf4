/*
 * A close answers the waiting request with true before it loads the next ad; a failure goes
 * through FailPending first and then reloads the same placement through Retry.
 */
#include "game/services/InterstitialAdController.h"

#include "game/services/AdManager.h"

namespace game {

InterstitialAdController::InterstitialAdController() { BindCommon(); }

void InterstitialAdController::HandleClosed(const std::string& placement)
{
    AnswerPending(true);
    AdManager::Instance().LoadInterstitial(placement);
}

void InterstitialAdController::HandleFailed(const std::string& placement, const std::string&)
{
    FailPending();
    Retry(placement, [](const std::string& unit) { AdManager::Instance().LoadInterstitial(unit); });
}

}  // namespace game
