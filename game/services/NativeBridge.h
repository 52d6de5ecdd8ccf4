#pragma once
#include <string_view>

namespace game {

// The game's calls into the Android side that are not ads or analytics.
class NativeBridge {
public:
    NativeBridge() = delete;

    // Starts a store purchase of the product; the outcome comes back later through the Android
    // callbacks, by the product identifier.
    static void Pruchase(std::string_view sku, std::string_view productId, float price, int purchaseKind);
    // Asks the store for its review dialog.
    static void Review();
};

}  // namespace game
