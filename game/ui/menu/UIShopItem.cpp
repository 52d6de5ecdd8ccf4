/*
 * Binds a list cell to its item, draws the cell's state and passes its taps on. The owner calls
 * Bind to hand over the item and SetState to draw it; SetState goes on to OnSelected or
 * OnUnselected, which move the icon through TweenIconY. The tweens are registered on the icon
 * holder, so a new state or the cell's end can stop them by that target.
 */
#include "game/ui/menu/UIShopItem.h"

#include <string>
#include <utility>

#include "game/core/GameManager.h"
#include "game/events/ItemUnlockEventArgs.h"
#include "game/frame/ui/UIExtension.h"
#include "game/ui/menu/NodeVisibility.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CloneMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

void UIShopItem::SetWidgets(const Widgets& widgets)
{
    m_NameText = widgets.NameText;
    m_SelectedFrame = widgets.SelectedFrame;
    m_LockMark = widgets.LockMark;
    m_SelectButton = widgets.SelectButton;
    m_IconHolder = widgets.IconHolder;
    m_InUseBadge = widgets.InUseBadge;
    m_InUseBadgeImage = widgets.InUseBadgeImage;
}

// A copied cell starts out with references to the template's widgets, and each is swapped here for
// its counterpart in the copy. A new widget needs a line both here and in SetWidgets.
void UIShopItem::OnCloned(const ui::CloneMap& map)
{
    m_NameText = map.Remap(m_NameText);
    m_SelectedFrame = map.Remap(m_SelectedFrame);
    m_LockMark = map.Remap(m_LockMark);
    m_SelectButton = map.Remap(m_SelectButton);
    m_IconHolder = map.Remap(m_IconHolder);
    m_InUseBadge = map.Remap(m_InUseBadge);
    m_InUseBadgeImage = map.Remap(m_InUseBadgeImage);
}

void UIShopItem::OnDestroy() { KillIconTweens(); }

void UIShopItem::Bind(int id, const std::string& name, UnlockType kind, std::function<void()> selectAction)
{
    m_Id = id;
    if (ui::Text* text = m_NameText.Get()) text->SetText(name);
    m_Kind = kind;
    if (ui::Button* button = m_SelectButton.Get()) {
        button->OnClick().RemoveAllListeners();
        UIExtension::AddClickListenerSilent(*button, [this] { OnClickItem(); });
    }
    GetNode().SetName(std::to_string(id));
    m_SelectAction = std::move(selectAction);
}

void UIShopItem::SetState(bool selected, bool inUse, bool locked, ui::Node* selectionMarker)
{
    m_IsSelected = selected;
    m_IsLocked = locked;
    // Stopped before the new state is drawn: OnUnselected starts no tween for an icon still at 0,
    // so a lift that had just begun would otherwise carry an unselected icon up to 10.
    KillIconTweens();
    NodeVisibility::SetActive(m_SelectedFrame.Get(), selected);
    if (selected) {
        OnSelected(selectionMarker);
    } else {
        OnUnselected();
    }
    NodeVisibility::SetActive(m_InUseBadge.Get(), inUse);
    NodeVisibility::SetActive(m_LockMark.Get(), locked);
}

void UIShopItem::OnSelected(ui::Node* selectionMarker)
{
    // The marker is moved over from wherever it hung before. The reset follows the new parent
    // because local values are relative to it.
    if (selectionMarker != nullptr) {
        if (ui::Node* frame = m_SelectedFrame.Get()) selectionMarker->SetParent(*frame);
        NodeVisibility::ResetLocal(*selectionMarker);
    }
    TweenIconY(SELECTED_ICON_Y);
    NodeVisibility::SetActive(selectionMarker, true);
}

void UIShopItem::OnUnselected()
{
    // A lift stopped halfway, say at 4, comes down from there; an icon resting at 0 gets no tween.
    const ui::Node* icon = m_IconHolder.Get();
    if (icon != nullptr && icon->Transform().AnchoredPosition().y != 0.0f) TweenIconY(0.0f);
}

void UIShopItem::OnClickItem()
{
    if (fw::EventComponent* events = GameManager::Event())
        events->Fire(this, ItemUnlockEventArgs::Create(m_Id, m_Kind, false));
    UIExtension::InvokeSafe(m_SelectAction);
}

void UIShopItem::KillIconTweens()
{
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (tweens != nullptr && m_IconHolder) tweens->KillTarget(m_IconHolder.Get());
}

void UIShopItem::TweenIconY(float y)
{
    tween::TweenManager* tweens = tween::TweenManager::Current();
    ui::Node* icon = m_IconHolder.Get();
    if (icon == nullptr) return;
    // The lift is measured from the holder's place under its anchor: the list moves its cells'
    // pivots, which shifts what a local position means.
    if (tweens == nullptr) {
        // Without a tween manager the icon jumps straight to its height and keeps its x.
        glm::vec2 p = icon->Transform().AnchoredPosition();
        p.y = y;
        icon->Transform().SetAnchoredPosition(p);
        return;
    }
    tweens->KillTarget(icon);
    // The tween may outlast the node: the getter then gives 0 and the setter does nothing.
    const ui::WeakRef<ui::Node> ref(icon);
    tweens
        ->ToFloat([ref] { return ref ? ref->Transform().AnchoredPosition().y : 0.0f; },
                  [ref](float v) {
                      if (ui::Node* n = ref.Get()) {
                          glm::vec2 p = n->Transform().AnchoredPosition();
                          p.y = v;
                          n->Transform().SetAnchoredPosition(p);
                      }
                  },
                  y, LIFT_TIME)
        .SetUnscaled()
        .SetTarget(icon);
}

}  // namespace game
