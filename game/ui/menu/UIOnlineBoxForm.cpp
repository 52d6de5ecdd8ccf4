/*
 * Shows the online box in one of three layouts and opens it in return for a rewarded video. The
 * int mode given to OnOpen picks either the offer of a box or a waiting box with a countdown, and
 * the waiting layout turns into the ready one when the time is up. The remaining seconds belong to
 * DataUIOnlineBox; the timer here only redraws them and watches for the end. Video callbacks are
 * wrapped by m_Opening, which OnOpen begins and OnClose ends. A rewarded video closes this form
 * before the reward form is opened.
 */
#include "game/ui/menu/UIOnlineBoxForm.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/frame/ui/NodeClick.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/tables/UISoundId.h"
#include "game/events/OnlineBoxCloseEventArgs.h"
#include "game/events/OnlineBoxRewardEventArgs.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/frame/ui/TimerTask.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataUIOnlineBox.h"
#include "game/services/AdManager.h"
#include "game/services/AdSceneNames.h"
#include "game/services/AnalyticsEvents.h"
#include "game/frame/widgets/FormWidgets.h"
#include "game/ui/menu/RewardedAdOffer.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

using dw = FormWidgets;
namespace sn = SpriteNames;

// The picture of a box row, by its place in the table; the high type's first row for an offer.
std::string_view BoxSprite(int boxId)
{
    // Box ids count from 1 and the sprites from 0, so id 4 takes index 3. The clamp gives an id of
    // 0 or less the first picture and an id past the table the last one. The table must not be
    // empty, or the upper bound would fall below the lower.
    const int index = std::clamp(boxId - 1, 0, static_cast<int>(sn::OnlineBoxes.size()) - 1);
    return sn::OnlineBoxes[static_cast<std::size_t>(index)];
}

// A slot that places what is shown at its origin.
ui::Node& AddSlot(ui::Node& panel, const char* name, glm::vec2 anchor, glm::vec2 position)
{
    // The slot has no size, so a child's anchor makes no difference to where it lands: each one
    // falls on the same point.
    return dw::Add(panel, name, anchor, {0.0f, 0.0f}, position);
}

}  // namespace

UIOnlineBoxForm::UIOnlineBoxForm() = default;
// The timer's callback holds a plain pointer to the form, so the timer must not outlive it, even
// if the form is destroyed without a close.
UIOnlineBoxForm::~UIOnlineBoxForm() { StopCountdown(); }

