/*
 * Builds the sign-in calendar and turns a tap on one of its two claims into a sign-in on the
 * model. OnBuild makes the widgets, OnInit wires the buttons and copies the day cells, and each
 * OnOpen fills the cells and calls RefreshState. That method is the one place where the model's
 * answers decide what is shown, so both claims end by calling it. The day count it stores,
 * m_SignedDays, also serves as the index of the cell to highlight.
 */
#include "game/ui/menu/UISignInForm.h"

#include <array>
#include <string>
#include <string_view>

#include "game/frame/ui/NodeClick.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/tables/UISoundId.h"
#include "game/events/NoticeStateEventArgs.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataUISignIn.h"
#include "game/services/AdSceneNames.h"
#include "game/services/AnalyticsEvents.h"
#include "game/frame/widgets/FormWidgets.h"
#include "game/ui/menu/RewardedAdOffer.h"
#include "game/ui/menu/SignInItem.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

using dw = FormWidgets;
namespace sn = SpriteNames;

// Three columns take 3 * 260 + 2 * 25 = 830 across and two rows take 2 * 330 + 25 = 685 down,
// which fits the 830 by 700 parent made in OnBuild.
constexpr glm::vec2 kCellSize{260.0f, 330.0f};
constexpr glm::vec2 kCellGap{25.0f, 25.0f};
constexpr int kColumns = 3;
// The pictures of days 1 to 6; the seventh cell keeps its own.
constexpr std::array<std::string_view, 6> kDayIcons{sn::Coin, sn::Coin, sn::Coin, sn::Coin, sn::Coin, sn::Gift};

// A day cell: its rect (the highlight's target), the day label on a background, icon, reward, got mark.
SignInItem& BuildCell(ui::Node& cell, glm::vec2 size, std::string_view icon)
{
    cell.Transform().SetSizeDelta(size);
    ui::Node& rect = dw::AddStretched(cell, "Rect");
    dw::AddImage(rect, sn::PanelItem).SetType(ui::Image::Type::Sliced);
    ui::Node& dayBackground = dw::Add(cell, "DayBg", {0.5f, 1.0f}, {160.0f, 60.0f}, {0.0f, -40.0f});
    dw::AddImage(dayBackground, sn::PanelTitle).SetType(ui::Image::Type::Sliced);
    ui::Text& day = dw::AddText(dw::AddStretched(dayBackground, "DayLabel"), 36);
    ui::Image& picture = dw::AddImage(dw::Add(cell, "Icon", {0.5f, 0.5f}, {130.0f, 130.0f}, {0.0f, 5.0f}), icon);
    ui::Text& reward = dw::AddText(dw::Add(cell, "Reward", {0.5f, 0.0f}, {size.x - 20.0f, 60.0f}, {0.0f, 50.0f}), 40);
    ui::Node& got = dw::Add(cell, "Got", {0.5f, 0.5f}, {110.0f, 110.0f});
    dw::AddImage(got, sn::Check);
    SignInItem& item = cell.AddComponent<SignInItem>();
    // The cell is handed its parts in the order of this list, so a part added or moved must keep
    // its place in step with what Bind takes.
    item.Bind({&picture, &day, &reward, &dayBackground, &rect, &got});
    return item;
}

}  // namespace

UISignInForm::UISignInForm() = default;
UISignInForm::~UISignInForm() = default;

SignInItem* UISignInForm::DayCell(int index) const
{
    if (index < 0 || index >= DAY_COUNT) return nullptr;
    return m_DayCells[static_cast<std::size_t>(index)].Get();
}

