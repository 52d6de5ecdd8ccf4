#pragma once

namespace game {

// The aim sensitivity slider of the settings and the pause forms: the range a player can choose
// from. It holds the default sensitivity, 0.5, and the guns' own values.
struct SensitivitySlider {
    static constexpr float MIN_VALUE = 0.1f;
    static constexpr float MAX_VALUE = 1.0f;
};

}  // namespace game
