#pragma once
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/data/progress/CostType.h"
#include "game/data/progress/OwnershipState.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Node;
}

namespace game {

// One look of the gun state button: the state and cost type it is for, its background, the
// objects it shows and hides, and the colours (text, outline, shadow), sizes and place of its
// two labels.
struct GunStateBtnStyle {
    using Colours = std::array<glm::vec4, 3>;

    std::string Name;
    OwnershipState BtnState = OwnershipState::Default;
    game::CostType CostType = game::CostType::None;
    std::string BtnDefaultSpr;
    std::vector<ui::WeakRef<ui::Node>> obj_show;
    std::vector<ui::WeakRef<ui::Node>> obj_hide;
    Colours TopTxtColor{glm::vec4(1.0f), glm::vec4(1.0f), glm::vec4(1.0f)};
    int TopTxtFontSize = 10;
    Colours BottomTxtColor{glm::vec4(1.0f), glm::vec4(1.0f), glm::vec4(1.0f)};
    int BottomTxtFontSize = 30;
    float BotTxtPosX = 0.0f;

    // Shows every object of obj_show and hides every one of obj_hide; gone ones are skipped.
    void Apply() const;
};

}  // namespace game
