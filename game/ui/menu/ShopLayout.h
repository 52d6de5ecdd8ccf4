#pragma once
// Building blocks of the menu forms' layouts, made in code for the 1080 x 1920 reference screen:
// rectangles, pictures, labels, buttons and horizontal recycling lists.
#include <string_view>

#include <glm/glm.hpp>

namespace ui {
class Button;
class Image;
class Node;
class Text;
}  // namespace ui

namespace game {

class LoopScrollList;
class UIChildInterpose;

class ShopLayout {
public:
    static constexpr glm::vec2 CENTRE{0.5f, 0.5f};
    static constexpr glm::vec2 TOP{0.5f, 1.0f};
    static constexpr glm::vec2 BOTTOM{0.5f, 0.0f};
    static constexpr glm::vec2 TOP_LEFT{0.0f, 1.0f};
    static constexpr glm::vec2 TOP_RIGHT{1.0f, 1.0f};
    static constexpr glm::vec2 BOTTOM_LEFT{0.0f, 0.0f};
    static constexpr glm::vec2 BOTTOM_RIGHT{1.0f, 0.0f};

    ShopLayout() = delete;

    // A child anchored at one point of its parent, of that size, at that offset.
    static ui::Node& Add(ui::Node& parent, std::string_view name, glm::vec2 anchor, glm::vec2 size,
                         glm::vec2 position = {0.0f, 0.0f});
    static ui::Node& AddStretched(ui::Node& parent, std::string_view name);
    // A picture that lets touches through.
    static ui::Image& AddImage(ui::Node& node, std::string_view sprite, glm::vec4 colour = glm::vec4(1.0f));
    static ui::Text& AddText(ui::Node& node, int fontSize, glm::vec4 colour = glm::vec4(1.0f));
    // A button on a picture, with an optional centred label.
    static ui::Button& AddButton(ui::Node& parent, std::string_view name, std::string_view sprite, glm::vec2 anchor,
                                 glm::vec2 size, glm::vec2 position, ui::Text** label = nullptr, int fontSize = 40);
    // A horizontal scroll view with a recycling list and its pager; its content is "Content" and
    // items are laid out from its top-left corner.
    struct List {
        ui::Node* View = nullptr;
        ui::Node* Content = nullptr;
        LoopScrollList* Loop = nullptr;
        UIChildInterpose* Pager = nullptr;
    };
    static List AddHorizontalList(ui::Node& parent, std::string_view name, glm::vec2 anchor, glm::vec2 size,
                                  glm::vec2 position);
};

}  // namespace game
