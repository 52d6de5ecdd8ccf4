#pragma once
// Layout helpers of the forms that build their widget trees in code, and the show-by-moving of
// widgets that stay active while out of view.
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/ui/Text.h"

namespace ui {
class Button;
class Image;
class Node;
}  // namespace ui

namespace game {

class FormWidgets {
public:
    FormWidgets() = delete;

    // A child centred on its parent's anchor point.
    static ui::Node& Add(ui::Node& parent, const char* name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {});
    // The same at the parent's centre.
    static ui::Node& AddCentred(ui::Node& parent, const char* name, glm::vec2 size, glm::vec2 position = {});
    static ui::Node& AddStretched(ui::Node& parent, const char* name);
    // An image that takes no touch, nine-sliced when asked.
    static ui::Image& AddImage(ui::Node& node, std::string_view sprite, glm::vec4 colour = glm::vec4(1.0f),
                               bool sliced = false);
    static ui::Text& AddText(ui::Node& node, int fontSize, ui::Text::Anchor alignment = ui::Text::Anchor::MiddleCenter);
    // A centred text with its words and colour, which takes no touch.
    static ui::Text& AddLabel(ui::Node& node, int fontSize, std::string text = {}, glm::vec4 colour = glm::vec4(1.0f));
    // A button drawn by the sprite, with a centred caption when the caption is not empty.
    static ui::Button& AddButton(ui::Node& node, std::string_view sprite, std::string_view caption = {},
                                 int fontSize = 44);
    // A button whose picture (nine-sliced unless told otherwise) takes the touches and shows its
    // pressed and disabled states.
    static ui::Button& AddPictureButton(ui::Node& node, std::string_view sprite, bool sliced = true);

    // Shown at the parent's origin, hidden far out of view; the object stays active either way.
    static void SetShownByMoving(ui::Node* node, bool shown);
    static bool IsShownByMoving(const ui::Node* node);
};

}  // namespace game
