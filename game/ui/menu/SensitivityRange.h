#pragma once

namespace game {

// The aim-sensitivity slider's range, one for the settings form and the pause form: the stored
// sensitivity (0.5 on a new install) sits in its middle.
struct SensitivityRange {
    static constexpr float MIN = 0.0f;
    static constexpr float MAX = 1.0f;
};

}  // namespace game
