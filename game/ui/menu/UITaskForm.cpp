/*
 * Lists the daily tasks, counts down to their renewal and pays a finished task through an award
 * panel laid over the list. OnInit copies one row per task record, and rows and records are paired
 * by index from then on. A TaskRewardEventArgs opens the panel and stores the amount and task id,
 * and ClaimReward later pays from those two fields. After paying it fires a TaskRefreshEventArgs,
 * which comes back through this form's own subscription and redraws the rows. Events and the timer
 * are held only between OnOpen and OnClose.
 */
#include "game/ui/menu/UITaskForm.h"

#include <string>

#include "game/frame/ui/NodeClick.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/tables/UISoundId.h"
#include "game/events/FlyCoinEventArgs.h"
#include "game/events/NoticeStateEventArgs.h"
#include "game/events/TaskRefreshEventArgs.h"
#include "game/events/TaskRewardEventArgs.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/frame/ui/TimerTask.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataUITask.h"
#include "game/services/AdManager.h"
#include "game/services/AdSceneNames.h"
#include "game/services/AnalyticsEvents.h"
#include "game/frame/widgets/FormWidgets.h"
#include "game/ui/menu/RewardedAdOffer.h"
#include "game/ui/menu/TaskItem.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

using dw = FormWidgets;
namespace sn = SpriteNames;

constexpr glm::vec2 kRowSize{880.0f, 170.0f};
constexpr float kRowGap = 16.0f;

// Touches the node only when its own flag differs, so hiding a hidden panel again does nothing.
void SetActive(ui::Node* node, bool active)
{
    if (node != nullptr && node->ActiveSelf() != active) node->SetActive(active);
}

// Changes x alone, so the buttons can slide sideways without losing their height or depth.
void SetLocalX(ui::Node& node, float x)
{
    glm::vec3 p = node.Transform().LocalPosition();
    p.x = x;
    node.Transform().SetLocalPosition(p);
}

void SetInteractable(ui::Node& node, bool on)
{
    if (auto* button = node.GetComponent<ui::Button>()) button->SetInteractable(on);
}

// Scales from the node's present size. Registering the node as target lets KillTarget stop the
// tween, and the weak reference makes a late step harmless once the node is gone.
tween::Tween ScaleTo(tween::TweenManager& tweens, ui::Node& node, float scale, float duration)
{
    const ui::WeakRef<ui::Node> ref(&node);
    return tweens
        .ToVec3([ref] { return ref ? ref->Transform().LocalScale() : glm::vec3(1.0f); },
                [ref](glm::vec3 s) {
                    if (ui::Node* n = ref.Get()) n->Transform().SetLocalScale(s);
                },
                glm::vec3(scale), duration)
        .SetTarget(&node);
}

// Built like ScaleTo and registered on the same kind of target, so one KillTarget on a button ends
// both its slide and its scaling.
tween::Tween MoveXTo(tween::TweenManager& tweens, ui::Node& node, float x, float duration)
{
    const ui::WeakRef<ui::Node> ref(&node);
    return tweens
        .ToFloat([ref] { return ref ? ref->Transform().LocalPosition().x : 0.0f; },
                 [ref](float v) {
                     if (ui::Node* n = ref.Get()) SetLocalX(*n, v);
                 },
                 x, duration)
        .SetTarget(&node);
}

