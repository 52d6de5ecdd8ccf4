#include "game/services/NoAdsPurchase.h"

#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/PurchaseSuccessEventArgs.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/data/progress/DataManagers.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/RemoteSwitches.h"
#include "platform/framework/events/EventComponent.h"

namespace game {

void NoAdsPurchase::OnPurchaseSuccess()
{
    if (PlayerDataCenter* store = GetPlayerData()) {
        store->SetIsNoAds(true);
    } else {
        GameLog::LogError("NoAdsPurchase: no progress store to keep the no-ads purchase in");
    }
    GameManager::Event()->Fire(nullptr, PurchaseSuccessEventArgs::Create(PurchaseShopType::NoADS));
    AnalyticsEvents::Instance().PurchaseSucceed("NoADS");
}

bool NoAdsPurchase::CanOfferNoAds()
{
    if (!RemoteSwitches::Instance().IsPurchaseShopOn()) return false;
    PlayerDataCenter* store = GetPlayerData();
    return store != nullptr && !store->GetIsNoAds();
}

}  // namespace game
