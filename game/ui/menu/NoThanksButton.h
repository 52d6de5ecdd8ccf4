#pragma once
// The quiet way out under a form's claims: "No, thanks" in grey on a see-through button that still
// takes the tap. The result form and the unlock boxes put it in the same place.
#include <glm/glm.hpp>

namespace ui {
class Button;
class Node;
}  // namespace ui

namespace game {

class NoThanksButton {
public:
    static constexpr glm::vec2 SIZE{420.0f, 100.0f};
    // Under the claim buttons, from the centre of a full-screen form.
    static constexpr glm::vec2 POSITION{0.0f, -742.0f};

    NoThanksButton() = delete;

    // The button node "btn_NoThanks" with its caption "txt_NoThanks", centred on the parent.
    static ui::Button& Add(ui::Node& parent, glm::vec2 position = POSITION);
};

}  // namespace game