// The row every task row is copied from.
void BuildRow(ui::Node& row)
{
    const glm::vec2 centre{0.5f, 0.5f};
    row.Transform().SetSizeDelta(kRowSize);
    dw::AddImage(dw::AddStretched(row, "Bg"), sn::PanelItem).SetType(ui::Image::Type::Sliced);
    ui::Node& nameBg = dw::Add(row, "NameBg", {0.0f, 1.0f}, {420.0f, 64.0f}, {230.0f, -46.0f});
    dw::AddImage(nameBg, sn::PanelTitle).SetType(ui::Image::Type::Sliced);
    dw::AddText(dw::Add(nameBg, "Name", centre, {400.0f, 60.0f}), 34);
    dw::AddText(dw::Add(row, "Progress", {0.0f, 0.0f}, {200.0f, 50.0f}, {130.0f, 45.0f}), 34);
    ui::Node& award = dw::Add(row, "Award", centre, {160.0f, 70.0f}, {60.0f, -10.0f});
    dw::AddImage(award, sn::PanelDark, {1.0f, 1.0f, 1.0f, 0.6f}).SetType(ui::Image::Type::Sliced);
    dw::AddText(dw::Add(award, "Label", centre, {160.0f, 60.0f}), 38);
    dw::AddImage(dw::Add(award, "Icon", {0.0f, 0.5f}, {60.0f, 60.0f}, {-30.0f, 0.0f}), sn::Coin);

    // The four children stretch over the same 240 by 110 place, and Received below uses that place
    // too. They are alternatives that would cover one another if shown together.
    ui::Node& buttons = dw::Add(row, "Buttons", {1.0f, 0.5f}, {240.0f, 110.0f}, {-140.0f, 0.0f});
    dw::AddButton(dw::AddStretched(buttons, "ClaimButton"), sn::ButtonYellow, "Claim", 44);
    ui::Node& adGroup = dw::AddStretched(buttons, "AdGroup");
    ui::Node& ad = dw::AddStretched(adGroup, "AdButton");
    dw::AddButton(ad, sn::ButtonGreen, "  Claim", 44);
    dw::AddImage(dw::Add(ad, "Video", {0.0f, 0.5f}, {64.0f, 64.0f}, {44.0f, 0.0f}), sn::Video);
    ui::Node& unfinished = dw::AddStretched(buttons, "Unfinished");
    dw::AddImage(unfinished, sn::ButtonGray).SetType(ui::Image::Type::Sliced);
    dw::AddText(dw::AddStretched(unfinished, "Caption"), 40).SetText("Go on");
    ui::Node& notYet = dw::AddStretched(buttons, "AdNotYet");
    dw::AddImage(notYet, sn::ButtonGray).SetType(ui::Image::Type::Sliced);
    dw::AddImage(dw::Add(notYet, "Video", centre, {64.0f, 64.0f}), sn::Video, {1.0f, 1.0f, 1.0f, 0.5f});
    ui::Node& received = dw::Add(row, "Received", {1.0f, 0.5f}, {240.0f, 110.0f}, {-140.0f, 0.0f});
    dw::AddImage(dw::Add(received, "Check", {0.0f, 0.5f}, {70.0f, 70.0f}, {40.0f, 0.0f}), sn::Check);
    dw::AddText(dw::Add(received, "Caption", centre, {160.0f, 80.0f}, {30.0f, 0.0f}), 38).SetText("Taken");
}

}  // namespace

UITaskForm::UITaskForm() = default;
// The timer and the event handlers call back into this object, so both must be let go here as
// well, in case the form is destroyed without having been closed.
UITaskForm::~UITaskForm()
{
    StopRefreshTimer();
    UnsubscribeEvents();
}

