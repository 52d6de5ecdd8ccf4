#include "game/services/InterstitialScheduler.h"

#include "game/core/GameLog.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/services/AdManager.h"
#include "game/services/AdSceneNames.h"
#include "game/services/RemoteSwitches.h"

namespace game {

void InterstitialScheduler::TryShowAtLevelEnd()
{
    PlayerDataCenter* store = GetPlayerData();
    if (store == nullptr || store->GetIsNoAds()) return;
    if (store->GetCurLevel() < RemoteSwitches::Instance().GetInterstitialStartLevel()) return;
    if (m_RealTimeDelay) m_RealTimeDelay(SHOW_DELAY, [this] { ShowNow(); });
}

void InterstitialScheduler::ShowNow()
{
    // An interstitial that is not ready is skipped silently.
    if (!AdManager::Instance().IsAdReady(AdManager::InterstitialPlacementId(), AdSceneNames::InterstitialScene)) return;
    ++m_RequestCount;
    GameLog::LogDebug("InterstitialScheduler: interstitial {} asked for; no interstitial back end shows it",
                      m_RequestCount);
}

void InterstitialScheduler::Reset() { m_RequestCount = 0; }

}  // namespace game
