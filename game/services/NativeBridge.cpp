#include "game/services/NativeBridge.h"

#include "platform/android/Bridge.h"

namespace game {

void NativeBridge::Pruchase(std::string_view sku, std::string_view productId, float price, int purchaseKind)
{
    android::Bridge::Get().Purchase(sku, productId, price, purchaseKind);
}

void NativeBridge::Review() { android::Bridge::Get().RequestReview(); }

}  // namespace game
