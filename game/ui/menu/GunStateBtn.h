#pragma once
// The refit form's one action button: for the selected component (or, configured so, a gun) it
// shows what the player owns and what the next step costs, and takes that step when pressed:
// locked until a level (no action), not owned (unlock by rewarded video or buy for coins), owned
// and not fitted (fit it), fitted (no action). Its look for each case is an entry of its style
// table, so the one button becomes a lock, an ad button, a coin button or an equip button.
//
// Every Refresh rebuilds texts, colours, style and the click listener; the owner refreshes it
// whenever the item's state may have changed.
#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/data/progress/UnlockType.h"
#include "game/data/tables/UISoundId.h"
#include "game/models/GunPartKind.h"
#include "game/ui/menu/GunStateBtnStyle.h"
#include "platform/ui/Component.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Button;
class Graphic;
class Image;
class Text;
}  // namespace ui

namespace game {

class MainUIController;
class UnlockInfo;

class GunStateBtn : public ui::Component {
public:
    // The bottom label's colours while the cost is above the balance: text, outline, shadow.
    static constexpr GunStateBtnStyle::Colours NOT_ENOUGH_COLOURS{
        glm::vec4(224.0f / 255.0f, 37.0f / 255.0f, 39.0f / 255.0f, 1.0f),
        glm::vec4(231.0f / 255.0f, 231.0f / 255.0f, 231.0f / 255.0f, 1.0f), glm::vec4(1.0f, 1.0f, 1.0f, 0.11f)};

    struct Widgets {
        ui::Button* btn = nullptr;
        ui::Text* txt_top = nullptr;         // optional
        ui::Text* txt_bottom = nullptr;      // optional
        ui::Graphic* outline_top = nullptr;  // optional text effects
        ui::Graphic* outline_bottom = nullptr;
        ui::Graphic* shadow_top = nullptr;
        ui::Graphic* shadow_bottom = nullptr;
        ui::Image* img_Bg = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    UnlockType InstrumenType = UnlockType::Component;
    std::vector<GunStateBtnStyle> m_ShowGunStateBtn;
    // Run after a component has been fitted.
    std::function<void()> RefreshItemAction;

    // The menu navigator the forms opened from here are opened through.
    void SetOwner(MainUIController* owner) { m_Owner = owner; }
    // For Component the user data is [gun id (int), part kind (GunPartKind)]; Gun needs none.
    void Refresh(int itemId, const std::any& userData);

    int ItemId() const { return m_ItemId; }
    GunPartKind PartKind() const { return m_PartKind; }
    // The style of the last refresh; none before the first or with an empty table.
    const GunStateBtnStyle* CurrentStyle() const { return m_CurrentStyle; }
    UISoundId ClickSound() const { return m_ClickSound; }
    bool HasClickAction() const { return static_cast<bool>(m_ClickAction); }
    ui::Button* Button() const { return m_Btn.Get(); }
    ui::Text* TopText() const { return m_TxtTop.Get(); }
    ui::Text* BottomText() const { return m_TxtBottom.Get(); }

    // The first entry matching both, else the first entry; none with an empty table.
    const GunStateBtnStyle* FindStyle(OwnershipState state, CostType costType) const;

protected:
    void OnDestroy() override;

private:
    using Action = std::function<void()>;

    void RefreshComponent(int gunId);
    void RefreshGun();
    void ApplyState(const UnlockInfo* info, OwnershipState state, Action ad, Action coin, Action equip);
    void ApplyTexts(const std::string& top, const std::string& bottom, const GunStateBtnStyle::Colours& colours);
    void BindClick(UISoundId sound, Action action);

    // A rewarded video for the item: its result counts once, for the item it was asked for.
    void ShowRewardedAd(std::string_view scene, std::function<void(bool)> onResult);
    void BuyComponentWithCoins(int gunId, int componentId, GunPartKind kind, float cost);
    void CompleteComponentUnlock(int gunId, int componentId, GunPartKind kind);
    void EquipComponent(int gunId, int componentId, GunPartKind kind);
    void BuyGunWithCoins(int gunId, float cost);
    void CompleteGunUnlock(int gunId);
    void EquipGun(int gunId);
    // Not enough coins: the part offer when a purchase shop exists, else the coin form.
    void OpenCoinOffer(int componentId, bool forComponent);

    ui::WeakRef<ui::Button> m_Btn;
    ui::WeakRef<ui::Text> m_TxtTop;
    ui::WeakRef<ui::Text> m_TxtBottom;
    ui::WeakRef<ui::Graphic> m_OutlineTop;
    ui::WeakRef<ui::Graphic> m_OutlineBottom;
    ui::WeakRef<ui::Graphic> m_ShadowTop;
    ui::WeakRef<ui::Graphic> m_ShadowBottom;
    ui::WeakRef<ui::Image> m_ImgBg;

    int m_ItemId = -1;
    GunPartKind m_PartKind = GunPartKind::Default;
    MainUIController* m_Owner = nullptr;
    const GunStateBtnStyle* m_CurrentStyle = nullptr;
    UISoundId m_ClickSound = UISoundId::ui_button;
    Action m_ClickAction;
    // Ad results check it, so none reaches a button that is gone.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace game