void UITaskForm::OnBuild(ui::Node& root)
{
    const glm::vec2 centre{0.5f, 0.5f};
    dw::AddImage(dw::AddStretched(root, "Dim"), sn::White, {0.0f, 0.0f, 0.0f, 0.6f}).SetRaycastTarget(true);
    ui::Node& panel = dw::Add(root, "Panel", centre, {960.0f, 1480.0f});
    dw::AddImage(panel, sn::PanelPopup).SetType(ui::Image::Type::Sliced);
    dw::AddText(dw::Add(panel, "Title", {0.5f, 1.0f}, {760.0f, 110.0f}, {0.0f, -80.0f}), 68).SetText("Daily tasks");
    ui::Node& close = dw::Add(panel, "CloseButton", {1.0f, 1.0f}, {110.0f, 110.0f}, {-70.0f, -70.0f});
    dw::AddButton(close, sn::ButtonClose);
    m_CloseButton = &close;
    m_Countdown = &dw::AddText(dw::Add(panel, "Countdown", {0.5f, 1.0f}, {760.0f, 60.0f}, {0.0f, -170.0f}), 40);
    // Each row takes 170 and a gap 16, so six rows need 6 * 170 + 5 * 16 = 1100 and fit the height
    // of 1150; a seventh would end at 1286.
    m_RowsParent = &dw::Add(panel, "Rows", {0.5f, 1.0f}, {kRowSize.x, 1150.0f}, {0.0f, -800.0f});
    ui::Node& rowTemplate = dw::Add(panel, "RowTemplate", centre, kRowSize);
    BuildRow(rowTemplate);
    // Added to the template before any copying, because BuildItems expects to find a TaskItem on
    // each copy and uses it without a null test.
    rowTemplate.AddComponent<TaskItem>();
    m_RowTemplate = &rowTemplate;

    ui::Node& award = dw::AddStretched(root, "AwardPanel");
    m_AwardPanel = &award;
    dw::AddImage(award, sn::White, {0.0f, 0.0f, 0.0f, 0.7f}).SetRaycastTarget(true);
    ui::Node& box = dw::Add(award, "Box", centre, {860.0f, 700.0f});
    dw::AddImage(box, sn::PanelPopup).SetType(ui::Image::Type::Sliced);
    dw::AddImage(dw::Add(box, "Coins", centre, {220.0f, 220.0f}, {0.0f, 120.0f}), sn::Coin);
    m_AwardLabel = &dw::AddText(dw::Add(box, "AwardLabel", centre, {760.0f, 90.0f}, {0.0f, -50.0f}), 56);
    // Both buttons start centred on this zero-sized node, one over the other. PlayAwardIntro and
    // ShowAwardButtons set where they stand, by local x.
    ui::Node& buttons = dw::Add(box, "Buttons", {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 130.0f});
    ui::Node& ad = dw::Add(buttons, "AdButton", centre, {300.0f, 130.0f});
    dw::AddButton(ad, sn::ButtonGreen);
    dw::AddImage(dw::Add(ad, "Video", {0.0f, 0.5f}, {70.0f, 70.0f}, {55.0f, 0.0f}), sn::Video);
    m_MulLabel = &dw::AddText(dw::Add(ad, "Mul", centre, {160.0f, 100.0f}, {35.0f, 0.0f}), 56);
    m_AdButton = &ad;
    ui::Node& closeAward = dw::Add(buttons, "CloseAwardButton", centre, {260.0f, 110.0f});
    dw::AddButton(closeAward, sn::ButtonYellow, "Claim", 48);
    m_CloseAwardButton = &closeAward;
}

void UITaskForm::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    m_Task = GetDataManager<DataUITask>();
    AddNodeClickListener(
        m_CloseButton, [this] { OnCloseClick(); }, UISoundId::ui_viewClose);
    AddNodeClickListener(
        m_CloseAwardButton, [this] { OnAwardCloseClick(); }, UISoundId::ui_viewClose);
    AddNodeClickListener(
        m_AdButton, [this] { OnAdClaimClick(); }, UISoundId::ui_button);
    if (ui::Text* label = m_MulLabel.Get()) {
        if (const fw::LocalizationComponent* localization = GameManager::Localization())
            label->SetText(LocalizationExtension::GetString(*localization, TextId::Mul, m_AdMultiple));
    }
    // Needs m_Task, read above; without the model no rows are made.
    BuildItems();
}

