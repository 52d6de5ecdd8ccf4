/*
 * Draws one component cell, swapping its content for a lock and keeping its new-item mark in step
 * with the component. The widgets are handed over once, on the cell that serves as the template,
 * and OnCloned points each copy at its own nodes. ComInfo is not owned here and must be assigned
 * before a cleared mark can be recorded as seen.
 */
#include "game/ui/menu/UIRefitComItem.h"

#include "game/core/GameManager.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/models/ComponentInfo.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/menu/NodeVisibility.h"
#include "platform/ui/CloneMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/RawImage.h"

namespace game {

void UIRefitComItem::SetComWidgets(const ComWidgets& widgets)
{
    m_Picture = widgets.Picture;
    m_LockIcon = widgets.LockIcon;
    m_Background = widgets.Background;
    m_Grade = widgets.Grade;
    m_NormalContent = widgets.NormalContent;
    m_NewMark = widgets.NewMark;
}

void UIRefitComItem::OnCloned(const ui::CloneMap& map)
{
    UIShopItem::OnCloned(map);
    // Without the remap a copy would go on drawing into the widgets of the cell it was cloned
    // from.
    m_Picture = map.Remap(m_Picture);
    m_LockIcon = map.Remap(m_LockIcon);
    m_Background = map.Remap(m_Background);
    m_Grade = map.Remap(m_Grade);
    m_NormalContent = map.Remap(m_NormalContent);
    m_NewMark = map.Remap(m_NewMark);
    // A copy starts without a component, and whoever fills the cell assigns one.
    ComInfo = nullptr;
}

void UIRefitComItem::SetIcon(const std::string* picture, bool locked, const std::string& background,
                             const std::string& grade)
{
    if (ui::Image* bg = m_Background.Get()) bg->SetSpriteName(background);
    // A locked cell skips the picture and the grade because both sit in the content hidden below,
    // but its background is still set.
    if (!locked) {
        if (ui::RawImage* image = m_Picture.Get()) {
            image->SetEnabled(picture != nullptr);
            if (picture != nullptr) image->SetTexture(*picture);
        }
        if (ui::Image* image = m_Grade.Get()) image->SetSpriteName(grade);
    }
    NodeVisibility::SetActive(m_NormalContent.Get(), !locked);
    NodeVisibility::SetActive(m_LockIcon.Get(), locked);
}

void UIRefitComItem::SetNotice(bool mark)
{
    // This changes the component itself and not just the cell. A mark that is on but hidden by the
    // selection is not recorded as seen.
    if (!mark && ComInfo != nullptr) ComInfo->MarkRedDotSeen();
    NodeVisibility::SetActive(m_NewMark.Get(), mark && !IsSelected());
}

void UIRefitComItem::OnClickItem()
{
    UIShopItem::OnClickItem();
    if (fw::SoundComponent* sound = GameManager::Sound()) SoundExtension::PlayUISound(*sound, UISoundId::tab);
    AnalyticsEvents::Instance().CutComponent(Id());
}

}  // namespace game
