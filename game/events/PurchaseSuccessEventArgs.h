/*
 * Declares a pooled event that carries one product from Create to its handlers, which read it
 * through Product.
 */
#pragma once
#include "game/models/PurchaseShopType.h"
#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// A product has been bought.
class PurchaseSuccessEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<PurchaseSuccessEventArgs>(); }

    PurchaseSuccessEventArgs() = default;

    static fw::PoolPtr<PurchaseSuccessEventArgs> Create(PurchaseShopType product);

    void Clear() override;
    int Id() const override { return EventId(); }

    PurchaseShopType Product() const { return m_Product; }

private:
    // None until Create fills it and again after Clear, so an unfilled instance names no product.
    PurchaseShopType m_Product = PurchaseShopType::None;
};

}  // namespace game
