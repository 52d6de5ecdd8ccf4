#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Component.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Text;
}

namespace game {

class ComponentInfo;
class GunBuildInfo;
class GunData;
class HeroInfo;
class UIAttrItem;

// The attribute panel beside a gun, a part or a hero in the menus: the gun's name, rate of fire
// and firing mode, and one row per attribute. Each row places the offered value and the one it is
// compared with (the equipped gun, the hero in use) on a scale from the lowest to the highest value
// any item of the same kind reaches. Row i shows the i-th attribute; surplus rows are hidden and
// attributes beyond the last row are not shown. The panel only displays.
class UIGunInfoShow : public ui::Component {
public:
    struct Widgets {
        ui::Text* GunName = nullptr;
        ui::Text* RateLabel = nullptr;
        ui::Text* RateValue = nullptr;
        ui::Text* ModeLabel = nullptr;
        ui::Text* ModeValue = nullptr;
        std::vector<UIAttrItem*> Rows;
    };
    void SetWidgets(const Widgets& widgets);
    std::size_t RowCount() const { return m_Rows.size(); }
    UIAttrItem* Row(std::size_t index) const;
    ui::Text* GunName() const { return m_GunName.Get(); }
    ui::Text* RateValue() const { return m_RateValue.Get(); }
    ui::Text* ModeValue() const { return m_ModeValue.Get(); }

    void ClearAttrItems();
    void ShowGunInfo(const GunBuildInfo& build, float duration);
    void ShowNameAndFireInfo(const GunData& gun);
    // The gun bars of the build's gun (its parts are not read: the gun's previewed parts count).
    void ShowAttrBars(const GunBuildInfo& build, float duration);
    void ShowGunDataAttrBars(const GunData& gun, float duration);
    // One line per attribute of the part, compared with itself.
    void ShowComponentAttrs(const ComponentInfo& component, float duration);
    // Compared with the hero in use, or with itself when none is.
    void ShowHeroInfo(const HeroInfo& hero, float duration);

    // Fills run from 0.1 (worst) to 0.9 (best) inside the range and are not clamped outside it; an
    // empty range fills both at 0.1 in the loss colour. The difference keeps its sign.
    static void SetBar(UIAttrItem& row, float max, float min, float value, float compare, const std::string& name,
                       const std::string& valueText, bool higherIsBetter, float duration);

    // Whole shots a minute for a shot interval, none when the interval gives no sound number.
    static std::optional<int> ShotsPerMinute(float shootIntervalTime);

    std::unique_ptr<ui::Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnCloned(const ui::CloneMap& map) override;

private:
    // Row i shown exactly when i is below the count.
    void ShowRows(std::size_t count);

    ui::WeakRef<ui::Text> m_GunName;
    ui::WeakRef<ui::Text> m_RateLabel;
    ui::WeakRef<ui::Text> m_RateValue;
    ui::WeakRef<ui::Text> m_ModeLabel;
    ui::WeakRef<ui::Text> m_ModeValue;
    std::vector<ui::WeakRef<UIAttrItem>> m_Rows;
};

}  // namespace game
