#pragma once
// The coin shop: the real-money catalogue of the menu. Beside the three coin packs it offers
// remove-ads, coins for a rewarded video, all guns, all skins and everything. Each button starts a
// purchase or an ad; the models grant the goods. An all-guns success closes it.
#include "game/ui/menu/PurchaseBuyForm.h"

namespace game {

class UIShopForm : public PurchaseBuyForm {
public:
    ui::Button* NoAdsButton() const { return m_btn_NoAds.Get(); }
    ui::Button* AdsClaimCoinButton() const { return m_btn_AdsCliamCoin.Get(); }
    ui::Button* AllGunsButton() const { return m_btn_AllGuns.Get(); }
    ui::Button* AllSkinButton() const { return m_btn_AllSkin.Get(); }
    ui::Button* EverythingButton() const { return m_btn_Golder.Get(); }
    ui::Text* AllGunsPrice() const { return m_txt_AllGunsPrice.Get(); }
    ui::Text* AllSkinPrice() const { return m_txt_AllSkinPrice.Get(); }
    ui::Text* EverythingPrice() const { return m_txt_GolderPrice.Get(); }

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void RefreshCoinPackCounts() override;
    // The no-ads offer shows only while the product can be bought.
    void OnPurchaseSuccess(const PurchaseSuccessEventArgs& e) override;

private:
    void RefreshNoAds();

    ui::WeakRef<ui::Button> m_btn_NoAds;
    ui::WeakRef<ui::Button> m_btn_AdsCliamCoin;
    ui::WeakRef<ui::Button> m_btn_AllGuns;
    ui::WeakRef<ui::Text> m_txt_AllGunsPrice;
    ui::WeakRef<ui::Button> m_btn_AllSkin;
    ui::WeakRef<ui::Text> m_txt_AllSkinPrice;
    ui::WeakRef<ui::Button> m_btn_Golder;
    ui::WeakRef<ui::Text> m_txt_GolderPrice;
};

}  // namespace game
