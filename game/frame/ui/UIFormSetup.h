#pragma once
#include <array>
#include <string_view>

namespace fw {
class UIComponent;
}

namespace game {

// The game's configuration of the UI component: the group helper, the UI groups that the UI-form
// table names with their depths (a deeper group draws above), and the form classes of the frame.
// Other subsystems register their own forms through UIExtension::RegisterUIForm.
class UIFormSetup {
public:
    struct GroupConfig {
        std::string_view Name;
        int Depth;
    };

    static constexpr std::array<GroupConfig, 7> UI_GROUPS{{
        {"Default", 0},
        {"Popup", 1},
        {"Top", 2},
        {"Guide", 3},
        {"Banner", 4},
        {"Tip", 5},
        {"Debug", 6},
    }};

    UIFormSetup() = delete;

    static void Configure(fw::UIComponent& uiComponent);
};

}  // namespace game