void UIOnlineBoxForm::OnBuild(ui::Node& root)
{
    const glm::vec2 centre{0.5f, 0.5f};
    const glm::vec2 bottom{0.5f, 0.0f};
    // The dim layer takes the taps that miss the panel's buttons, so they do not reach what lies
    // beneath the form.
    dw::AddImage(dw::AddStretched(root, "Dim"), sn::White, {0.0f, 0.0f, 0.0f, 0.6f}).SetRaycastTarget(true);
    ui::Node& panel = dw::Add(root, "Panel", centre, {900.0f, 1120.0f});
    dw::AddImage(panel, sn::PanelPopup).SetType(ui::Image::Type::Sliced);
    dw::AddText(dw::Add(panel, "Title", {0.5f, 1.0f}, {760.0f, 110.0f}, {0.0f, -80.0f}), 68).SetText("Online box");
    m_BoxImage = &dw::AddImage(dw::Add(panel, "Box", centre, {360.0f, 360.0f}, {0.0f, 170.0f}), sn::OnlineBoxes[0]);

    // The slot keeps the place in the panel while the group inside it is what gets moved out of
    // view and back. The other slots below work the same way.
    ui::Node& closeSlot = AddSlot(panel, "CloseSlot", {1.0f, 1.0f}, {-70.0f, -70.0f});
    ui::Node& closeGroup = dw::Add(closeSlot, "CloseGroup", centre, {110.0f, 110.0f});
    m_CloseGroup = &closeGroup;
    ui::Node& close = dw::AddStretched(closeGroup, "CloseButton");
    dw::AddButton(close, sn::ButtonClose);
    m_CloseButton = &close;

    ui::Node& openTime =
        dw::Add(AddSlot(panel, "OpenTimeSlot", centre, {0.0f, -80.0f}), "OpenTimeGroup", centre, {700.0f, 100.0f});
    m_OpenTimeGroup = &openTime;
    dw::AddImage(dw::Add(openTime, "Clock", {0.0f, 0.5f}, {80.0f, 80.0f}, {120.0f, 0.0f}), sn::Clock);
    dw::AddText(dw::Add(openTime, "Caption", centre, {300.0f, 90.0f}, {-40.0f, 0.0f}), 48).SetText("Opens in");
    m_Countdown = &dw::AddText(dw::Add(openTime, "Countdown", centre, {220.0f, 90.0f}, {190.0f, 0.0f}), 56);

    ui::Node& adsTip =
        dw::Add(AddSlot(panel, "BoxAdsTipSlot", centre, {0.0f, -180.0f}), "BoxAdsTip", centre, {780.0f, 80.0f});
    dw::AddText(adsTip, 40).SetText("Watch a video to open it now");
    m_BoxAdsTip = &adsTip;
    ui::Node& getTip =
        dw::Add(AddSlot(panel, "GetBoxTipSlot", centre, {0.0f, -120.0f}), "GetBoxTip", centre, {780.0f, 90.0f});
    dw::AddText(getTip, 44).SetText("Watch a video to open the box");
    m_GetBoxTip = &getTip;

    // The claim and open-now buttons share this slot and would cover each other, so each layout
    // shows exactly one of them.
    ui::Node& buttons = AddSlot(panel, "ButtonSlot", bottom, {0.0f, 250.0f});
    ui::Node& adClaim = dw::Add(buttons, "AdClaimButton", centre, {440.0f, 140.0f});
    dw::AddButton(adClaim, sn::ButtonGreen, "    Open", 54);
    dw::AddImage(dw::Add(adClaim, "Video", {0.0f, 0.5f}, {90.0f, 90.0f}, {80.0f, 0.0f}), sn::Video);
    m_AdClaimButton = &adClaim;
    ui::Node& openNow = dw::Add(buttons, "OpenNowButton", centre, {440.0f, 140.0f});
    dw::AddButton(openNow, sn::ButtonGreen, "    Open now", 50);
    dw::AddImage(dw::Add(openNow, "Video", {0.0f, 0.5f}, {90.0f, 90.0f}, {70.0f, 0.0f}), sn::Video);
    m_OpenNowButton = &openNow;
    ui::Node& giveUp =
        dw::Add(AddSlot(panel, "GiveUpSlot", bottom, {0.0f, 100.0f}), "GiveUpGroup", centre, {440.0f, 90.0f});
    m_GiveUpGroup = &giveUp;
    ui::Node& giveUpButton = dw::AddStretched(giveUp, "GiveUpButton");
    dw::AddButton(giveUpButton, sn::ButtonGray, "Keep it for later", 40);
    m_GiveUpButton = &giveUpButton;
}

void UIOnlineBoxForm::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    // May be null; the methods that read the box list test for that.
    m_OnlineBox = GetDataManager<DataUIOnlineBox>();
    AddNodeClickListener(
        m_CloseButton, [this] { OnCloseClick(); }, UISoundId::ui_viewClose);
    AddNodeClickListener(
        m_AdClaimButton, [this] { OnAdClaimClick(); }, UISoundId::ui_button);
    AddNodeClickListener(
        m_OpenNowButton, [this] { OnOpenNowClick(); }, UISoundId::ui_button);
    AddNodeClickListener(
        m_GiveUpButton, [this] { OnGiveUpClick(); }, UISoundId::ui_button);
}

void UIOnlineBoxForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    // Begun before a layout is shown, so a video asked for from its buttons belongs to this
    // opening.
    m_Opening.Begin();
    m_Layout = Layout::None;
    // Clears what an earlier opening left in view, since an unknown mode shows no layout that
    // would do so.
    HideAllButtons();
    // The cast gives null unless the user data holds exactly an int, so empty data or a bool ends
    // in the warning branch.
    const int* mode = std::any_cast<int>(&userData);
    if (mode != nullptr && *mode == MODE_WAITING) {
        ShowWaitingLayout();
    } else if (mode != nullptr && *mode == MODE_OFFER) {
        ShowOfferLayout();
    } else {
        GameLog::LogWarning("online box form: opened without a mode it knows; only the buttons are hidden");
    }
    // Comes after the layout is chosen, because the picture depends on m_Layout.
    ShowBoxPicture();
    AdManager::Instance().ShowNativeAd(AdManager::NativePlacementId(), NATIVE_SCENE);
}

void UIOnlineBoxForm::OnClose(bool isShutdown, const std::any& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    m_Opening.End();
    // Every close ends the countdown and the native ad, also a level's start that closes all forms.
    StopCountdown();
    AdManager::Instance().HideNativeAd();
}