void UISignInForm::OnBuild(ui::Node& root)
{
    const glm::vec2 centre{0.5f, 0.5f};
    dw::AddImage(dw::AddStretched(root, "Dim"), sn::White, {0.0f, 0.0f, 0.0f, 0.6f}).SetRaycastTarget(true);
    ui::Node& panel = dw::Add(root, "Panel", centre, {960.0f, 1560.0f});
    dw::AddImage(panel, sn::PanelPopup).SetType(ui::Image::Type::Sliced);
    dw::AddText(dw::Add(panel, "Title", {0.5f, 1.0f}, {760.0f, 110.0f}, {0.0f, -80.0f}), 68).SetText("Daily sign-in");
    ui::Node& close = dw::Add(panel, "CloseButton", {1.0f, 1.0f}, {110.0f, 110.0f}, {-70.0f, -70.0f});
    dw::AddButton(close, sn::ButtonClose);
    m_CloseButton = &close;

    ui::Node& cells = dw::Add(panel, "Days", {0.5f, 1.0f}, {3 * kCellSize.x + 2 * kCellGap.x, 700.0f}, {0.0f, -520.0f});
    m_CellsParent = &cells;
    // The template sits apart until initialisation moves it under the cells' parent.
    ui::Node& templateCell = dw::Add(panel, "DayTemplate", centre, kCellSize);
    // The coin is only a starting picture: InitDayCell gives each of the six cells its own icon at
    // every opening.
    m_Template = &BuildCell(templateCell, kCellSize, sn::Coin);
    ui::Node& seventh = dw::Add(panel, "Day7", centre, {3 * kCellSize.x + 2 * kCellGap.x, 240.0f}, {0.0f, -230.0f});
    // BuildCell derives the reward's width from the size it is given, here 830 - 20 = 810, so the
    // narrower 300 has to be set after this call.
    m_SeventhCell = &BuildCell(seventh, seventh.Transform().SizeDelta(), sn::Gift);
    // The wide seventh cell: the gift at the left, its reward at the right.
    if (ui::Node* icon = seventh.Find("Icon")) {
        icon->Transform().SetSizeDelta({150.0f, 150.0f});
        icon->Transform().SetAnchoredPosition({-220.0f, -20.0f});
    }
    if (ui::Node* reward = seventh.Find("Reward")) {
        reward->Transform().SetSizeDelta({300.0f, 80.0f});
        reward->Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        reward->Transform().SetAnchoredPosition({150.0f, -20.0f});
    }

    ui::Node& highlight = dw::Add(panel, "TodayHighlight", centre, kCellSize);
    dw::AddImage(highlight, sn::PanelItemSelected, {1.0f, 0.85f, 0.2f, 0.9f}).SetType(ui::Image::Type::Sliced);
    m_TodayHighlight = &highlight;

    m_Countdown = &dw::AddText(dw::Add(panel, "Countdown", {0.5f, 0.0f}, {760.0f, 60.0f}, {0.0f, 330.0f}), 40);

    // The zero-sized slot carries the position and the button sits centred on it. With slots at
    // -215 and 215 and buttons 380 wide, the two claims span -405 to -25 and 25 to 405, a gap of
    // 50.
    ui::Node& claimSlot = dw::Add(panel, "ClaimSlot", {0.5f, 0.0f}, {0.0f, 0.0f}, {-215.0f, 170.0f});
    ui::Node& claim = dw::Add(claimSlot, "ClaimButton", centre, {380.0f, 130.0f});
    dw::AddButton(claim, sn::ButtonYellow, "Claim", 52);
    m_ClaimButton = &claim;
    ui::Node& adSlot = dw::Add(panel, "AdSlot", {0.5f, 0.0f}, {0.0f, 0.0f}, {215.0f, 170.0f});
    ui::Node& adGroup = dw::Add(adSlot, "AdGroup", centre, {380.0f, 130.0f});
    m_AdGroup = &adGroup;
    ui::Node& ad = dw::AddStretched(adGroup, "AdButton");
    dw::AddButton(ad, sn::ButtonGreen);
    dw::AddImage(dw::Add(ad, "Video", {0.0f, 0.5f}, {80.0f, 80.0f}, {70.0f, 0.0f}), sn::Video);
    m_MulLabel = &dw::AddText(dw::Add(ad, "Mul", {0.5f, 0.5f}, {200.0f, 100.0f}, {40.0f, 0.0f}), 56);
    m_AdButton = &ad;
    ui::Node& claimedSlot = dw::Add(panel, "ClaimedSlot", {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 170.0f});
    ui::Node& claimed = dw::Add(claimedSlot, "Claimed", centre, {520.0f, 120.0f});
    dw::AddImage(claimed, sn::ButtonGray).SetType(ui::Image::Type::Sliced);
    dw::AddText(dw::AddStretched(claimed, "Caption"), 50).SetText("Claimed today");
    m_ClaimedMarker = &claimed;
}

