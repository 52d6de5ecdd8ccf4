#pragma once
#include "platform/ui/Component.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Node;
}

namespace game {

// Base of the flying coins: a component on the coin's object.
class FlyBaseWallet : public ui::Component {
public:
    // Remembers the own transform; run when the coin object is made.
    virtual void CacheTransform();
    // Takes the coin off the screen.
    virtual void Hide();

    ui::Node* CachedNode() const { return m_Transform.Get(); }

private:
    ui::WeakRef<ui::Node> m_Transform;
};

}  // namespace game
