/*
 * Runs a countdown during which the player can watch a video to revive or give up the level.
 * OnUpdate takes the remaining time down in fixed steps of game time and hands each new value to
 * ShowCountdown, which draws it, reveals the give-up button after a delay and gives up when the
 * time is out. The revive path and the give-up path both have to latch m_Claim before they act, so
 * one opening ends in one outcome. OnOpen begins that claim and resets the countdown and the
 * widgets; OnClose ends it and stops the fade.
 */
#include "game/ui/battle/UIContinueForm.h"

#include <cmath>
#include <string>

#include "game/core/GameManager.h"
#include "game/events/GameResultEventArgs.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/LevelSession.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/LevelResult.h"
#include "game/services/AdSceneNames.h"
#include "game/services/AnalyticsEvents.h"
#include "game/frame/widgets/FormWidgets.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"

namespace game {

namespace {

using fwid = FormWidgets;
namespace sn = SpriteNames;

// The frame steps of game time add up in floats; a step that falls short by rounding alone still
// counts as reaching the interval.
constexpr float kTickSlack = 1e-4f;
constexpr int kFailUserData = 0;

}  // namespace

UIContinueForm::UIContinueForm() = default;

UIContinueForm::~UIContinueForm() { StopFade(); }

// The dimmed backdrop is added first, so it lies behind the panel, and it is a raycast target so
// that touches outside the buttons land on it. The canvas group sits on the parent of the give-up
// button, which lets one alpha fade the button and its label together.
void UIContinueForm::OnBuild(ui::Node& root)
{
    const glm::vec2 centre{0.5f, 0.5f};
    fwid::AddImage(fwid::AddStretched(root, "Dim"), sn::White, {0.0f, 0.0f, 0.0f, 0.6f}).SetRaycastTarget(true);
    ui::Node& panel = fwid::Add(root, "Panel", centre, {820.0f, 1000.0f}, {0.0f, 60.0f});
    fwid::AddImage(panel, sn::PanelPopup).SetType(ui::Image::Type::Sliced);
    fwid::AddText(fwid::Add(panel, "Title", {0.5f, 1.0f}, {760.0f, 100.0f}, {0.0f, -90.0f}), 64).SetText("Continue?");

    ui::Node& ring = fwid::Add(panel, "CountdownRing", centre, {360.0f, 360.0f}, {0.0f, 120.0f});
    ui::Image& ringImage = fwid::AddImage(ring, sn::ReviveRing);
    // The fill amount set by ShowCountdown shows as a sweep only while the image is of the filled
    // type.
    ringImage.SetType(ui::Image::Type::Filled);
    ringImage.SetFillMethod(ui::Image::FillMethod::Radial360);
    ringImage.SetFillAmount(1.0f);
    m_CountdownRing = &ringImage;
    ui::Text& countdown = fwid::AddText(fwid::AddStretched(ring, "CountdownText"), 140);
    m_CountdownText = &countdown;

    ui::Node& revive = fwid::Add(panel, "ReviveButton", centre, {560.0f, 150.0f}, {0.0f, -200.0f});
    fwid::AddButton(revive, sn::ButtonGreen);
    fwid::AddImage(fwid::Add(revive, "Video", {0.0f, 0.5f}, {90.0f, 90.0f}, {80.0f, 0.0f}), sn::Video);
    ui::Text& caption = fwid::AddText(fwid::Add(revive, "ReviveCaption", centre, {400.0f, 120.0f}, {40.0f, 0.0f}), 52);
    m_ReviveCaption = &caption;
    m_ReviveButton = &revive;

    ui::Node& giveUp = fwid::Add(root, "GiveUp", centre, {420.0f, 110.0f}, {0.0f, -560.0f});
    m_GiveUpGroup = &giveUp.AddComponent<ui::CanvasGroup>();
    ui::Node& giveUpButton = fwid::AddStretched(giveUp, "GiveUpButton");
    fwid::AddButton(giveUpButton, sn::ButtonGray, "No, thanks", 44);
    m_GiveUpObject = &giveUp;
}

void UIContinueForm::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    if (ui::Node* revive = m_ReviveButton.Get()) {
        if (auto* button = revive->GetComponent<ui::Button>())
            UIExtension::AddClickListener(
                *button, [this] { ReviveByAd(); }, UISoundId::ui_button);
    }
    if (ui::Node* giveUp = m_GiveUpObject.Get()) {
        // The button is looked up by the name given in OnBuild; if the two names differ, the
        // listener is skipped without any message.
        if (ui::Node* node = giveUp->Find("GiveUpButton")) {
            if (auto* button = node->GetComponent<ui::Button>())
                UIExtension::AddClickListenerSilent(*button, [this] { GiveUp(); });
        }
    }
}

void UIContinueForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    m_Claim.Begin();
    m_Remaining = TOTAL_TIME;
    m_TickAccumulator = 0.0f;
    m_GiveUpShown = false;
    // A fade left running would go on writing alpha over the zero set next, so it is stopped
    // first.
    StopFade();
    if (ui::CanvasGroup* group = m_GiveUpGroup.Get()) group->SetAlpha(0.0f);
    if (ui::Node* giveUp = m_GiveUpObject.Get()) giveUp->SetActive(false);
    // Stays 0 in the caption when there is no level data or no current session.
    int reliveBullets = 0;
    if (const DataLevel* level = GetDataManager<DataLevel>()) {
        if (const LevelSession* session = level->CurrentLevel()) reliveBullets = session->GetReliveBulletCount();
    }
    if (ui::Text* caption = m_ReviveCaption.Get())
        caption->SetText(REVIVE_CAPTION_PREFIX + std::to_string(reliveBullets));
    if (ui::Image* ring = m_CountdownRing.Get()) ring->SetFillAmount(1.0f);
    if (ui::Text* text = m_CountdownText.Get()) {
        text->SetText(std::to_string(static_cast<int>(TOTAL_TIME)));
        text->SetColor(m_NormalColor);
    }
}

void UIContinueForm::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    // The countdown stands still while a video is pending. The accumulator keeps its value, so a
    // step that was partly done goes on from there.
    if (m_Claim.IsClaimed() || m_Claim.IsVideoPending()) return;
    m_TickAccumulator += elapseSeconds;
    if (m_TickAccumulator + kTickSlack >= m_Duration && m_Remaining >= 0.0) {
        // The accumulator goes back to zero instead of keeping the excess, so a frame takes at
        // most one step: with a 1 s interval, a 2.5 s frame lowers the countdown by 1.
        m_TickAccumulator = 0.0f;
        m_Remaining -= m_Duration;
        ShowCountdown(m_Remaining);
    }
}

void UIContinueForm::OnClose(bool isShutdown, const std::any& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    m_Claim.End();
    StopFade();
}

void UIContinueForm::ShowCountdown(double remaining)
{
    if (ui::Image* ring = m_CountdownRing.Get()) ring->SetFillAmount(static_cast<float>(remaining / TOTAL_TIME));
    // Rounds up, so 0 appears only when the time is out: 4.2 shows as 5, 0.3 as 1.
    if (ui::Text* text = m_CountdownText.Get()) text->SetText(std::to_string(static_cast<int>(std::ceil(remaining))));
    // The comparison is strict: a step that lands exactly on the delay doesn't reveal the button
    // yet.
    if (TOTAL_TIME - remaining > GIVE_UP_DELAY) ShowGiveUp();
    if (remaining <= 0.0) GiveUp();
}

void UIContinueForm::ShowGiveUp()
{
    // ShowCountdown calls this on each step past the delay; the flag keeps later steps from
    // starting the fade again.
    if (m_GiveUpShown) return;
    m_GiveUpShown = true;
    if (ui::Node* giveUp = m_GiveUpObject.Get()) giveUp->SetActive(true);
    if (ui::Text* text = m_CountdownText.Get()) text->SetColor(m_GiveUpColor);
    ui::CanvasGroup* group = m_GiveUpGroup.Get();
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (group == nullptr || tweens == nullptr) return;
    // The tween callbacks hold a weak reference, so a group destroyed during the fade reads as 0
    // and is not written to.
    const ui::WeakRef<ui::CanvasGroup> ref(group);
    tweens
        ->ToFloat([ref] { return ref ? ref->Alpha() : 0.0f; },
                  [ref](float a) {
                      if (ui::CanvasGroup* g = ref.Get()) g->SetAlpha(a);
                  },
                  1.0f, GIVE_UP_FADE_TIME)
        .SetEase(tween::Ease::Linear)
        .SetUnscaled()
        .SetTarget(group);
}

// Finds the fade through the group that ShowGiveUp set as the tween's target; a tween on that
// group without this target would not be stopped here.
void UIContinueForm::StopFade()
{
    if (tween::TweenManager* tweens = tween::TweenManager::Current(); tweens != nullptr && m_GiveUpGroup)
        tweens->KillTarget(m_GiveUpGroup.Get());
}

void UIContinueForm::ReviveByAd()
{
    // One video at a time, and nothing once the opening has its outcome; not ready: the tip
    // showed, and the countdown goes on.
    m_Claim.RequestVideo(AdSceneNames::ReviveScene, [this](bool rewarded) { OnReviveAdDone(rewarded); });
}

void UIContinueForm::OnReviveAdDone(bool rewarded)
{
    // Reported for both results, before the early return for an unrewarded video.
    AnalyticsEvents::Instance().DisplayRV(AdSceneNames::ReviveScene, rewarded);
    if (!rewarded || !m_Claim.Latch("revive")) return;
    if (DataLevel* level = GetDataManager<DataLevel>()) level->GameRevive();
    Close();
}

void UIContinueForm::GiveUp()
{
    // Reached from the button and from the end of the countdown; whichever comes second fails the
    // latch, so the Fail result is not fired twice.
    if (!m_Claim.Latch("give-up")) return;
    Close();
    if (fw::EventComponent* events = GameManager::Event())
        events->Fire(this, GameResultEventArgs::Create(LevelResult::Fail, kFailUserData));
}

}  // namespace game
