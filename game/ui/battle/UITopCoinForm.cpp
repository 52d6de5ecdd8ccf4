/*
 * Builds the coin bar's nodes and keeps its number in step with the stored balance through events.
 * OnBuild creates the widget that the other methods reach through a weak reference, and OnInit
 * prepares it along with the dispatcher. OnOpen then settles the stacking order, subscribes, and
 * pushes the first balance. From there a coin change recomputes the text and a view refresh pulses
 * the bar, until OnClose drops the subscriptions.
 */
#include "game/ui/battle/UITopCoinForm.h"

#include "game/core/GameManager.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/CoinChangedEventArgs.h"
#include "game/events/CoinViewRefreshEventArgs.h"
#include "game/events/TopCoinVisibleEventArgs.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/data/progress/DataManagers.h"
#include "game/ui/battle/FlyCoinDispatcher.h"
#include "game/frame/widgets/FormWidgets.h"
#include "game/ui/battle/TopCoinBar.h"
#include "platform/framework/ui/UIComponent.h"
#include "platform/framework/ui/UIForm.h"
#include "platform/framework/ui/UIGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

using fwid = FormWidgets;
namespace sn = SpriteNames;

constexpr float kAdditionalWidth = 120.0f;

}  // namespace

// Both are defined here because the header only forward-declares FlyCoinDispatcher, and destroying
// the unique_ptr needs the complete type. The destructor also unsubscribes, since the event
// handlers capture this.
UITopCoinForm::UITopCoinForm() = default;
UITopCoinForm::~UITopCoinForm() { UnsubscribeEvents(); }

// Created on first use, so a caller that comes before OnInit still gets the same instance as later
// ones.
FlyCoinDispatcher& UITopCoinForm::Dispatcher()
{
    if (!m_Dispatcher) m_Dispatcher = std::make_unique<FlyCoinDispatcher>();
    return *m_Dispatcher;
}

// With 100 coins stored and 30 still in flight this gives 70, and it reaches 100 once the flights
// have landed. Without player data the stored part counts as 0.
double UITopCoinForm::ShownBalance()
{
    PlayerDataCenter* store = GetPlayerData();
    return (store != nullptr ? store->GetCoin() : 0.0) - FlyCoinDispatcher::UnlandedAmount();
}

void UITopCoinForm::OnBuild(ui::Node& root)
{
    SetIsNeedAnim(false);
    // Top left, below the HUD's level panel.
    ui::Node& safe = fwid::AddStretched(root, "Safe");
    SetRect_Anchor({ui::WeakRef<ui::Node>(&safe)});
    ui::Node& bar = fwid::Add(safe, "TopCoinBar", {0.0f, 1.0f}, {360.0f, 100.0f}, {210.0f, -370.0f});
    ui::Node& background = fwid::Add(bar, "TextBackground", {0.0f, 0.5f}, {300.0f, 76.0f}, {190.0f, 0.0f});
    fwid::AddImage(background, sn::PanelDark).SetType(ui::Image::Type::Sliced);
    // With the pivot on the left edge, x = 40 names that edge, so the 300-wide background spans 40
    // to 340 of the 360-wide bar. The position is set again because its meaning changes with the
    // pivot.
    background.Transform().SetPivot({0.0f, 0.5f});
    background.Transform().SetAnchoredPosition({40.0f, 0.0f});
    ui::Node& icon = fwid::Add(bar, "CoinIcon", {0.0f, 0.5f}, {96.0f, 96.0f}, {48.0f, 0.0f});
    fwid::AddImage(icon, sn::Coin);
    // A child of the icon, so the landing point follows the icon wherever the layout puts it.
    ui::Node& target = fwid::Add(icon, "FlyTarget", {0.5f, 0.5f}, {10.0f, 10.0f});
    ui::Node& textNode = fwid::Add(bar, "CoinText", {0.0f, 0.5f}, {180.0f, 76.0f}, {110.0f, 0.0f});
    textNode.Transform().SetPivot({0.0f, 0.5f});
    textNode.Transform().SetAnchoredPosition({110.0f, 0.0f});
    ui::Text& text = fwid::AddText(textNode, 48, ui::Text::Anchor::MiddleLeft);
    ui::Node& add = fwid::Add(bar, "AddCoinButton", {1.0f, 0.5f}, {80.0f, 80.0f}, {0.0f, 0.0f});
    ui::Button& addButton = fwid::AddButton(add, sn::ButtonGreen, "+", 56);
    TopCoinBar& widget = bar.AddComponent<TopCoinBar>();
    widget.SetLayout(&target, &text, &icon, &addButton, &background, kAdditionalWidth, true);
    m_Bar = &widget;
}

