#pragma once
#include "platform/engine/Component.h"

namespace game {

// The toast layer.
class TipComponent : public eng::Behaviour {
public:
    using eng::Behaviour::Behaviour;
};

}  // namespace game
