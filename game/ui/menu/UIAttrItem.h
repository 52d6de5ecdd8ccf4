#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/ui/Component.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace game {

// One row of the attribute panel: the attribute's name, its value text, a signed difference and two
// overlapping bars. The bars are images whose local x scale is the fill; the top bar is drawn over
// the bottom one, so the part of the bottom bar that sticks out shows the gap between the offered
// value and the compared one, in the gain or the loss colour.
class UIAttrItem : public ui::Component {
public:
    // Put before a positive difference.
    static constexpr std::string_view PLUS_PREFIX = "+";

    struct Widgets {
        ui::Image* Icon = nullptr;
        ui::Text* NameText = nullptr;
        ui::Text* ValueText = nullptr;
        ui::Text* DifferenceText = nullptr;
        ui::Image* TopBar = nullptr;
        ui::Image* BottomBar = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    glm::vec4 TopBarColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 PlusBarColor{0.172f, 0.686f, 0.243f, 1.0f};
    glm::vec4 MinusBarColor{1.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 PlusTextColor{0.172f, 0.686f, 0.243f, 1.0f};
    glm::vec4 MinusTextColor{1.0f, 0.0f, 0.0f, 1.0f};

    ui::Text* NameText() const { return m_NameText.Get(); }
    ui::Text* ValueText() const { return m_ValueText.Get(); }
    ui::Text* DifferenceText() const { return m_DifferenceText.Get(); }
    ui::Image* TopBar() const { return m_TopBar.Get(); }
    ui::Image* BottomBar() const { return m_BottomBar.Get(); }

    // With a duration the top bar moves over half of it and the bottom bar over all of it (real
    // time); 0 sets both at once. An empty icon sprite leaves the icon as it is.
    void ShowValues(const std::string& name, const std::string& iconSprite, const std::string& valueText,
                    float difference, float topFill, float bottomFill, bool gain, float duration);

    // The difference as the row shows it: empty for exactly 0, else 2 decimals, the plus prefix on
    // a positive one.
    static std::string DifferenceLabel(float difference);

    std::unique_ptr<ui::Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnCloned(const ui::CloneMap& map) override;
    void OnDestroy() override;

private:
    static void SetFill(ui::Image& bar, float fill, float duration);

    ui::WeakRef<ui::Image> m_Icon;
    ui::WeakRef<ui::Text> m_NameText;
    ui::WeakRef<ui::Text> m_ValueText;
    ui::WeakRef<ui::Text> m_DifferenceText;
    ui::WeakRef<ui::Image> m_TopBar;
    ui::WeakRef<ui::Image> m_BottomBar;
};

}  // namespace game
