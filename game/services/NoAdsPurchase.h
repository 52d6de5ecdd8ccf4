#pragma once

namespace game {

// The product that removes ads.
class NoAdsPurchase {
public:
    NoAdsPurchase() = delete;

    // Bought: the player's no-ads flag is set, PurchaseSuccessEventArgs (NoADS) fired and the
    // purchase reported to analytics.
    static void OnPurchaseSuccess();
};

}  // namespace game
