#pragma once
#include "platform/engine/Component.h"

namespace game {

// A prop of a level scene that reacts to the fight; the kinds override what they do.
class SceneSetPiece : public eng::Component {
public:
    using eng::Component::Component;

    virtual void Prepare() {}
    virtual void Trigger() {}
    virtual void Tick() {}
    virtual void Restore() {}
};

}  // namespace game
