#pragma once

namespace game {

// What the level freezes in place when it pauses: Pause stops the object where it is (motion,
// animation speed, effect playback, its own timers), Resume continues from the same point.
class IPausable {
public:
    virtual ~IPausable() = default;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

}  // namespace game
