#pragma once
// Coins for a rewarded video, up to six claims a day, each worth more than the one before; once
// they are used up the form offers the next battle instead. While it is open the showcase's gun
// cameras are off; the close turns back on those that were on.
#include <any>
#include <array>
#include <string_view>
#include <vector>

#include "game/frame/ui/UGuiForm.h"
#include "game/ui/menu/ClaimLatch.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/WeakRef.h"

namespace eng {
class GameObject;
}

namespace ui {
class Image;
class Node;
class Text;
}  // namespace ui

namespace game {

class DataUIAddCoin;
class MainUIController;

class UIGetCoinForm : public UGuiForm {
public:
    static constexpr int STEP_COUNT = 6;
    static constexpr const char* FLY_COIN_KEY = "get_coin";
    static constexpr const char* BATTLE_PLACE = "get_coin";
    static constexpr std::string_view NATIVE_SCENE = "get_coin_form";

    UIGetCoinForm();
    ~UIGetCoinForm() override;

    void OnCloseClick();
    void OnAdClaimClick();
    void OnBattleClick();

    // The coins the form shows for the next claim.
    int ShownCoins() const { return m_ShownCoins; }

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void OnAdClaimResult(bool rewarded);
    void SwitchOffGunCameras();
    void RestoreGunCameras();

    DataUIAddCoin* m_AddCoin = nullptr;
    MainUIController* m_Menu = nullptr;
    int m_ClaimsAtOpen = 0;
    int m_ShownCoins = 0;
    // The video's answer counts only for the opening that asked for it.
    ClaimLatch m_Opening{"get-coin"};
    // The gun cameras found at open and whether each was on.
    std::vector<std::pair<eng::WeakRef<eng::GameObject>, bool>> m_CameraStates;

    ui::WeakRef<ui::Node> m_CloseButton;
    ui::WeakRef<ui::Node> m_AdButton;
    ui::WeakRef<ui::Node> m_AdPart;
    ui::WeakRef<ui::Node> m_MaxPart;
    ui::WeakRef<ui::Node> m_BattleButton;
    ui::WeakRef<ui::Image> m_Progress;
    ui::WeakRef<ui::Text> m_CoinText;
    std::array<ui::WeakRef<ui::Node>, STEP_COUNT> m_StepMarkers{};
    std::array<ui::WeakRef<ui::Node>, STEP_COUNT> m_StepPoints{};
    ui::WeakRef<ui::Node> m_RewardMarker;
    ui::WeakRef<ui::Node> m_RewardBackground;
};

}  // namespace game
