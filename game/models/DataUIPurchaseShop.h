#pragma once
// The in-app products: their rows, the prices and coin counts the forms show, starting a purchase
// through the native bridge and granting a product when its payment is reported.
//
// A purchase started here is remembered in the progress (saved at once) until its payment is
// reported or fails, and only a remembered purchase is granted: a report nobody asked for, or the
// same report played again, grants nothing. A payment confirmed after a restart is still granted.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/GameDataBase.h"
#include "game/data/tables/DRPurchaseShop.h"
#include "game/models/PurchaseShopType.h"

namespace game {

class DataUIPurchaseShop : public GameDataBase {
public:
    // Shown before every price.
    static constexpr std::string_view PRICE_PREFIX = "US$";
    // The coin bar the coin packs fly to.
    static constexpr const char* COIN_BATCH_KEY = "PurchaseShop";
    // Where the purchases in progress are kept in the progress store.
    static constexpr const char* PENDING_KEY = "PendingPurchases";
    // The store's kind of a one-time in-app product.
    static constexpr int INAPP = 0;

    bool IsHasPurchaseShop() const;
    // The prefix and the price's default text; empty, with an error, for a product without a row.
    std::string GetPrice(PurchaseShopType type) const;
    // 0 for a product without a row.
    int GetCoinCount(PurchaseShopType type) const;
    // Starts the purchase; grants nothing. A product without a row is logged and nothing is called.
    void BuyProduct(PurchaseShopType type);
    // The native side's reports, by the product identifier the purchase was started with.
    void OnPaySuccess(const std::string& productType);
    void OnPayFail(const std::string& productType);

    void PurchaseSuccess(PurchaseShopType type);
    void BuyCoinPriceSuccess(PurchaseShopType type);
    void BuyAllGunSuccess();
    void BuyAllHeroSkinSuccess();
    void BuyEverythingSuccess();
    // Unlocks every gun of the catalogue the player has not unlocked.
    void UnlockAllGun();
    // Unlocks every hero of the hero table.
    void UnlockAllHero();

    const std::map<PurchaseShopType, const DRPurchaseShop*>& PurchaseShopConfigDic() const { return m_Products; }
    // Remembers a purchase in progress by its order text, as BuyProduct does (the no-ads product's
    // own purchase goes through it).
    void RecordPending(const std::string& order);
    // The product identifiers of the purchases in progress, oldest first.
    std::vector<std::string> PendingPurchases() const;

protected:
    void OnLoad() override;

private:
    const DRPurchaseShop* Row(PurchaseShopType type) const;
    void StorePending(const std::vector<std::string>& pending);
    void Fire(PurchaseShopType type);

    std::map<PurchaseShopType, const DRPurchaseShop*> m_Products;
};

}  // namespace game