void UISignInForm::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    m_SignIn = GetDataManager<DataUISignIn>();
    // The listeners are added once per form, not per opening, so a reopened form still reacts once
    // to each tap.
    AddNodeClickListener(
        m_CloseButton, [this] { OnCloseClick(); }, UISoundId::ui_viewClose);
    AddNodeClickListener(
        m_AdButton, [this] { OnAdClaimClick(); }, UISoundId::ui_button);
    AddNodeClickListener(
        m_ClaimButton, [this] { OnClaimClick(); }, UISoundId::ui_button);

    ui::Node* parent = m_CellsParent.Get();
    SignInItem* first = m_Template.Get();
    if (parent != nullptr && first != nullptr) {
        // The template itself becomes day 1, so the loop starts at 1 and makes only five copies,
        // Day2 to Day6. It must run once: a second run would add five more cells under the parent.
        first->GetNode().SetParent(*parent);
        first->GetNode().SetName("Day1");
        m_DayCells[0] = first;
        for (int i = 1; i < 6; ++i) {
            ui::Node& copy = first->GetNode().CloneInto(*parent);
            copy.SetName("Day" + std::to_string(i + 1));
            m_DayCells[static_cast<std::size_t>(i)] = copy.GetComponent<SignInItem>();
        }
    }
    // The wide cell joins the array last, which lets DayCell, the highlight and RefreshGot treat
    // day 7 like the other days.
    m_DayCells[6] = m_SeventhCell;
    if (ui::Text* label = m_MulLabel.Get()) {
        if (const fw::LocalizationComponent* localization = GameManager::Localization())
            label->SetText(LocalizationExtension::GetString(*localization, TextId::Mul, m_AdMultiple));
    }
}

void UISignInForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    // Begun before the buttons can be tapped, since OnAdClaimClick ties the video's answer to this
    // opening.
    m_Opening.Begin();
    m_RefreshElapsed = 0.0f;
    // Drawn at once, because OnUpdate would leave the previous opening's text standing for more
    // than a second.
    RedrawCountdown();
    for (int i = 0; i < 6; ++i) InitDayCell(i);
    if (SignInItem* seventh = m_DayCells[6].Get())
        seventh->Init(7, {}, m_SignIn != nullptr ? static_cast<float>(m_SignIn->GetRewardCountByDaySignIn(7)) : 0.0f);
    RefreshState();
}

void UISignInForm::OnClose(bool isShutdown, const std::any& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    m_Opening.End();
}

void UISignInForm::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    // Real time is summed until it passes one second. At 0.3 s a frame the text is redrawn at 1.2
    // s and the extra 0.2 is dropped; no error builds up, as the remaining time is asked of the
    // model at each redraw.
    m_RefreshElapsed += realElapseSeconds;
    if (m_RefreshElapsed > 1.0f) {
        m_RefreshElapsed = 0.0f;
        RedrawCountdown();
    }
}

void UISignInForm::RedrawCountdown()
{
    if (ui::Text* label = m_Countdown.Get(); label != nullptr && m_SignIn != nullptr)
        label->SetText(GameUtility::FormatHourMinSec(m_SignIn->GetSignInRefeshTime()));
}

// Takes 0 to 5 only: DayCell would also accept 6, but kDayIcons has six entries, so OnOpen fills
// the seventh cell itself. Without the model the reward is shown as 0.
void UISignInForm::InitDayCell(int index)
{
    SignInItem* item = DayCell(index);
    if (item == nullptr) return;
    ui::Node& cell = item->GetNode();
    cell.SetSiblingIndex(index);
    const int day = index + 1;
    item->Init(day, kDayIcons[static_cast<std::size_t>(index)],
               m_SignIn != nullptr ? static_cast<float>(m_SignIn->GetRewardCountByDaySignIn(day)) : 0.0f);
    // The reset has to come before the layout, which then sets the anchors, size and position that
    // should last.
    cell.Transform().ResetLocal();
    LayoutDayCell(cell, index);
}

