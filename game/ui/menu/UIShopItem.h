#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/data/progress/UnlockType.h"
#include "platform/ui/Component.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Button;
class Image;
class Node;
class Text;
}  // namespace ui

namespace game {

// The selectable cell of the menus' scrolling lists: one gun, hero, part tab or component. It shows
// the item's name, lifts its icon while selected and takes over the list's selection marker, shows
// an in-use badge and a lock mark, and a tap announces the item with ItemUnlockEventArgs (id, kind,
// false) before its owner's action runs. The cell never changes game data: the owner handles the
// event and decides.
//
// Cells are copies of a template that a recycling list rebinds: every Bind drops the previous
// click listener, so a reused cell always reports the item it shows now.
class UIShopItem : public ui::Component {
public:
    // Local y of the icon holder while selected, and the lift's seconds (real time).
    static constexpr float SELECTED_ICON_Y = 10.0f;
    static constexpr float LIFT_TIME = 0.5f;

    // The widgets of the cell; those marked optional may be null.
    struct Widgets {
        ui::Text* NameText = nullptr;       // optional
        ui::Node* SelectedFrame = nullptr;  // the marker goes under it
        ui::Node* LockMark = nullptr;       // optional
        ui::Button* SelectButton = nullptr;
        ui::Node* IconHolder = nullptr;
        ui::Node* InUseBadge = nullptr;        // optional
        ui::Image* InUseBadgeImage = nullptr;  // its sprite is the hero panel's to choose
    };
    void SetWidgets(const Widgets& widgets);

    int Id() const { return m_Id; }
    UnlockType Kind() const { return m_Kind; }
    bool IsSelected() const { return m_IsSelected; }
    bool IsLocked() const { return m_IsLocked; }
    ui::Node* SelectedFrame() const { return m_SelectedFrame.Get(); }
    ui::Node* LockMark() const { return m_LockMark.Get(); }
    ui::Node* IconHolder() const { return m_IconHolder.Get(); }
    ui::Node* InUseBadge() const { return m_InUseBadge.Get(); }
    ui::Image* InUseBadgeImage() const { return m_InUseBadgeImage.Get(); }
    ui::Button* SelectButton() const { return m_SelectButton.Get(); }
    ui::Text* NameText() const { return m_NameText.Get(); }

    // Takes the item: id, name and kind, the cell's node named by the id, one silent click listener
    // calling OnClickItem, and the owner's action run after each tap (may be empty).
    virtual void Bind(int id, const std::string& name, UnlockType kind, std::function<void()> selectAction);
    void SetState(bool selected, bool inUse, bool locked, ui::Node* selectionMarker);

    std::unique_ptr<ui::Component> Clone() const override { return CloneAs(*this); }

protected:
    virtual void OnUnselected();
    virtual void OnSelected(ui::Node* selectionMarker);
    virtual void OnClickItem();

    void OnCloned(const ui::CloneMap& map) override;
    void OnDestroy() override;

private:
    void KillIconTweens();
    void TweenIconY(float y);

    int m_Id = 0;
    UnlockType m_Kind = UnlockType::None;
    bool m_IsSelected = false;
    bool m_IsLocked = false;
    std::function<void()> m_SelectAction;

    ui::WeakRef<ui::Text> m_NameText;
    ui::WeakRef<ui::Node> m_SelectedFrame;
    ui::WeakRef<ui::Node> m_LockMark;
    ui::WeakRef<ui::Button> m_SelectButton;
    ui::WeakRef<ui::Node> m_IconHolder;
    ui::WeakRef<ui::Node> m_InUseBadge;
    ui::WeakRef<ui::Image> m_InUseBadgeImage;
};

}  // namespace game