void UIOnlineBoxForm::ShowBoxPicture()
{
    ui::Image* image = m_BoxImage.Get();
    if (image == nullptr || m_OnlineBox == nullptr) return;
    const auto& boxes = m_OnlineBox->LineBoxInfoList();
    int boxId = 1;
    // Outside an offer the first box in the list is the one shown, and its id picks the picture.
    // For an offer, or with an empty list, the temporary type decides: the high type gives row 4,
    // any other row 1.
    if (m_Layout != Layout::Offer && !boxes.empty()) {
        boxId = boxes.front().BoxId;
    } else if (m_OnlineBox->TempOnlineBoxType() == DataUIOnlineBox::ONLINE_BOX_TYPE_HIGH) {
        boxId = 4;
    }
    image->SetSpriteName(std::string(BoxSprite(boxId)));
}

void UIOnlineBoxForm::HideAllButtons()
{
    // Each layout sets these same seven nodes itself, so changing from one layout to another needs
    // no call to this first. A node added here has to be added to all three layouts too.
    dw::SetShownByMoving(m_CloseGroup.Get(), false);
    dw::SetShownByMoving(m_GiveUpGroup.Get(), false);
    dw::SetShownByMoving(m_OpenNowButton.Get(), false);
    dw::SetShownByMoving(m_AdClaimButton.Get(), false);
    // The tips belong to the layouts; none shows before one is chosen.
    dw::SetShownByMoving(m_OpenTimeGroup.Get(), false);
    dw::SetShownByMoving(m_BoxAdsTip.Get(), false);
    dw::SetShownByMoving(m_GetBoxTip.Get(), false);
}

void UIOnlineBoxForm::ShowOfferLayout()
{
    // There is no close button here: the player either claims the box or gives it up, and giving
    // up is what can put the box into the waiting list.
    m_Layout = Layout::Offer;
    dw::SetShownByMoving(m_CloseGroup.Get(), false);
    dw::SetShownByMoving(m_OpenTimeGroup.Get(), false);
    dw::SetShownByMoving(m_BoxAdsTip.Get(), false);
    dw::SetShownByMoving(m_GetBoxTip.Get(), true);
    dw::SetShownByMoving(m_OpenNowButton.Get(), false);
    dw::SetShownByMoving(m_AdClaimButton.Get(), true);
    dw::SetShownByMoving(m_GiveUpGroup.Get(), true);
    AnalyticsEvents::Instance().BoxPop();
}

void UIOnlineBoxForm::ShowWaitingLayout()
{
    // Shows the open-now button and not the claim button, because the two lead to different
    // results: only OnOpenNowResult fires the reward event.
    m_Layout = Layout::Waiting;
    dw::SetShownByMoving(m_CloseGroup.Get(), true);
    dw::SetShownByMoving(m_OpenTimeGroup.Get(), true);
    dw::SetShownByMoving(m_BoxAdsTip.Get(), true);
    dw::SetShownByMoving(m_GetBoxTip.Get(), false);
    dw::SetShownByMoving(m_OpenNowButton.Get(), true);
    dw::SetShownByMoving(m_AdClaimButton.Get(), false);
    dw::SetShownByMoving(m_GiveUpGroup.Get(), false);
    // A box with no seconds left still gets this layout; TickCountdown is what moves it on to the
    // ready one.
    StartCountdown();
}

void UIOnlineBoxForm::ShowReadyLayout()
{
    // This is reached from the timer's own tick. Without the cancel, later ticks would find the
    // time still at its end and lay out the form again.
    GameUtility::CancelTimerThen(m_CountdownTimer, nullptr);
    m_CountdownTimer.reset();
    m_Layout = Layout::Ready;
    // The close stays: with no video ready the form could not be left otherwise.
    dw::SetShownByMoving(m_CloseGroup.Get(), true);
    dw::SetShownByMoving(m_OpenTimeGroup.Get(), false);
    dw::SetShownByMoving(m_BoxAdsTip.Get(), false);
    dw::SetShownByMoving(m_GetBoxTip.Get(), true);
    dw::SetShownByMoving(m_OpenNowButton.Get(), false);
    // The same claim button as in the offer, so both layouts end in OnAdClaimResult and pass the
    // reward form the same data.
    dw::SetShownByMoving(m_AdClaimButton.Get(), true);
    dw::SetShownByMoving(m_GiveUpGroup.Get(), false);
}

