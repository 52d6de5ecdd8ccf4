#pragma once
// Building blocks of the menu forms' layouts, for the 1080 x 1920 reference screen: nodes centred
// on an anchor point of their parent, pictures by sprite name, labels and buttons.
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace ui {
class Button;
class Image;
class Node;
class Text;
}  // namespace ui

namespace game {

class UIGunInfoShow;

class MenuLayout {
public:
    static constexpr glm::vec2 CENTRE{0.5f, 0.5f};
    static constexpr glm::vec4 WHITE{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr int FONT_SIZE = 40;

    MenuLayout() = delete;

    // A child at `position` from its parent's anchor point.
    static ui::Node& Add(ui::Node& parent, std::string_view name, glm::vec2 size, glm::vec2 position = {},
                         glm::vec2 anchor = CENTRE);
    // A child covering its parent.
    static ui::Node& Stretch(ui::Node& parent, std::string_view name);
    static ui::Image& AddImage(ui::Node& parent, std::string_view name, std::string_view sprite, glm::vec2 size,
                               glm::vec2 position = {}, glm::vec2 anchor = CENTRE);
    // A label that lets touches through.
    static ui::Text& AddText(ui::Node& parent, std::string_view name, const std::string& text, glm::vec2 size,
                             glm::vec2 position = {}, int fontSize = FONT_SIZE, glm::vec4 colour = WHITE);
    // A picture that takes the touch, with an optional caption over it.
    static ui::Button& AddButton(ui::Node& parent, std::string_view name, std::string_view sprite, glm::vec2 size,
                                 glm::vec2 position = {}, const std::string& caption = {}, int fontSize = FONT_SIZE);
    // An attribute panel of `rows` rows named m_UiGunInfo: the gun's name, its rate of fire and
    // firing mode, then one row per attribute with its two bars.
    static UIGunInfoShow& AddGunInfoPanel(ui::Node& parent, glm::vec2 position, int rows = 5);
};

}  // namespace game
