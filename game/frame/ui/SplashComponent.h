#pragma once
#include "platform/engine/Component.h"

namespace game {

// The splash screen and its loading bars.
class SplashComponent : public eng::Behaviour {
public:
    using eng::Behaviour::Behaviour;
};

}  // namespace game
