/*
 * Draws one part tab in its two looks. The selection hooks both end in Show, which changes icon,
 * name colour and name background together, so the looks can't mix. SetSprites only stores the
 * names: a tab already on screen keeps its picture until the next hook runs.
 */
#include "game/ui/menu/UIRefitPartItem.h"

#include "game/core/GameManager.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/ui/menu/GunPartKindName.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/menu/NodeVisibility.h"
#include "platform/ui/CloneMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

void UIRefitPartItem::SetTabWidgets(const TabWidgets& widgets)
{
    m_TabIcon = widgets.TabIcon;
    m_NewMark = widgets.NewMark;
    m_NameBackground = widgets.NameBackground;
}

void UIRefitPartItem::OnCloned(const ui::CloneMap& map)
{
    // The copied references still point at the template's widgets; without the remapping,
    // selecting a clone would repaint the template. PartInfo is cleared so a clone never carries
    // the template's part.
    UIShopItem::OnCloned(map);
    m_TabIcon = map.Remap(m_TabIcon);
    m_NewMark = map.Remap(m_NewMark);
    m_NameBackground = map.Remap(m_NameBackground);
    PartInfo = nullptr;
}

void UIRefitPartItem::SetSprites(std::string normal, std::string selected)
{
    m_NormalSprite = std::move(normal);
    m_SelectedSprite = std::move(selected);
}

void UIRefitPartItem::SetNotice(bool show) { NodeVisibility::SetActive(m_NewMark.Get(), show); }

void UIRefitPartItem::Show(const std::string& sprite, const glm::vec4& nameColour, bool nameBackground)
{
    if (ui::Image* icon = m_TabIcon.Get()) {
        icon->SetSpriteName(sprite);
        // Follows the sprite change because the size is taken from the sprite now set; the two
        // pictures may differ in size.
        icon->SetNativeSize();
    }
    if (ui::Text* name = NameText()) name->SetColor(nameColour);
    NodeVisibility::SetActive(m_NameBackground.Get(), nameBackground);
}

void UIRefitPartItem::OnUnselected()
{
    UIShopItem::OnUnselected();
    Show(m_NormalSprite, NormalNameColour, false);
}

void UIRefitPartItem::OnSelected(ui::Node* selectionMarker)
{
    UIShopItem::OnSelected(selectionMarker);
    Show(m_SelectedSprite, SelectedNameColour, true);
}

void UIRefitPartItem::OnClickItem()
{
    UIShopItem::OnClickItem();
    if (fw::SoundComponent* sound = GameManager::Sound()) {
        SoundExtension::PlayUISound(*sound, UISoundId::ui_popupView);
    }
    // The item's id is the part kind as a number, so it casts straight back.
    AnalyticsEvents::Instance().SeletGunPart("refit_tab", GunPartKindName(static_cast<GunPartKind>(Id())));
}

}  // namespace game
