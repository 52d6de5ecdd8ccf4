/*
 * Shows a coin balance and plays a grow-and-shrink pulse on the coin icon. SetLayout hands in the
 * widgets and has to come before Init, which can bind only a button it already has. Pulse scales
 * the icon up and its completion calls PulseBack to bring it down; both tweens are registered
 * under the icon node, so KillIconTweens can stop either. What the button opens depends on whether
 * Open has given a navigator.
 */
#include "game/ui/battle/TopCoinBar.h"

#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/data/tables/UIFormId.h"
#include "game/frame/ui/UIExtension.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/menu/MainUIController.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

tween::Tween ScaleTo(ui::Node& node, float scale, float duration)
{
    // The getter and setter may run after the node has gone, so they reach it through a weak
    // reference.
    const ui::WeakRef<ui::Node> ref(&node);
    return tween::TweenManager::Current()
        ->ToVec3([ref] { return ref ? ref->Transform().LocalScale() : glm::vec3(1.0f); },
                 [ref](glm::vec3 s) {
                     if (ui::Node* n = ref.Get()) n->Transform().SetLocalScale(s);
                 },
                 glm::vec3(scale), duration)
        .SetUnscaled()
        .SetTarget(&node);
}

}  // namespace

TopCoinBar::~TopCoinBar() { KillIconTweens(); }

void TopCoinBar::SetLayout(ui::Node* flyTarget, ui::Text* coinText, ui::Node* coinIcon, ui::Button* addCoin,
                           ui::Node* textBackground, float additionalWidth, bool widthMatching)
{
    m_FlyTarget = flyTarget;
    m_CoinText = coinText;
    m_CoinIcon = coinIcon;
    m_AddCoinButton = addCoin;
    m_TextBackground = textBackground;
    m_AdditionalWidth = additionalWidth;
    m_WidthMatching = widthMatching;
}

void TopCoinBar::KillIconTweens()
{
    if (tween::TweenManager* tweens = tween::TweenManager::Current(); tweens != nullptr && m_CoinIcon)
        tweens->KillTarget(m_CoinIcon.Get());
}

void TopCoinBar::Init()
{
    KillIconTweens();
    // A pulse stopped halfway would leave the icon enlarged, so its scale is put back to 1.
    if (ui::Node* icon = m_CoinIcon.Get()) icon->Transform().SetLocalScale(glm::vec3(1.0f));
    // m_Bound keeps a repeated Init from adding a second listener, which would open the shop twice
    // on one click.
    if (ui::Button* button = m_AddCoinButton.Get(); button != nullptr && !m_Bound) {
        m_Bound = true;
        UIExtension::AddClickListener(
            *button, [this] { OnAddCoinClick(); }, UISoundId::ui_button);
    }
}

void TopCoinBar::SetCoins(double balance)
{
    if (ui::Text* text = m_CoinText.Get())
        text->SetText(GameUtility::FormatNumberWithUnit(static_cast<float>(balance)));
    if (m_WidthMatching) FitWidth();
}

void TopCoinBar::FitWidth()
{
    ui::Text* text = m_CoinText.Get();
    if (text == nullptr) return;
    // The text has to be set before this, as the width is measured from it: 80 wide with 30
    // additional gives a background of 110. Heights are kept.
    const float width = UIExtension::GetTextPreferredWidth(*text);
    ui::RectTransform& t = text->GetNode().Transform();
    t.SetSizeDelta({width, t.SizeDelta().y});
    if (ui::Node* background = m_TextBackground.Get()) {
        ui::RectTransform& b = background->Transform();
        b.SetSizeDelta({width + m_AdditionalWidth, b.SizeDelta().y});
    }
}

void TopCoinBar::Pulse()
{
    ui::Node* icon = m_CoinIcon.Get();
    if (icon == nullptr || tween::TweenManager::Current() == nullptr) return;
    KillIconTweens();
    icon->Transform().SetLocalScale(glm::vec3(1.0f));
    // The callback holds this, which is why the destructor kills the icon's tweens.
    ScaleTo(*icon, PULSE_SCALE, PULSE_UP_TIME).OnComplete([this] { PulseBack(); });
}

void TopCoinBar::PulseBack()
{
    if (ui::Node* icon = m_CoinIcon.Get(); icon != nullptr && tween::TweenManager::Current() != nullptr)
        ScaleTo(*icon, 1.0f, PULSE_DOWN_TIME);
}

void TopCoinBar::OnAddCoinClick()
{
    // In the menu the navigator opens the coin shop as its own: the purchase shop when there is
    // one, else the coins-for-ad form.
    if (m_Navigator != nullptr) {
        m_Navigator->OpenCoinShop(MENU_SOURCE);
        return;
    }
    UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIGetCoinForm);
    AnalyticsEvents::Instance().OpenGetCoinForm(LEVEL_SOURCE);
}

}  // namespace game
