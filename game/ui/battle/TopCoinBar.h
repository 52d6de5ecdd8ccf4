#pragma once
// The coin bar's widget: the balance text (its background fitted to it when width matching is
// on), the icon that pulses as each coin lands, the point payouts fly to, and the add-coin button:
// the coin shop through the menu's navigator in the menu, the coins-for-ad form in a level.
#include <memory>
#include <string_view>

#include "platform/ui/Component.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Button;
class Node;
class Text;
}  // namespace ui

namespace game {

class MainUIController;

class TopCoinBar : public ui::Component {
public:
    static constexpr float PULSE_SCALE = 1.5f;
    static constexpr float PULSE_UP_TIME = 0.05f;
    static constexpr float PULSE_DOWN_TIME = 0.11666667f;
    // Where the add-coin button was pressed, for the analytics.
    static constexpr std::string_view MENU_SOURCE = "top_coin_bar_menu";
    static constexpr std::string_view LEVEL_SOURCE = "top_coin_bar_level";

    ~TopCoinBar() override;

    void Init();
    void SetCoins(double balance);
    void FitWidth();
    void Pulse();
    void OnAddCoinClick();
    // The menu's navigator when the bar is the menu's, none in a level.
    void Open(MainUIController* navigator) { m_Navigator = navigator; }

    ui::Node* FlyTarget() const { return m_FlyTarget.Get(); }
    ui::Node* CoinIcon() const { return m_CoinIcon.Get(); }
    ui::Text* CoinText() const { return m_CoinText.Get(); }
    ui::Node* TextBackground() const { return m_TextBackground.Get(); }
    bool WidthMatching() const { return m_WidthMatching; }
    void SetWidthMatching(bool on) { m_WidthMatching = on; }
    float AdditionalWidth() const { return m_AdditionalWidth; }
    void SetLayout(ui::Node* flyTarget, ui::Text* coinText, ui::Node* coinIcon, ui::Button* addCoin,
                   ui::Node* textBackground, float additionalWidth, bool widthMatching);

private:
    void PulseBack();
    void KillIconTweens();

    ui::WeakRef<ui::Node> m_FlyTarget;
    ui::WeakRef<ui::Text> m_CoinText;
    ui::WeakRef<ui::Node> m_CoinIcon;
    ui::WeakRef<ui::Button> m_AddCoinButton;
    ui::WeakRef<ui::Node> m_TextBackground;
    float m_AdditionalWidth = 0.0f;
    bool m_WidthMatching = false;
    bool m_Bound = false;
    MainUIController* m_Navigator = nullptr;
};

}  // namespace game
