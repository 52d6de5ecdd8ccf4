#pragma once
// The coin top-up for a gun part the player cannot afford yet: coin packs and coins for a video.
// It does not sell the part; it closes itself once the balance covers the part's cost, and the
// part is then bought with the refit form's state button.
#include "game/ui/menu/PurchaseBuyForm.h"

namespace game {

class UIBuyComForm : public PurchaseBuyForm {
public:
    int ComponentId() const { return m_ComponentId; }
    ui::Node* HasPurchase() const { return m_obj_HasPurchase.Get(); }
    ui::Node* NoPurchase() const { return m_obj_NoPurchase.Get(); }
    ui::Node* NoPurchaseAdsClaimCoin() const { return m_obj_NoPurchaseAdsCliamCoin.Get(); }
    ui::Text* PurchaseCoinTip() const { return m_txt_PurchaseCoinTip.Get(); }

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void CloseForm() override;
    void OnSmallCoinGiftBought() override { CloseWhenAffordable(); }
    void OnMiddleCoinGiftBought() override { CloseWhenAffordable(); }
    void OnBigCoinGiftBought() override { CloseWhenAffordable(); }
    void RefreshBuyState() override;
    void RefreshItem() override;

private:
    void CloseWhenAffordable();

    int m_ComponentId = -1;
    bool m_Closing = false;
    ui::WeakRef<ui::Node> m_obj_HasPurchase;
    ui::WeakRef<ui::Node> m_obj_NoPurchase;
    ui::WeakRef<ui::Node> m_obj_NoPurchaseAdsCliamCoin;
    ui::WeakRef<ui::Button> m_Btn_NoPurchaseAdsCliamCoin;
    ui::WeakRef<ui::Text> m_txt_PurchaseCoinTip;
    ui::WeakRef<ui::Text> m_txt_NoPurchaseCoinTip;
};

}  // namespace game