void UISignInForm::LayoutDayCell(ui::Node& cell, int index)
{
    // Three to a row from the top left of the cells' parent.
    const int column = index % kColumns;
    const int row = index / kColumns;
    cell.Transform().SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    cell.Transform().SetSizeDelta(kCellSize);
    // The middle column lies at x 0. Index 5 is column 2, row 1: x = (2 - 1) * 285 = 285 and y =
    // -165 - 355 = -520.
    cell.Transform().SetAnchoredPosition({(static_cast<float>(column) - 1.0f) * (kCellSize.x + kCellGap.x),
                                          -kCellSize.y * 0.5f - static_cast<float>(row) * (kCellSize.y + kCellGap.y)});
}

// Shows either the two claims or the claimed mark, by the model's answer for today. A sign-in that
// is not of the diamond type shows neither claim while it is open, but still gets the highlight.
void UISignInForm::RefreshState()
{
    if (m_SignIn == nullptr) return;
    // Asked first: after a finished week the question restarts the count, so the highlight goes
    // back to the first day.
    const bool signedIn = m_SignIn->IsSignIn();
    m_SignedDays = m_SignIn->GetSignInDays();
    const bool claimable = m_SignIn->IsDiamondTypeSignIn() && !signedIn;
    dw::SetShownByMoving(m_AdGroup.Get(), claimable);
    dw::SetShownByMoving(m_ClaimButton.Get(), claimable);
    dw::SetShownByMoving(m_ClaimedMarker.Get(), signedIn);
    dw::SetShownByMoving(m_TodayHighlight.Get(), !signedIn);
    if (!signedIn) PlaceTodayMarker();
    for (const auto& cell : m_DayCells) {
        if (SignInItem* item = cell.Get()) item->RefreshGot();
    }
}

// Relies on the m_SignedDays that RefreshState has just read. The days already signed are also the
// index of the next cell: after 3 days, index 3 is day 4. A count of 7 has no next cell and leaves
// the highlight where it is.
void UISignInForm::PlaceTodayMarker()
{
    if (m_SignedDays >= m_DayCount || m_SignedDays < 0) return;
    ui::Node* highlight = m_TodayHighlight.Get();
    SignInItem* item = DayCell(m_SignedDays);
    ui::Node* rect = item != nullptr ? item->CellRect() : nullptr;
    if (highlight == nullptr || rect == nullptr) return;
    highlight->SetParent(*rect);
    // The cells differ in size, so the highlight takes the size of its target each time: 260 by
    // 330 on days 1 to 6, 830 by 240 on day 7.
    highlight->Transform().SetSizeDelta(rect->Transform().Size());
    highlight->Transform().SetWorldPosition(rect->Transform().WorldPosition());
}

void UISignInForm::OnClaimClick()
{
    if (m_SignIn == nullptr) return;
    m_SignIn->SigninSignIn(1, CachedTransform().Transform().WorldPosition());
    // The form subscribes to no event, so it has to redraw itself after a claim.
    RefreshState();
}

void UISignInForm::OnAdClaimClick()
{
    RewardedAdOffer::Show(AdSceneNames::SignInScene,
                          m_Opening.WhileOpen([this](bool rewarded) { OnAdClaimResult(rewarded); }));
}

void UISignInForm::OnAdClaimResult(bool rewarded)
{
    // Reported for both outcomes, so it stands before the early return. A video without a reward
    // signs nothing in and leaves both claims usable.
    AnalyticsEvents::Instance().DisplayRV(AdSceneNames::SignInScene, rewarded);
    if (!rewarded) {
        RewardedAdOffer::ShowNoAdsTip();
        return;
    }
    if (m_SignIn == nullptr) return;
    // The same sign-in as the plain claim with a multiple of 3 in place of 1.
    m_SignIn->SigninSignIn(m_AdMultiple, CachedTransform().Transform().WorldPosition());
    RefreshState();
}

void UISignInForm::OnCloseClick() { CloseAndNotify(); }

void UISignInForm::CloseAndNotify()
{
    Close();
    // True means today's sign-in is still to be claimed; without the model the notice says false.
    // It is sent from here and not from OnClose, so a close that bypasses this method sends none.
    if (fw::EventComponent* events = GameManager::Event())
        events->Fire(
            this, NoticeStateEventArgs::Create(m_SignIn != nullptr && !m_SignIn->IsSignIn(), NoticeType::SignInEnum));
}

}  // namespace game
