#pragma once
// The main menu's and the small pop-ups' way of calling the shop's building blocks: one call makes
// a node and what it shows, centred on an anchor point of its parent. Pictures take touches, as
// authored pictures do; labels let them through.
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "game/ui/menu/ShopLayout.h"

namespace ui {
class Button;
class Image;
class Node;
class Text;
}  // namespace ui

namespace game {

class MenuLayout {
public:
    static constexpr glm::vec2 CENTRE = ShopLayout::CENTRE;
    static constexpr glm::vec4 WHITE{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr int FONT_SIZE = 40;

    MenuLayout() = delete;

    // A child at `position` from its parent's anchor point.
    static ui::Node& Add(ui::Node& parent, std::string_view name, glm::vec2 size, glm::vec2 position = {},
                         glm::vec2 anchor = CENTRE)
    {
        return ShopLayout::Add(parent, name, anchor, size, position);
    }
    // A child covering its parent.
    static ui::Node& Stretch(ui::Node& parent, std::string_view name) { return ShopLayout::AddStretched(parent, name); }
    static ui::Image& AddImage(ui::Node& parent, std::string_view name, std::string_view sprite, glm::vec2 size,
                               glm::vec2 position = {}, glm::vec2 anchor = CENTRE);
    static ui::Text& AddText(ui::Node& parent, std::string_view name, const std::string& text, glm::vec2 size,
                             glm::vec2 position = {}, int fontSize = FONT_SIZE, glm::vec4 colour = WHITE);
    // A picture that takes the touch, with an optional caption over it.
    static ui::Button& AddButton(ui::Node& parent, std::string_view name, std::string_view sprite, glm::vec2 size,
                                 glm::vec2 position = {}, const std::string& caption = {}, int fontSize = FONT_SIZE);
};

}  // namespace game
