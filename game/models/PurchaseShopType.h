#pragma once

namespace game {

// The in-app products; the values are the ids of the purchase-shop rows.
enum class PurchaseShopType : int {
    None = 0,
    SmallCoinGift = 1,
    MiddleCoinGift = 2,
    BigCoinGift = 3,
    UnlockAllGun = 4,
    UnlockAllSkin = 5,
    BuyEverything = 6,
    NoADS = 7,
};

}  // namespace game
