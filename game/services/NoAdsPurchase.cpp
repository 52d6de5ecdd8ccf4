/*
 * Carries the no-ads product from offer to result. BuyNoAds records the order with the shop's
 * recorder and then asks the store; the outcome comes back separately through OnPurchaseSuccess or
 * OnPurchaseFail. Success sets the flag in the player's progress, which in turn makes
 * CanOfferNoAds answer false.
 */
#include "game/services/NoAdsPurchase.h"

#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/PurchaseSuccessEventArgs.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/data/progress/DataManagers.h"
#include "game/services/AnalyticsEvents.h"
#include "game/data/tables/DRPurchaseShop.h"
#include "game/services/NativeBridge.h"
#include "game/services/RemoteSwitches.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/events/EventComponent.h"

namespace game {

void NoAdsPurchase::OnPurchaseSuccess()
{
    // The flag is set before the event is fired, so listeners that read it already see the product
    // as owned. A missing progress store is logged, and the event and the analytics result still
    // go out.
    if (PlayerDataCenter* store = GetPlayerData()) {
        store->SetIsNoAds(true);
    } else {
        GameLog::LogError("NoAdsPurchase: no progress store to keep the no-ads purchase in");
    }
    GameManager::Event()->Fire(nullptr, PurchaseSuccessEventArgs::Create(PurchaseShopType::NoADS));
    AnalyticsEvents::Instance().BuyNoadsResult(true);
}

}  // namespace game

namespace game {

namespace {
NoAdsPurchase::PendingRecorder g_Recorder;
}  // namespace

void NoAdsPurchase::SetPendingRecorder(PendingRecorder recorder) { g_Recorder = std::move(recorder); }

// Only the product id depends on the table; name and price are constants even when the row exists.
// With no tables, no shop table or no row, the default id stays in place and an error is logged.
NoAdsPurchase::NoAdsProductInfo NoAdsPurchase::Product()
{
    NoAdsProductInfo info;
    info.ProductId = DEFAULT_PRODUCT_ID;
    info.ProductName = ORDER_TEXT;
    info.Price = PRICE;
    const fw::DataTableComponent* tables = GameManager::DataTable();
    const auto* rows = tables != nullptr ? tables->GetDataTable<DRPurchaseShop>() : nullptr;
    const DRPurchaseShop* row = rows != nullptr ? rows->GetDataRow(static_cast<int>(PurchaseShopType::NoADS)) : nullptr;
    if (row != nullptr) {
        info.ProductId = row->Sku();
    } else {
        GameLog::LogError("NoAdsPurchase: the purchase shop has no NoADS row; the product id is {}", info.ProductId);
    }
    return info;
}

void NoAdsPurchase::BuyNoAds()
{
    const NoAdsProductInfo info = Product();
    // The order is recorded before the store is asked, so it is already pending when the outcome
    // arrives. A missing recorder is logged but does not stop the purchase.
    if (g_Recorder) {
        g_Recorder(info.ProductName);
    } else {
        GameLog::LogError(
            "NoAdsPurchase: no purchase shop keeps the pending purchase; its payment will not be granted");
    }
    NativeBridge::Pruchase(info.ProductId, info.ProductName, info.Price, info.PurchaseType);
    AnalyticsEvents::Instance().BuyNoadsStart();
}

void NoAdsPurchase::OnPurchaseFail() { AnalyticsEvents::Instance().BuyNoadsResult(false); }

// With no progress store, ownership cannot be checked and the offer is withheld. The shop switch
// defaults to 0, so without a configured 1 the answer is false.
bool NoAdsPurchase::CanOfferNoAds()
{
    PlayerDataCenter* store = GetPlayerData();
    return RemoteSwitches::Instance().IsPurchaseShopOn() && store != nullptr && !store->GetIsNoAds();
}

}  // namespace game
