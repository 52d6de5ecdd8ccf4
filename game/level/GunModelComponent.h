#pragma once
#include "platform/engine/Component.h"

namespace game {

// Loads, assembles and shows gun and hero models in levels and menus.
class GunModelComponent : public eng::Behaviour {
public:
    using eng::Behaviour::Behaviour;
};

}  // namespace game
