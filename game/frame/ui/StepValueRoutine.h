#pragma once
#include <functional>
#include <optional>

#include "game/frame/ui/UIRoutine.h"

namespace game {

// Moves a value in a straight line to a target over a duration of game time, one step a frame: the
// fade of a canvas group's alpha, the run of a slider. Each step adds the scaled frame time of the
// current frame (so nothing moves while the game speed is 0) and sets
//   value = start + (target - start) x min(1, elapsed / duration);
// the step after the one in which elapsed reaches the duration sets the target once more and ends
// the routine. A duration of 0 or less sets the target at the first step. The start is read at the
// first step. The routine ends early when the getter finds its value gone.
class StepValueRoutine : public UIRoutine {
public:
    using Getter = std::function<std::optional<float>()>;
    using Setter = std::function<void(float)>;

    StepValueRoutine(Getter get, Setter set, float target, float duration);

    bool Step() override;

private:
    Getter m_Get;
    Setter m_Set;
    float m_Target;
    float m_Duration;
    float m_Start = 0.0f;
    float m_Elapsed = 0.0f;
    bool m_Started = false;
};

}  // namespace game
