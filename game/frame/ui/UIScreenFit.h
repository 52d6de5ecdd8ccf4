#pragma once
#include <glm/glm.hpp>

namespace ui {
class CanvasScaler;
}

namespace game {

// How the start scene fits its canvas to the screen's shape.
class UIScreenFit {
public:
    UIScreenFit() = delete;

    // Reference at least as wide for its height as the screen (Rw / Rh >= Sw / Sh).
    static bool MatchesWidth(glm::vec2 reference, glm::vec2 screen);
    // The scaler matches the width (0) or the height (1) by that test, against the screen of the
    // UI it belongs to; nothing when it belongs to none.
    static void MatchScalerToScreen(ui::CanvasScaler& scaler);
    // A backdrop with the reference's aspect that covers the whole canvas without distortion,
    // overflowing on the other axis.
    static glm::vec2 BackdropSize(glm::vec2 reference, glm::vec2 screen);
};

}  // namespace game
