#pragma once

namespace game {

// How an item is obtained; the values are those the tables store.
enum class CostType : int {
    None = 0,      // free: unlocked as soon as the rules load
    ShowAds = 1,   // by watching a rewarded video
    CostCoin = 2,  // bought with coins
};

}  // namespace game
