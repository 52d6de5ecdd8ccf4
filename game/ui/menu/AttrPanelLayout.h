#pragma once
#include <string_view>

#include <glm/glm.hpp>

namespace ui {
class Node;
}

namespace game {

class UIGunInfoShow;

// The attribute panel as the menus lay it out: the gun's name, rate of fire and firing mode over
// `rows` attribute rows of a name, a value, a difference and two bars. Centred at `position` from
// its parent's middle.
class AttrPanelLayout {
public:
    struct Size {
        float Width;
        float HeaderHeight;
        float RowHeight;
        int NameFont;
        int LabelFont;
        int RowFont;
    };
    // Beside a gun or a hero, sharing the screen with it.
    static constexpr Size NARROW{460.0f, 170.0f, 80.0f, 40, 26, 24};
    // Under a gun shown on its own.
    static constexpr Size WIDE{900.0f, 230.0f, 86.0f, 52, 30, 30};

    AttrPanelLayout() = delete;

    static UIGunInfoShow& Add(ui::Node& parent, std::string_view name, int rows, const Size& size = NARROW,
                              glm::vec2 position = {0.0f, 0.0f});
};

}  // namespace game
