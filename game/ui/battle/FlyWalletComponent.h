#pragma once
#include "platform/engine/Component.h"

namespace game {

// The flying-coin effect towards the coin bar.
class FlyWalletComponent : public eng::Behaviour {
public:
    using eng::Behaviour::Behaviour;
};

}  // namespace game
