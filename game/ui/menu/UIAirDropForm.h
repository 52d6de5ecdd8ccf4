#pragma once
// The airdrop's coins, opened by a tap on the plane: the plain claim alone, or on some airdrops
// three to five times as much for a rewarded video, with the plain claim sliding in beside it
// after 3 s. Each airdrop is settled once.
#include <any>
#include <memory>
#include <string_view>

#include "game/frame/ui/UGuiForm.h"
#include "game/ui/menu/ClaimLatch.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Node;
class Text;
}  // namespace ui

namespace game {

class DataUIAirdrop;
class TimerTask;

class UIAirDropForm : public UGuiForm {
public:
    static constexpr float REVEAL_TIME = 3.0f;
    static constexpr float SLIDE_TIME = 0.4f;
    static constexpr float AD_BUTTON_X = 147.5f;
    static constexpr float SIDE_CLAIM_X = -173.5f;
    static constexpr const char* FLY_COIN_KEY = "airdrop";
    static constexpr const char* AD_FLY_COIN_KEY = "airdrop_ad";
    static constexpr std::string_view NATIVE_SCENE = "airdrop_form";

    UIAirDropForm();
    ~UIAirDropForm() override;

    void OnPlainClaim();
    void OnAdClaim();

    bool OffersAd() const { return m_OffersAd; }

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void OnAdClaimResult(bool rewarded);
    void Reveal();
    void StopReveal();

    DataUIAirdrop* m_Airdrop = nullptr;
    float m_PlainCoins = 0.0f;
    float m_AdCoins = 0.0f;
    bool m_OffersAd = false;
    // The video's answer counts only for the opening that asked for it.
    ClaimLatch m_Opening{"airdrop"};
    std::shared_ptr<TimerTask> m_RevealTimer;

    ui::WeakRef<ui::Text> m_RewardText;
    ui::WeakRef<ui::Node> m_AdButton;
    ui::WeakRef<ui::Text> m_MulText;
    ui::WeakRef<ui::Node> m_SideClaim;
    ui::WeakRef<ui::Node> m_LoneClaim;
};

}  // namespace game
