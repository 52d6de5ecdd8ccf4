/*
 * Ties a coin to its pool item: the weak reference lets Release skip a coin already destroyed.
 */
#include "game/ui/battle/FlyWalletObject.h"

#include "game/ui/battle/FlyWallet.h"
#include "platform/ui/Node.h"

namespace game {

FlyWalletObject::FlyWalletObject(FlyWallet& coin) : m_Coin(&coin) {}

void FlyWalletObject::Release()
{
    if (FlyWallet* coin = m_Coin.Get()) coin->GetNode().Destroy();
    m_Coin = nullptr;
}

}  // namespace game