// Makes the rows once for the life of the form. m_Items gets them in the order of the records, and
// RefreshItems counts on that order, since it matches by index and not by task id.
void UITaskForm::BuildItems()
{
    ui::Node* rowTemplate = m_RowTemplate.Get();
    ui::Node* parent = m_RowsParent.Get();
    if (m_Task == nullptr || rowTemplate == nullptr || parent == nullptr) return;
    int index = 0;
    for (const TaskRecord& record : m_Task->GetAssignmentInfoList()) {
        ui::Node& row = rowTemplate->CloneInto(*parent);
        row.SetName("Task" + std::to_string(record.TaskId));
        row.Transform().ResetLocal();
        // One under the other from the top of the rows' parent.
        row.Transform().SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        row.Transform().SetSizeDelta(kRowSize);
        // Index 2 lands at y = -85 - 2 * 186 = -457, measured from the top to the row's middle.
        row.Transform().SetAnchoredPosition(
            {0.0f, -kRowSize.y * 0.5f - static_cast<float>(index) * (kRowSize.y + kRowGap)});
        auto* item = row.GetComponent<TaskItem>();
        item->Init(record);
        m_Items.emplace_back(item);
        ++index;
    }
    // Hidden only after the loop, so the copies are taken from a row that is still active.
    rowTemplate->SetActive(false);
}

void UITaskForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    SubscribeEvents();
    StartRefreshCountdown();
    RefreshItems();
    // OnBuild leaves the award panel active, so the first opening has to hide it before it covers
    // the list.
    HideAwardPanel();
}

void UITaskForm::OnClose(bool isShutdown, const std::any& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    UnsubscribeEvents();
    // Any close ends the countdown, not only the close button: a level's start closes every form.
    StopRefreshTimer();
    // A reward left unclaimed is not paid by closing: the form does not mark its task as taken.
    HideAwardPanel();
}

void UITaskForm::SubscribeEvents()
{
    // Old subscriptions go first, so opening twice without a close between does not handle each
    // event twice.
    UnsubscribeEvents();
    fw::EventComponent* events = GameManager::Event();
    if (events == nullptr) return;
    m_Subscriptions.push_back(
        events->Subscribe<TaskRefreshEventArgs>([this](const void*, const TaskRefreshEventArgs&) { RefreshItems(); }));
    m_Subscriptions.push_back(events->Subscribe<TaskRewardEventArgs>(
        [this](const void*, const TaskRewardEventArgs& reward) { OnTaskReward(reward); }));
}

void UITaskForm::UnsubscribeEvents()
{
    fw::EventComponent* events = GameManager::Event();
    if (events != nullptr)
        for (const auto id : m_Subscriptions) events->Unsubscribe(id);
    // Cleared even when there is no event component, so stale ids are never kept for a later call.
    m_Subscriptions.clear();
}

void UITaskForm::StopRefreshTimer()
{
    // Cancelled before the handle is dropped; letting go of the pointer alone is not relied on to
    // stop the ticks.
    if (m_RefreshTimer != nullptr) m_RefreshTimer->Cancel();
    m_RefreshTimer.reset();
}

// The model is asked for the time left once per opening, and the ticks then count down from that
// number. The old timer is stopped first, as two running timers would take off two seconds each
// second.
void UITaskForm::StartRefreshCountdown()
{
    StopRefreshTimer();
    m_RefreshSeconds = m_Task != nullptr ? m_Task->GetAssignmentTime() : 0;
    // Shown at once, since the timer's interval is a full second.
    if (ui::Text* label = m_Countdown.Get()) label->SetText(GameUtility::FormatHourMinSec(m_RefreshSeconds));
    if (TimerComponent* timer = GameManager::Timer())
        m_RefreshTimer = timer->AddTimer(
            1.0f, [this] { TickRefreshCountdown(); }, nullptr, true, false, nullptr);
}

void UITaskForm::TickRefreshCountdown()
{
    --m_RefreshSeconds;
    if (ui::Text* label = m_Countdown.Get()) label->SetText(GameUtility::FormatHourMinSec(m_RefreshSeconds));
}

