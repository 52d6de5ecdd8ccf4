#pragma once
// The shop of the player's characters: its one tab is the hero panel, with the selected hero on
// the showcase behind the form, which a drag over the showcase spins. It carries the no-ads
// purchase while that is on offer and plays the shop music while open; closing it returns to the
// main menu and refreshes the menu's gun-shop notice. Subscriptions live from open to close.
#include <any>
#include <functional>
#include <map>

#include "game/data/progress/UnlockType.h"
#include "game/frame/ui/UGuiForm.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Button;
class Node;
class PointerEventData;
}  // namespace ui

namespace game {

class ActorShopPanel;
class DataPlayer;
class InteractionEventHandler;
class ItemUnlockEventArgs;
class MainUIController;
class PurchaseSuccessEventArgs;
class ShopPanelBase;

class UIGunShopForm : public UGuiForm {
public:
    static constexpr float NO_ADS_PULSE_SCALE = 0.98f;
    static constexpr float NO_ADS_PULSE_TIME = 0.2f;

    UIGunShopForm();
    ~UIGunShopForm() override;

    UnlockType CurrentTab() const { return m_CurrentTab; }
    ActorShopPanel* HeroPanel() const { return m_HeroPanel.Get(); }
    ui::Node* NoAdsGroup() const { return m_NoAdsGroup.Get(); }
    ui::Node* BackgroundMask() const { return m_BgMask.Get(); }
    ui::Button* CloseButton() const { return m_CloseButton.Get(); }
    ui::Button* NoAdsButton() const { return m_NoAdsButton.Get(); }
    InteractionEventHandler* ShowcaseRelay() const { return m_Relay.Get(); }

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void InitPanels();
    void SelectTab(UnlockType kind);
    void HideBgMask();
    void SubscribeEvents();
    void UnsubscribeEvents();
    void OnItemUnlock(const ItemUnlockEventArgs& e);
    void OnPurchaseSuccess(const PurchaseSuccessEventArgs& e);
    void RefreshNoAds();
    void PulseNoAds();
    void StopNoAdsPulse();
    void OnNoAdsClick();
    void OnShowcaseDrag();
    void OnShowcaseRelease();
    void OnCloseClick();

    ui::WeakRef<ui::Button> m_CloseButton;
    ui::WeakRef<ui::Button> m_NoAdsButton;
    ui::WeakRef<ui::Node> m_NoAdsPulse;
    ui::WeakRef<ui::Node> m_NoAdsGroup;
    ui::WeakRef<ui::Node> m_BgMask;
    ui::WeakRef<ActorShopPanel> m_HeroPanel;
    ui::WeakRef<InteractionEventHandler> m_Relay;

    UnlockType m_CurrentTab = UnlockType::None;
    std::map<UnlockType, ShopPanelBase*> m_Tabs;
    MainUIController* m_Navigator = nullptr;
    DataPlayer* m_DataPlayer = nullptr;
    fw::SubscriptionId m_ItemUnlockSubscription;
    fw::SubscriptionId m_PurchaseSubscription;
    // The hero panel's shown callback checks it, so none reaches a closed form.
    std::shared_ptr<int> m_OpenToken;
};

}  // namespace game
