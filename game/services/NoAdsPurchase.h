#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace game {

// The product that removes ads: a one-time in-app product, its order text "NOADS".
class NoAdsPurchase {
public:
    NoAdsPurchase() = delete;

    enum class ProductPurchaseType { INAPP = 0, SUBS = 1 };
    struct NoAdsProductInfo {
        std::string ProductId;
        int PurchaseType = static_cast<int>(ProductPurchaseType::INAPP);
        std::string ProductName;
        double Price = 0.0;
    };
    static constexpr const char* ORDER_TEXT = "NOADS";
    static constexpr double PRICE = 1.99;
    // The product id when the NoADS row is missing.
    static constexpr const char* DEFAULT_PRODUCT_ID = "longshot.noads";

    // Remembers an order as the purchase shop's pending purchases do; the shop fills it at start-up.
    using PendingRecorder = std::function<void(const std::string& order)>;
    static void SetPendingRecorder(PendingRecorder recorder);

    // The product as it is bought: the NoADS row's Sku, "NOADS", 1.99, in-app.
    static NoAdsProductInfo Product();
    // Starts the purchase: the pending purchase is recorded, the store asked, the start reported.
    static void BuyNoAds();
    // Bought: the player's no-ads flag is set, PurchaseSuccessEventArgs (NoADS) fired and the
    // result reported to analytics.
    static void OnPurchaseSuccess();
    // A pending no-ads purchase failed: the result is reported.
    static void OnPurchaseFail();
    // The offer is made while the purchase shop is on and the player does not own the product.
    static bool CanOfferNoAds();
};

}  // namespace game