void UIOnlineBoxForm::RedrawCountdown()
{
    ui::Text* label = m_Countdown.Get();
    if (label == nullptr || m_OnlineBox == nullptr) return;
    const auto& boxes = m_OnlineBox->LineBoxInfoList();
    // An empty list is drawn as 0 seconds, which matches TickCountdown, where it counts as ended.
    label->SetText(GameUtility::FormatMinSec(boxes.empty() ? 0 : boxes.front().RemainSeconds));
}

void UIOnlineBoxForm::StartCountdown()
{
    // Ends any earlier timer, so that two never tick for one form. The time is then drawn at once
    // and does not wait for the first tick; without a timer component it stays as drawn.
    StopCountdown();
    RedrawCountdown();
    if (TimerComponent* timers = GameManager::Timer())
        m_CountdownTimer = timers->AddTimer(
            COUNTDOWN_STEP, [this] { TickCountdown(); }, nullptr, true, false, nullptr);
}

void UIOnlineBoxForm::TickCountdown()
{
    RedrawCountdown();
    // The model counts the box down; the form only watches for its end. No box left counts as ended.
    const auto* boxes = m_OnlineBox != nullptr ? &m_OnlineBox->LineBoxInfoList() : nullptr;
    // With 1 second left the form keeps waiting; at 0, or when the list has become empty in the
    // meantime, it turns ready.
    if (boxes == nullptr || boxes->empty() || boxes->front().RemainSeconds <= 0) ShowReadyLayout();
}

void UIOnlineBoxForm::StopCountdown()
{
    // Can be called any number of times: after the first call the pointer is null and nothing is
    // left to cancel.
    if (m_CountdownTimer != nullptr) m_CountdownTimer->Cancel();
    m_CountdownTimer.reset();
}

void UIOnlineBoxForm::CloseForm()
{
    // OnClose stops the countdown and hides the ad as well. Doing it here too covers a form that
    // is no longer available, for which Close is skipped.
    StopCountdown();
    if (Available()) Close();
    AdManager::Instance().HideNativeAd();
}

void UIOnlineBoxForm::OnCloseClick() { CloseForm(); }

void UIOnlineBoxForm::OnAdClaimClick()
{
    // The form stays open while the video runs, so a player who earns no reward is back at the
    // same layout and can try again.
    RewardedAdOffer::Show(AdSceneNames::OnlineBoxScene,
                          m_Opening.WhileOpen([this](bool rewarded) { OnAdClaimResult(rewarded); }));
}

void UIOnlineBoxForm::OnAdClaimResult(bool rewarded)
{
    // Reported before the test, so videos without a reward are counted too.
    AnalyticsEvents::Instance().DisplayRV(AdSceneNames::OnlineBoxScene, rewarded);
    if (!rewarded) return;
    CloseForm();
    // The pair true and -1 goes with a claimed box; the open-now path sends false and 0.
    UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIGetBoxRewardForm, std::vector<std::any>{true, -1});
}

void UIOnlineBoxForm::OnOpenNowClick()
{
    RewardedAdOffer::Show(AdSceneNames::OnlineBoxScene,
                          m_Opening.WhileOpen([this](bool rewarded) { OnOpenNowResult(rewarded); }));
}

void UIOnlineBoxForm::OnOpenNowResult(bool rewarded)
{
    AnalyticsEvents::Instance().DisplayRV(AdSceneNames::OnlineBoxScene, rewarded);
    if (!rewarded) return;
    CloseForm();
    // Fired after this form is closed and before the reward form is requested. The claim path
    // fires no such event.
    if (fw::EventComponent* events = GameManager::Event()) events->Fire(this, OnlineBoxRewardEventArgs::Create());
    UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIGetBoxRewardForm, std::vector<std::any>{false, 0});
}

void UIOnlineBoxForm::OnGiveUpClick()
{
    // The offer is given up once: a second tap reaches a closed form.
    if (!Available()) return;
    CloseForm();
    // The box is queued only into an empty list. If one is already waiting there, giving up just
    // closes the form: nothing is added and no event is fired.
    if (m_OnlineBox != nullptr && m_OnlineBox->LineBoxInfoList().empty()) QueueBoxAndNotify();
}

void UIOnlineBoxForm::QueueBoxAndNotify()
{
    // The box goes into the list before the event is fired, so a listener that reads the list on
    // the event finds it there.
    if (m_OnlineBox != nullptr) m_OnlineBox->AddBoxIntoList();
    if (fw::EventComponent* events = GameManager::Event()) events->Fire(this, OnlineBoxCloseEventArgs::Create());
}

}  // namespace game
