/*
 * Dresses a shop cell as a gun cell, with a name plate that follows the text width, an icon, and a
 * looping pulse while the cell is selected. SetGun binds the cell again for another gun and stops
 * the pulse left from the previous one. The pulse runs under the m_RectWhole node as its tween
 * target, and StopPulse and OnDestroy use that same target to end it.
 */
#include "game/ui/menu/UIMainGunItem.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/data/tables/UISoundId.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/UIExtension.h"
#include "game/services/AnalyticsEvents.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CloneMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace game {

void UIMainGunItem::SetGunWidgets(ui::Image* nameBg, ui::Node* rectWhole, ui::RawImage* icon)
{
    m_NameBg = nameBg;
    m_RectWhole = rectWhole;
    m_Icon = icon;
}

void UIMainGunItem::OnCloned(const ui::CloneMap& map)
{
    UIShopItem::OnCloned(map);
    // The copied fields still refer to the source cell's widgets; remapping points them at the
    // clone's own, so a clone does not resize or pulse its template.
    m_NameBg = map.Remap(m_NameBg);
    m_RectWhole = map.Remap(m_RectWhole);
    m_Icon = map.Remap(m_Icon);
}

void UIMainGunItem::OnDestroy()
{
    UIShopItem::OnDestroy();
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (tweens != nullptr && m_RectWhole) tweens->KillTarget(m_RectWhole.Get());
}

void UIMainGunItem::SetGun(int gunId, const std::string& name)
{
    StopPulse();
    Bind(gunId, name, UnlockType::Gun, {});
    ui::Text* text = NameText();
    if (text == nullptr) return;
    const float width = UIExtension::GetTextPreferredWidth(*text);
    text->Transform().SetSizeDelta({width, text->Transform().SizeDelta().y});
    if (ui::Image* back = m_NameBg.Get()) {
        // A text 60 wide gives a plate of 176, 200 gives 300, and 400 is held at 450. Only the
        // plate is clamped, not the text.
        const float plate = std::clamp(width + NAME_PADDING, NAME_MIN_WIDTH, NAME_MAX_WIDTH);
        back->Transform().SetSizeDelta({plate, back->Transform().SizeDelta().y});
    }
}

void UIMainGunItem::SetIcon(const std::string* picture)
{
    ui::RawImage* icon = m_Icon.Get();
    if (icon == nullptr) return;
    icon->SetEnabled(picture != nullptr);
    if (picture != nullptr) icon->SetTexture(*picture);
}

void UIMainGunItem::StopPulse()
{
    ui::Node* whole = m_RectWhole.Get();
    if (whole == nullptr) return;
    if (tween::TweenManager* tweens = tween::TweenManager::Current()) tweens->KillTarget(whole);
    whole->Transform().SetLocalScale(1.0f);
}

void UIMainGunItem::OnSelected(ui::Node* selectionMarker)
{
    UIShopItem::OnSelected(selectionMarker);
    // Selecting a cell again must not stack a second endless pulse, and the new one has to start
    // from scale 1.
    StopPulse();
    if (ui::Image* back = m_NameBg.Get()) back->SetEnabled(true);
    ui::Node* whole = m_RectWhole.Get();
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (whole == nullptr || tweens == nullptr) return;
    const ui::WeakRef<ui::Node> ref(whole);
    // The tween swings between 1 and PULSE_SCALE until killed. It reaches the node through a weak
    // reference, and SetTarget is what lets StopPulse find it.
    tweens
        ->ToVec3([ref] { return ref ? ref->Transform().LocalScale() : glm::vec3(1.0f); },
                 [ref](glm::vec3 s) {
                     if (ui::Node* n = ref.Get()) n->Transform().SetLocalScale(s);
                 },
                 glm::vec3(PULSE_SCALE), PULSE_TIME)
        .SetLoops(-1, tween::LoopType::Yoyo)
        .SetUnscaled()
        .SetTarget(whole);
}

void UIMainGunItem::OnUnselected()
{
    UIShopItem::OnUnselected();
    StopPulse();
    if (ui::Image* back = m_NameBg.Get()) back->SetEnabled(false);
}

void UIMainGunItem::OnClickItem()
{
    UIShopItem::OnClickItem();
    if (fw::SoundComponent* sound = GameManager::Sound())
        SoundExtension::PlayUISound(*sound, IsLocked() ? UISoundId::ui_notenough : UISoundId::tab);
    AnalyticsEvents::Instance().CutGun(CUT_GUN_PLACE, Id());
}

}  // namespace game
