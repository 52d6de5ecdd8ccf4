#pragma once
// The base of the menu forms that sell goods for real money: the coin shop and the gun and part
// offers. It owns the three coin packs, starts a purchase with one product and returns at once,
// dispatches a finished purchase (PurchaseSuccessEventArgs) to the kinds' hooks, refreshes the buy
// state whenever coins change, pays coins for a rewarded video, and tests an unlock rule against
// the balance. Goods are granted by the models; these forms only start purchases and redraw.
// Subscriptions live from open to close; the coin packs' texts are written once per form object.
#include <any>
#include <memory>
#include <string>

#include "game/frame/ui/UGuiForm.h"
#include "game/models/PurchaseShopType.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Button;
class Node;
class Text;
}  // namespace ui

namespace game {

class CoinChangedEventArgs;
class DataUIPurchaseShop;
class MainUIController;
class PlayerDataCenter;
class PurchaseSuccessEventArgs;
class UnlockInfo;

class PurchaseBuyForm : public UGuiForm {
public:
    // The flying coins of an ad claim go to this coin bar.
    static constexpr const char* AD_COINS_KEY = "PurchaseAdCoins";

    ui::Button* CloseButton() const { return m_btn_Close.Get(); }
    ui::Node* Genuine() const { return m_obj_Genuine.Get(); }
    ui::Button* PackButton(PurchaseShopType pack) const;
    ui::Text* PackCount(PurchaseShopType pack) const;
    ui::Text* PackPrice(PurchaseShopType pack) const;
    bool HasPurchaseShop() const { return m_HasPurchaseShop; }

protected:
    // The close button and the coin packs, in the group obj_Genuine; kinds add their own after.
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    virtual void OnPurchaseSuccess(const PurchaseSuccessEventArgs& e);
    virtual void PrepareOpen() {}
    virtual void CloseForm() { Close(); }
    virtual void RefreshCoinPackCounts();
    virtual void OnSmallCoinGiftBought() {}
    virtual void OnMiddleCoinGiftBought() {}
    virtual void OnBigCoinGiftBought() {}
    virtual void OnCoinChanged(const CoinChangedEventArgs& e);
    virtual void RefreshBuyState() {}
    virtual void RefreshItem() {}

    // Leaves the band from `top` down to `bottom` (heights from the screen's middle, reference
    // units) open over the showcase, where a kind shows its model: the shade and the panel's
    // backing stop at the band's edges. The band still keeps touches off the menu beneath.
    void OpenShowcaseWindow(float top, float bottom);
    void SubscribeEvents();
    void UnsubscribeEvents();
    // The balance covers the cost of the item's rule (equal pays); false without a rule.
    bool CanAfford() const;
    void InitCoinPackTexts();
    void OnCloseClick() { CloseForm(); }
    void Buy(PurchaseShopType product);
    void OnAdForCoinsClick();
    void OnAdForCoinsResult(bool rewarded);

    bool m_ShowModel = true;
    const UnlockInfo* m_UnlockInfo = nullptr;
    bool m_HasPurchaseShop = false;
    DataUIPurchaseShop* m_PurchaseShop = nullptr;
    MainUIController* m_ProcedureMenu = nullptr;
    PlayerDataCenter* m_PlayerData = nullptr;

    ui::WeakRef<ui::Node> m_Root;
    ui::WeakRef<ui::Node> m_Panel;
    // An ad's answer checks it: a watched video still pays after the form closed, never after the
    // form object is gone.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);

private:
    struct Pack {
        ui::WeakRef<ui::Button> Button;
        ui::WeakRef<ui::Text> Count;
        ui::WeakRef<ui::Text> Price;
    };
    const Pack* FindPack(PurchaseShopType pack) const;

    ui::WeakRef<ui::Button> m_btn_Close;
    ui::WeakRef<ui::Node> m_obj_Genuine;
    Pack m_SmallCoin;
    Pack m_MiddleCoin;
    Pack m_BigCoin;
    fw::SubscriptionId m_CoinChangedSubscription;
    fw::SubscriptionId m_PurchaseSubscription;
};

}  // namespace game
