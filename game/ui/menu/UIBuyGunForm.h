#pragma once
// The gun offer: a gun the player may unlock now, for coins or for a rewarded video as its rule
// asks, beside the coin packs, coins for a video and the all-guns product. A paid gun goes to the
// gun unlock pop-up, which stores the unlock; closing returns the showcase to the equipped gun.
#include "game/data/progress/OwnershipState.h"
#include "game/ui/menu/PurchaseBuyForm.h"

namespace ui {
class RawImage;
}

namespace game {

class GunData;

class UIBuyGunForm : public PurchaseBuyForm {
public:
    static constexpr float NAME_PADDING = 50.0f;
    // The panel's edges and the open band over the buy mount, as heights from the screen's
    // middle in reference units.
    static constexpr float PANEL_TOP = 850.0f;
    static constexpr float PANEL_BOTTOM = -790.0f;
    static constexpr float WINDOW_TOP = 280.0f;
    static constexpr float WINDOW_BOTTOM = -170.0f;

    int GunId() const { return m_GunId; }
    OwnershipState GunState() const { return m_GunState; }
    struct Parts {
        ui::Node* Buy = nullptr;
        ui::Node* AdsBuy = nullptr;
        ui::Button* AdsBuyButton = nullptr;
        ui::Node* CoinBuy = nullptr;
        ui::Button* CoinBuyButton = nullptr;
        ui::Text* CoinBuyText = nullptr;
        ui::Node* AdsClaimCoin = nullptr;
        ui::Node* AllGun = nullptr;
        ui::Node* AllGunTrans = nullptr;
        ui::Node* AdsAllGunPos = nullptr;
        ui::Node* HasPurchase = nullptr;
        ui::Text* PurchaseCoinTip = nullptr;
        ui::Node* NoPurchase = nullptr;
        ui::Text* NoPurchaseCoinTip = nullptr;
        ui::Node* NoPurchaseAdsClaimCoin = nullptr;
        ui::Text* Name = nullptr;
    };
    Parts Widgets() const;

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void CloseForm() override;
    void RefreshBuyState() override;
    void RefreshItem() override;

private:
    void RefreshGun();
    void ShowGunModel();
    void OnCoinBuyClick();
    void OnAdBuyClick();
    void OnAdBuyResult(int gunId, bool rewarded);
    void CompleteGunUnlock(int gunId);

    int m_GunId = -1;
    GunData* m_GunData = nullptr;
    OwnershipState m_GunState = OwnershipState::Default;

    ui::WeakRef<ui::Text> m_txt_Name;
    ui::WeakRef<ui::Node> m_rect_NameBg;
    ui::WeakRef<ui::RawImage> m_rImg_gun;
    ui::WeakRef<ui::Node> m_obj_Buy;
    ui::WeakRef<ui::Node> m_obj_AdsBuy;
    ui::WeakRef<ui::Button> m_btn_AdsBuy;
    ui::WeakRef<ui::Node> m_obj_CoinBuy;
    ui::WeakRef<ui::Button> m_btn_CoinBuy;
    ui::WeakRef<ui::Text> m_txt_CoinBuy;
    ui::WeakRef<ui::Node> m_obj_AdsCliamCoin;
    ui::WeakRef<ui::Button> m_btn_AdsCliamCoin;
    ui::WeakRef<ui::Node> m_obj_AllGun;
    ui::WeakRef<ui::Button> m_btn_AllGun;
    ui::WeakRef<ui::Node> m_AllGunTrans;
    ui::WeakRef<ui::Node> m_AdsAllGunPos;
    ui::WeakRef<ui::Node> m_obj_HasPurchase;
    ui::WeakRef<ui::Text> m_txt_PurchaseCoinTip;
    ui::WeakRef<ui::Node> m_obj_NoPurchase;
    ui::WeakRef<ui::Text> m_txt_NoPurchaseCoinTip;
    ui::WeakRef<ui::Node> m_obj_NoPurchaseAdsCliamCoin;
    ui::WeakRef<ui::Button> m_Btn_NoPurchaseAdsCliamCoin;
};

}  // namespace game
