#pragma once
#include <string_view>

namespace game {

// The game's calls into the Android side that are not ads or analytics.
class NativeBridge {
public:
    NativeBridge() = delete;

    // Starts a store purchase; the outcome comes back later through the Android callbacks, with the
    // order text.
    static void Pruchase(std::string_view sku, std::string_view orderText, double price, int purchaseKind);
    // A table's price: sent as the double its shortest text reads as (9.99f goes as 9.99).
    static void Pruchase(std::string_view sku, std::string_view orderText, float price, int purchaseKind);
    // Asks the store for its review dialog.
    static void Review();
    // Hands the Android side the three pushed values of the remote configuration.
    static void PushRemoteValues();
    // The Android side's switch of the test-fire range, on while a gun fires.
    static void SetNativeSwitch(bool on);
};

}  // namespace game
