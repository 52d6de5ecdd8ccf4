/*
 * Hide works on the node stored by CacheTransform, and does nothing without one.
 */
#include "game/ui/battle/FlyBaseWallet.h"

#include "platform/ui/Node.h"

namespace game {

void FlyBaseWallet::CacheTransform() { m_Transform = &GetNode(); }

void FlyBaseWallet::Hide()
{
    if (ui::Node* node = CachedNode()) node->SetActive(false);
}

}  // namespace game
