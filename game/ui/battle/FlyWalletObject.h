#pragma once
#include "platform/framework/entity/ObjectPool.h"
#include "platform/ui/WeakRef.h"

namespace game {

class FlyWallet;

// The pool's item around one coin; releasing it destroys the coin's object.
class FlyWalletObject : public fw::ObjectBase {
public:
    explicit FlyWalletObject(FlyWallet& coin);
    FlyWallet* Coin() const { return m_Coin.Get(); }

protected:
    void Release() override;

private:
    ui::WeakRef<FlyWallet> m_Coin;
};

}  // namespace game
