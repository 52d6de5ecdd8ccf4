#pragma once
#include "platform/engine/Component.h"

namespace game {

// Per-level helpers attached to targets (indicators and the like).
class TargetAdjunctComponent : public eng::Behaviour {
public:
    using eng::Behaviour::Behaviour;
};

}  // namespace game
