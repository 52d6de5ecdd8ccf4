/*
 * Stores the product in a pooled event; Clear puts None back so the old product does not linger.
 */
#include "game/events/PurchaseSuccessEventArgs.h"

namespace game {

fw::PoolPtr<PurchaseSuccessEventArgs> PurchaseSuccessEventArgs::Create(PurchaseShopType product)
{
    auto e = fw::ReferencePool::Acquire<PurchaseSuccessEventArgs>();
    e->m_Product = product;
    return e;
}

void PurchaseSuccessEventArgs::Clear() { m_Product = PurchaseShopType::None; }

}  // namespace game