void UITopCoinForm::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    Dispatcher();
    if (TopCoinBar* bar = m_Bar.Get()) bar->Init();
}

void UITopCoinForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    StandUnderOpenPopUps();
    SubscribeEvents();
    // Cleared first so that a navigator from an earlier opening is not kept. The pointer form of
    // any_cast yields null when the user data holds another type, and the bar then opens with a
    // null navigator.
    m_Navigator = nullptr;
    if (const auto* navigator = std::any_cast<MainUIController*>(&userData)) m_Navigator = *navigator;
    if (TopCoinBar* bar = m_Bar.Get()) {
        bar->Open(m_Navigator);
        bar->SetCoins(ShownBalance());
    }
}

void UITopCoinForm::OnClose(bool isShutdown, const std::any& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    UnsubscribeEvents();
}

void UITopCoinForm::StandUnderOpenPopUps()
{
    fw::UIComponent* ui = GameManager::UI();
    fw::UIGroup* group = GetUIForm().GetUIGroup();
    if (ui == nullptr || group == nullptr) return;
    // Top first: brought up from the lowest, the others keep their order over the bar.
    const std::vector<fw::UIForm*> forms = group->GetAllUIForms();
    // With the order C, B, bar, A from the top, the loop refocuses A, then B, then C. The result
    // is C, B, A, bar: the bar is lowest and the others keep their relative order.
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        if (*it != &GetUIForm()) ui->RefocusUIForm(**it);
    }
}

void UITopCoinForm::SubscribeEvents()
{
    fw::EventComponent* events = GameManager::Event();
    if (events == nullptr) return;
    // Dropping earlier subscriptions first keeps a repeated opening from handling each event
    // twice.
    UnsubscribeEvents();
    // No handler for the payouts themselves: FlyWalletComponent credits each one once and hands
    // its flight to this form's dispatcher.
    m_Subscriptions.push_back(events->Subscribe<TopCoinVisibleEventArgs>(
        [this](const void*, const TopCoinVisibleEventArgs& e) { OnTopCoinVisible(e.Visible()); }));
    m_Subscriptions.push_back(
        events->Subscribe<CoinChangedEventArgs>([this](const void*, const CoinChangedEventArgs&) { OnCoinChanged(); }));
    m_Subscriptions.push_back(
        events->Subscribe<CoinViewRefreshEventArgs>([this](const void*, const CoinViewRefreshEventArgs&) {
            if (TopCoinBar* bar = m_Bar.Get()) bar->Pulse();
        }));
}

void UITopCoinForm::UnsubscribeEvents()
{
    if (fw::EventComponent* events = GameManager::Event()) {
        for (const fw::SubscriptionId id : m_Subscriptions) events->Unsubscribe(id);
    }
    // Cleared even when the event component is gone, so stale ids are not used in a later round.
    m_Subscriptions.clear();
}

void UITopCoinForm::OnTopCoinVisible(bool visible)
{
    // Only the bar's node is switched. The form stays open and subscribed, so the text still
    // follows coin changes while hidden.
    if (TopCoinBar* bar = m_Bar.Get()) bar->GetNode().SetActive(visible);
}

void UITopCoinForm::OnCoinChanged()
{
    if (TopCoinBar* bar = m_Bar.Get()) bar->SetCoins(ShownBalance());
}

}  // namespace game
