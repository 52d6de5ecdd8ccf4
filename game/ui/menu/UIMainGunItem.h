#pragma once
#include <memory>
#include <string>

#include "game/ui/menu/UIShopItem.h"

namespace ui {
class Image;
class RawImage;
}  // namespace ui

namespace game {

// A gun of the main menu's carousel (and a hero of the hero shop): the cell with the gun's picture,
// a name plate sized to the name, and a slow pulse while selected. A tap plays the locked or the
// tab sound and is reported.
class UIMainGunItem : public UIShopItem {
public:
    static constexpr float NAME_PADDING = 100.0f;
    static constexpr float NAME_MIN_WIDTH = 176.0f;
    static constexpr float NAME_MAX_WIDTH = 450.0f;
    static constexpr float PULSE_SCALE = 1.02f;
    static constexpr float PULSE_TIME = 0.4f;
    static constexpr std::string_view CUT_GUN_PLACE = "main_gun_list";

    void SetGunWidgets(ui::Image* nameBg, ui::Node* rectWhole, ui::RawImage* icon);
    ui::Image* NameBg() const { return m_NameBg.Get(); }
    ui::Node* RectWhole() const { return m_RectWhole.Get(); }
    ui::RawImage* Icon() const { return m_Icon.Get(); }

    void SetGun(int gunId, const std::string& name);
    // The gun's picture; none disables the icon.
    void SetIcon(const std::string* picture);
    void StopPulse();

    std::unique_ptr<ui::Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnSelected(ui::Node* selectionMarker) override;
    void OnUnselected() override;
    void OnClickItem() override;
    void OnCloned(const ui::CloneMap& map) override;
    void OnDestroy() override;

private:
    ui::WeakRef<ui::Image> m_NameBg;
    ui::WeakRef<ui::Node> m_RectWhole;
    ui::WeakRef<ui::RawImage> m_Icon;
};

}  // namespace game
