#pragma once
#include <string_view>

namespace ui {
class Node;
}

namespace game {

class UIGunInfoShow;

// The attribute panel as the gun menus lay it out: the gun's name, rate of fire and firing mode
// over `rows` attribute rows of a name, a value, a difference and two bars.
class AttrPanelLayout {
public:
    AttrPanelLayout() = delete;

    static UIGunInfoShow& Add(ui::Node& parent, std::string_view name, int rows);
};

}  // namespace game
