#pragma once
#include "platform/engine/Component.h"

namespace game {

// A marker component with nothing of its own: the target indicator widget is one, so code can tell
// indicators apart from other components.
class EntityMarker : public eng::Component {
public:
    using eng::Component::Component;
};

}  // namespace game
