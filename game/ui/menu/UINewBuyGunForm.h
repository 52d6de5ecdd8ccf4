#pragma once
// The plain gun offer: a gun that has reached its level but is still locked stands on the
// showcase with its attribute panel and one way to pay, as its unlock rule says: coins or a
// rewarded video. A player short of coins is sent on to the coins-for-a-video form. A paid gun
// goes to the gun unlock pop-up, which stores the unlock and takes the showcase; closing by the
// button returns the showcase to the equipped gun. The price is drawn once per open.
//
// The form keeps no place in the navigator: its close does not tell it, and the navigator's
// open test asks the UI component, which already sees the form closed. While it is open the main
// menu steps aside, as for the try-gun offer.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/frame/ui/UGuiForm.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Button;
class Node;
class Text;
}  // namespace ui

namespace game {

class GunData;
class MainUIController;
class PlayerDataCenter;
class UIGunInfoShow;
class UnlockInfo;

class UINewBuyGunForm : public UGuiForm {
public:
    // The price line: {0} the state text, {1} the price.
    static constexpr const char* PRICE_FORMAT = "{0}\n{1}";

    int GunId() const { return m_GunId; }
    bool CanAfford() const;

    struct Parts {
        ui::Button* Close = nullptr;
        ui::Node* Coin = nullptr;
        ui::Button* CoinButton = nullptr;
        ui::Text* CoinText = nullptr;
        ui::Node* CoinOutline = nullptr;
        ui::Node* Ads = nullptr;
        ui::Button* AdsButton = nullptr;
        UIGunInfoShow* GunInfo = nullptr;
    };
    Parts Widgets() const;

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void ShowMainMenu(bool show);
    void ShowGun();
    void ShowGunInfo();
    void ShowGunModel();
    void RefreshCost();
    void SetPriceText(const std::string& text);
    void OnCoinBuyClick();
    void OnAdBuyClick();
    // Only the answer to the request still waiting in this opening counts.
    void OnAdBuyResult(std::uint64_t request, bool rewarded);
    void CompleteGunUnlock();
    void OnCloseClick();

    int m_GunId = -1;
    MainUIController* m_ProcedureMenu = nullptr;
    const UnlockInfo* m_UnlockInfo = nullptr;
    GunData* m_GunData = nullptr;
    PlayerDataCenter* m_PlayerData = nullptr;
    // Counts the video requests; the one awaiting its answer, 0 when none does.
    std::uint64_t m_LastRequest = 0;
    std::uint64_t m_WaitingRequest = 0;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);

    ui::WeakRef<ui::Button> m_Btn_CloseUI;
    ui::WeakRef<ui::Node> m_Obj_Coin;
    ui::WeakRef<ui::Button> m_Btn_Coin;
    ui::WeakRef<ui::Text> m_Txt_Coin;
    // Dark copies of the price around it, shown exactly while the player is short.
    ui::WeakRef<ui::Node> m_Outline_CoinTxt;
    ui::WeakRef<ui::Node> m_Obj_Ads;
    ui::WeakRef<ui::Button> m_Btn_Ads;
    ui::WeakRef<UIGunInfoShow> m_UiGunInfo;
};

}  // namespace game
