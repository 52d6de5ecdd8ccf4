#pragma once

namespace game {

// The product that removes ads.
class NoAdsPurchase {
public:
    NoAdsPurchase() = delete;

    // Bought: the player's no-ads flag is set, PurchaseSuccessEventArgs (NoADS) fired and the
    // purchase reported to analytics.
    static void OnPurchaseSuccess();
    // The no-ads product is on offer: the purchase shop is on and the player does not own it yet.
    static bool CanOfferNoAds();
};

}  // namespace game
