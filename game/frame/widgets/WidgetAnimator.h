#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The animator of a control as its widgets drive it: its clips, playing a state, stepping it and
// its speed. Held still by a ButtonCustom while pressed.
class WidgetAnimator {
public:
    virtual ~WidgetAnimator() = default;
    // The clips of the animator's controller, in the controller's order.
    virtual std::vector<std::string> ClipNames() const = 0;
    virtual void Play(std::string_view state, int layer, float normalizedTime) = 0;
    // Advances the animator; 0 applies the pose of the state just played.
    virtual void Update(float seconds) = 0;
    virtual float Speed() const = 0;
    virtual void SetSpeed(float speed) = 0;
};

}  // namespace game