void UITaskForm::RefreshItems()
{
    if (m_Task == nullptr) return;
    std::vector<TaskRecord>& records = m_Task->GetAssignmentInfoList();
    // Stops at the shorter of the two lists, so a change in the number of records cannot lead to a
    // read past either end.
    for (std::size_t i = 0; i < m_Items.size() && i < records.size(); ++i) {
        // Comes before Refresh so the row is drawn from the record as this call leaves it.
        m_Task->ResfreshGold(records[i]);
        if (TaskItem* item = m_Items[i].Get()) item->Refresh(records[i]);
    }
}

// Opens the panel without paying anything: the amount and task id are kept for ClaimReward, which
// runs when one of the two buttons is used. A reward that arrives while the panel is up replaces
// both values.
void UITaskForm::OnTaskReward(const TaskRewardEventArgs& reward)
{
    m_AwardOpening.Begin();
    SetActive(m_AwardPanel.Get(), true);
    m_AwardAmount = static_cast<float>(reward.Amount());
    m_AwardTaskId = reward.TaskId();
    if (ui::Text* label = m_AwardLabel.Get()) {
        std::string title;
        if (const fw::LocalizationComponent* localization = GameManager::Localization())
            title = LocalizationExtension::GetString(*localization, TextId::TaskReward);
        label->SetText(title + " " + GameUtility::FormatNumberWithUnit(m_AwardAmount));
    }
    PlayAwardIntro();
    AdManager::Instance().ShowNativeAd(AdManager::NativePlacementId(), NATIVE_SCENE);
    // Remembers that this panel asked for the ad, so HideAwardPanel hides it once and leaves the
    // native ad alone when no panel was shown.
    m_AwardNativeAd = true;
}

// First half of the panel's entry: both buttons are put in the middle with the plain claim shrunk
// to nothing, and ShowAwardButtons moves them apart afterwards.
void UITaskForm::PlayAwardIntro()
{
    ui::Node* ad = m_AdButton.Get();
    ui::Node* close = m_CloseAwardButton.Get();
    if (ad == nullptr || close == nullptr) return;
    tween::TweenManager* tweens = tween::TweenManager::Current();
    // Tweens from an earlier reward could still be running and would pull the buttons away from
    // the start values set below.
    if (tweens != nullptr) {
        tweens->KillTarget(ad);
        tweens->KillTarget(close);
    }
    SetLocalX(*ad, 0.0f);
    SetLocalX(*close, 0.0f);
    close->Transform().SetLocalScale(0.0f);
    // Out of reach under the video's button until the two stand apart.
    SetInteractable(*close, false);
    if (tweens == nullptr) {
        ShowAwardButtons();
        return;
    }
    // The scaling starts from the button's present size; if that is already 1, it serves only as a
    // wait of AWARD_INTRO_TIME. The opening is checked before this object is used, so a panel
    // closed in the meantime gets no second half.
    ScaleTo(*tweens, *ad, 1.0f, AWARD_INTRO_TIME).OnComplete([this, panel = m_AwardOpening.Opening()] {
        if (!panel.expired()) ShowAwardButtons();
    });
}

void UITaskForm::ShowAwardButtons()
{
    ui::Node* ad = m_AdButton.Get();
    ui::Node* close = m_CloseAwardButton.Get();
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (ad == nullptr || close == nullptr) return;
    // Without tweens the end state is set directly, with the plain claim usable at once. It must
    // match what the tweens below arrive at.
    if (tweens == nullptr) {
        SetLocalX(*ad, AD_BUTTON_X);
        SetLocalX(*close, CLOSE_AWARD_X);
        close->Transform().SetLocalScale(1.0f);
        SetInteractable(*close, true);
        return;
    }
    // The two slides and the scaling share one duration, so the end of the scaling also marks the
    // end of the slides.
    MoveXTo(*tweens, *ad, AD_BUTTON_X, AWARD_BUTTONS_TIME);
    MoveXTo(*tweens, *close, CLOSE_AWARD_X, AWARD_BUTTONS_TIME);
    // The plain claim takes taps once it stands beside the video's button, seen whole.
    ScaleTo(*tweens, *close, 1.0f, AWARD_BUTTONS_TIME)
        .OnComplete([this, panel = m_AwardOpening.Opening(), ref = ui::WeakRef<ui::Node>(close)] {
            if (ui::Node* n = ref.Get(); n != nullptr && !panel.expired()) SetInteractable(*n, true);
        });
}

