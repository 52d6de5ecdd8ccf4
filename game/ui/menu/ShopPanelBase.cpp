/*
 * Runs a shop tab from set-up to hiding: SetWidgets stores the references, Init fetches the data
 * managers and wires the tab button, Show builds the list and subscribes, and Hide reverses the
 * tab state and the subscriptions. The list calls back into the virtual FillCell, and events end
 * in the virtual OnItemUnlock and RefreshPrice, so a derived tab supplies the content. The item
 * count, spacing and start index stay 0 unless the derived tab sets them, which has to happen
 * before Show.
 */
#include "game/ui/menu/ShopPanelBase.h"

#include "game/core/GameManager.h"
#include "game/data/progress/DataUnlock.h"
#include "game/events/CoinChangedEventArgs.h"
#include "game/events/ItemUnlockEventArgs.h"
#include "game/frame/widgets/LoopScrollList.h"
#include "game/frame/widgets/ToggleTypeButton.h"
#include "game/frame/widgets/UIChildInterpose.h"
#include "game/level/GunModelComponent.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/ui/menu/NodeVisibility.h"
#include "game/ui/menu/UIShopItem.h"
#include "platform/framework/localization/LocalizationComponent.h"
#include "game/ui/menu/UIGunInfoShow.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"

namespace game {

// Has to run before Init, which reads the template, the badge names and the tab button from here.
// The widgets are held weakly, so later uses check for null.
void ShopPanelBase::SetWidgets(const Widgets& widgets)
{
    m_List = widgets.List;
    m_Pager = widgets.Pager;
    m_Template = widgets.Template;
    m_TabButton = widgets.TabButton;
    m_SelectionMarker = widgets.SelectionMarker;
    m_DefaultBadge = widgets.DefaultBadge;
    m_RussianBadge = widgets.RussianBadge;
    m_AttrPanel = widgets.AttrPanel;
    // Cleared first, so a second call replaces the tab's nodes instead of adding to them.
    m_TabOnly.clear();
    for (ui::Node* node : widgets.TabOnly) m_TabOnly.emplace_back(node);
}

void ShopPanelBase::Init()
{
    // Changes the template itself, so it comes before BuildList hands that template to the list.
    ApplyPlayedBadge();
    m_DataPlayer = GetDataManager<DataPlayer>();
    m_DataUnlock = GetDataManager<DataUnlock>();
    m_Cells.clear();
    if (ToggleTypeButton* tab = m_TabButton.Get()) tab->SetClickListener([this] { OnTabClick(); });
}

void ShopPanelBase::ApplyPlayedBadge()
{
    const UIShopItem* cell = m_Template ? m_Template->GetComponent<UIShopItem>() : nullptr;
    ui::Image* badge = cell != nullptr ? cell->InUseBadgeImage() : nullptr;
    // Both badge names are needed; if either is empty the template keeps the sprite it has,
    // whatever the language.
    if (badge == nullptr || m_DefaultBadge.empty() || m_RussianBadge.empty()) return;
    const fw::LocalizationComponent* localization = GameManager::Localization();
    // Without a localization component the default badge is used.
    const bool russian = localization != nullptr && localization->GetLanguage() == fw::Language::Russian;
    badge->SetSpriteName(russian ? m_RussianBadge : m_DefaultBadge);
}

// Does not call the callback; an override that promises one to its caller has to invoke it.
void ShopPanelBase::Show(const std::function<void()>& /*onShown*/)
{
    if (GunModelComponent* models = GameManager::GunModel()) models->CloseGunShopView();
    SetTabSelected(true);
    BuildList();
    SubscribeEvents();
    m_Shown = true;
}

void ShopPanelBase::Hide(const std::function<void()>& /*callback*/)
{
    SetTabSelected(false);
    UnsubscribeEvents();
    m_Shown = false;
}

void ShopPanelBase::SetTabSelected(bool on)
{
    if (ToggleTypeButton* tab = m_TabButton.Get()) tab->SetSelected(on);
    for (const auto& node : m_TabOnly) NodeVisibility::SetActive(node.Get(), on);
}

void ShopPanelBase::BuildList()
{
    if (LoopScrollList* list = m_List.Get(); list != nullptr && m_Template) {
        list->Init(
            m_Count, *m_Template.Get(), [this](ui::Node& cell, int index) { FillCell(cell, index); }, m_Spacing,
            m_StartIndex, 0.0f);
    }
    // The pager gets the same count as the list, so pages and items match one to one.
    if (UIChildInterpose* pager = m_Pager.Get()) pager->SetPageCount(m_Count);
}

void ShopPanelBase::SubscribeEvents()
{
    fw::EventComponent* events = GameManager::Event();
    if (events == nullptr) return;
    // Drops subscriptions from an earlier Show first; otherwise a second Show without Hide would
    // run each handler twice.
    UnsubscribeEvents();
    m_ItemUnlockSubscription =
        events->Subscribe<ItemUnlockEventArgs>([this](const void*, const ItemUnlockEventArgs& e) { OnItemUnlock(e); });
    m_CoinChangedSubscription =
        events->Subscribe<CoinChangedEventArgs>([this](const void*, const CoinChangedEventArgs&) { OnCoinChanged(); });
}

void ShopPanelBase::UnsubscribeEvents()
{
    fw::EventComponent* events = GameManager::Event();
    if (events == nullptr) return;
    if (m_ItemUnlockSubscription.IsValid()) events->Unsubscribe(m_ItemUnlockSubscription);
    if (m_CoinChangedSubscription.IsValid()) events->Unsubscribe(m_CoinChangedSubscription);
    // Cleared ids fail IsValid, so the call from OnDestroy after a Hide does not unsubscribe a
    // second time.
    m_ItemUnlockSubscription = {};
    m_CoinChangedSubscription = {};
}

}  // namespace game