// Can be called at any time, also with no panel showing: OnOpen, OnClose and both claims use it.
void UITaskForm::HideAwardPanel()
{
    // Ended first, so that a video's answer or a tween's completion still on its way no longer
    // counts for this panel.
    m_AwardOpening.End();
    if (tween::TweenManager* tweens = tween::TweenManager::Current()) {
        if (ui::Node* ad = m_AdButton.Get()) tweens->KillTarget(ad);
        if (ui::Node* close = m_CloseAwardButton.Get()) tweens->KillTarget(close);
    }
    SetActive(m_AwardPanel.Get(), false);
    // The panel's native ad ends with the panel, by a claim or by any close of the form.
    if (m_AwardNativeAd) AdManager::Instance().HideNativeAd();
    m_AwardNativeAd = false;
}

void UITaskForm::OnAwardCloseClick()
{
    // Paid before the panel is hidden. The panel closes even when ClaimReward finds nothing to
    // pay.
    ClaimReward(1.0f);
    HideAwardPanel();
}

void UITaskForm::OnAdClaimClick()
{
    // The answer is bound to this panel's opening, so a late one cannot claim a different reward
    // whose id has since been stored.
    RewardedAdOffer::Show(AdSceneNames::TaskScene,
                          m_AwardOpening.WhileOpen([this](bool rewarded) { OnAdClaimResult(rewarded); }));
}

void UITaskForm::OnAdClaimResult(bool rewarded)
{
    AnalyticsEvents::Instance().DisplayRV(AdSceneNames::TaskScene, rewarded);
    // Without a reward the panel stays open, and the player can try again or take the plain claim.
    if (!rewarded) return;
    ClaimReward(static_cast<float>(m_AdMultiple));
    HideAwardPanel();
}

// Pays the stored amount times the multiple: a reward of 50 gives 50 by the plain claim and 150 by
// the video, where m_AdMultiple is 3. The task is marked as taken before the coins are sent.
void UITaskForm::ClaimReward(float multiple)
{
    // Only a finished task moves to taken: a second claim of the same reward pays nothing.
    if (m_Task == nullptr || !m_Task->SetAssignmentByGetReward(m_AwardTaskId)) {
        GameLog::LogInfo("task {}: not waiting for its reward, nothing paid", m_AwardTaskId);
        return;
    }
    fw::EventComponent* events = GameManager::Event();
    if (events == nullptr) return;
    // The form adds no coins itself; the amount leaves with this event, starting from the form's
    // own position.
    events->Fire(this, FlyCoinEventArgs::Create(static_cast<double>(m_AwardAmount * multiple),
                                                CachedTransform().Transform().WorldPosition(), FLY_COIN_KEY, nullptr));
    // The flag is true for the video's claim and false for the plain one, whose multiple is
    // exactly 1.
    AnalyticsEvents::Instance().TaskGet(m_AwardTaskId, multiple > 1.0f);
    events->Fire(this, TaskRefreshEventArgs::Create());
}

void UITaskForm::OnCloseClick()
{
    Close();
    // The notice carries the model's answer at the moment of closing, or false without a model. It
    // belongs to the close button: OnClose, which also runs for other closes, sends none.
    if (fw::EventComponent* events = GameManager::Event())
        events->Fire(this, NoticeStateEventArgs::Create(m_Task != nullptr && m_Task->HasFinishAssignment(),
                                                        NoticeType::DailyMissionEnum));
}

}  // namespace game
