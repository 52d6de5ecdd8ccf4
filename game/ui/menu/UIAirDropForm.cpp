/*
 * Offers an airdrop's coins either plainly or multiplied for a rewarded video, and settles the
 * airdrop in its model before paying. OnBuild makes the widgets, OnInit binds the buttons, and
 * each OnOpen reads the amounts, chooses the layout and starts the timer for the button reveal.
 * Both claim paths go through the model's ClaimUAV, so whichever succeeds first pays by firing a
 * coin event. OnClose ends what belongs to the opening: the video answer, the timer and the native
 * ad.
 */
#include "game/ui/menu/UIAirDropForm.h"

#include <string>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/tables/UISoundId.h"
#include "game/events/FlyCoinEventArgs.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/frame/ui/TimerTask.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataUIAirdrop.h"
#include "game/services/AdManager.h"
#include "game/services/AdSceneNames.h"
#include "game/services/AnalyticsEvents.h"
#include "game/frame/widgets/FormWidgets.h"
#include "game/ui/menu/RewardedAdOffer.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

using dw = FormWidgets;
namespace sn = SpriteNames;

void SetActive(ui::Node* node, bool active)
{
    if (node != nullptr && node->ActiveSelf() != active) node->SetActive(active);
}

// Animates only x and rereads the position at each step, so y and z keep their current values. The
// weak reference lets the tween outlive the node: the getter then gives 0 and the setter does
// nothing. SetTarget is what lets KillTarget in OnOpen find and stop the slide.
void SlideTo(tween::TweenManager& tweens, ui::Node& node, float x)
{
    const ui::WeakRef<ui::Node> ref(&node);
    tweens
        .ToFloat([ref] { return ref ? ref->Transform().LocalPosition().x : 0.0f; },
                 [ref](float v) {
                     if (ui::Node* n = ref.Get()) {
                         glm::vec3 p = n->Transform().LocalPosition();
                         p.x = v;
                         n->Transform().SetLocalPosition(p);
                     }
                 },
                 x, UIAirDropForm::SLIDE_TIME)
        .SetTarget(&node);
}

}  // namespace

UIAirDropForm::UIAirDropForm() = default;
// The timer's callback captures this form, so it must not fire after the form is gone.
UIAirDropForm::~UIAirDropForm() { StopReveal(); }

void UIAirDropForm::OnBuild(ui::Node& root)
{
    const glm::vec2 centre{0.5f, 0.5f};
    // The full-screen dim takes touches, against the image default, so presses do not reach what
    // lies behind the form.
    dw::AddImage(dw::AddStretched(root, "Dim"), sn::White, {0.0f, 0.0f, 0.0f, 0.6f}).SetRaycastTarget(true);
    ui::Node& panel = dw::Add(root, "Panel", centre, {900.0f, 900.0f});
    dw::AddImage(panel, sn::PanelPopup).SetType(ui::Image::Type::Sliced);
    dw::AddText(dw::Add(panel, "Title", {0.5f, 1.0f}, {760.0f, 110.0f}, {0.0f, -80.0f}), 68).SetText("Airdrop");
    dw::AddImage(dw::Add(panel, "Crate", centre, {320.0f, 320.0f}, {0.0f, 120.0f}), sn::Airdrop);
    m_RewardText = &dw::AddText(dw::Add(panel, "RewardText", centre, {800.0f, 90.0f}, {0.0f, -110.0f}), 54);
    // A point of no size, 150 above the panel's bottom edge. The three buttons are centred on it
    // and overlap; OnOpen shows either the first two or the last one.
    ui::Node& buttons = dw::Add(panel, "Buttons", {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 150.0f});
    ui::Node& ad = dw::Add(buttons, "AdButton", centre, {300.0f, 130.0f});
    dw::AddButton(ad, sn::ButtonGreen);
    dw::AddImage(dw::Add(ad, "Video", {0.0f, 0.5f}, {70.0f, 70.0f}, {55.0f, 0.0f}), sn::Video);
    m_MulText = &dw::AddText(dw::Add(ad, "Mul", centre, {160.0f, 100.0f}, {35.0f, 0.0f}), 56);
    m_AdButton = &ad;
    ui::Node& side = dw::Add(buttons, "SideClaim", centre, {260.0f, 110.0f});
    dw::AddButton(side, sn::ButtonYellow, "Claim", 48);
    m_SideClaim = &side;
    ui::Node& lone = dw::Add(buttons, "LoneClaim", centre, {380.0f, 130.0f});
    dw::AddButton(lone, sn::ButtonYellow, "Claim", 56);
    m_LoneClaim = &lone;
}

void UIAirDropForm::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    m_Airdrop = GetDataManager<DataUIAirdrop>();
    // Leaves out a missing node or button, so the form still opens without it.
    auto bind = [](const ui::WeakRef<ui::Node>& node, UIExtension::Action action) {
        if (ui::Node* n = node.Get()) {
            if (auto* button = n->GetComponent<ui::Button>())
                UIExtension::AddClickListenerSilent(*button, std::move(action));
        }
    };
    bind(m_SideClaim, [this] { OnPlainClaim(); });
    bind(m_AdButton, [this] { OnAdClaim(); });
    // Both plain buttons share one handler, since they differ only in which layout shows them.
    bind(m_LoneClaim, [this] { OnPlainClaim(); });
}

void UIAirDropForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    // Starts a new round for video answers; OnAdClaim wraps its callback in it, and OnClose ends
    // it.
    m_Opening.Begin();
    AnalyticsEvents::Instance().AirPlaneClick();
    if (fw::SoundComponent* sound = GameManager::Sound()) SoundExtension::PlayUISound(*sound, UISoundId::ui_popupView);
    // Without a model the form falls back to the lone claim button and an amount of 0.
    m_OffersAd = m_Airdrop != nullptr && m_Airdrop->IsAdsOnUAV();
    SetActive(m_AdButton.Get(), m_OffersAd);
    SetActive(m_SideClaim.Get(), m_OffersAd);
    SetActive(m_LoneClaim.Get(), !m_OffersAd);
    // Read once here; the text below shows this amount and OnPlainClaim pays the same one, even if
    // the model's value changes while the form is open.
    m_PlainCoins = m_Airdrop != nullptr ? m_Airdrop->GetCurUAVCoin() : 0.0f;
    // Cancels a reveal left from before, so that two timers cannot both start the slide.
    StopReveal();
    if (m_OffersAd) {
        // The model is not null here, because m_OffersAd is true only with one.
        m_AdCoins = m_Airdrop->GetAdsCoinCount();
        ui::Node* ad = m_AdButton.Get();
        ui::Node* side = m_SideClaim.Get();
        if (ad != nullptr && side != nullptr) {
            if (tween::TweenManager* tweens = tween::TweenManager::Current()) {
                // Slides from an earlier opening must stop before the reset below, or they would
                // go on moving the buttons away from the centre.
                tweens->KillTarget(ad);
                tweens->KillTarget(side);
            }
            ad->Transform().SetLocalPosition(glm::vec3(0.0f));
            side->Transform().SetLocalPosition(glm::vec3(0.0f));
            // Both buttons start at the same spot, so the plain claim is shrunk to nothing and
            // only the video button is seen until Reveal.
            side->Transform().SetLocalScale(0.0f);
        }
        if (TimerComponent* timer = GameManager::Timer())
            m_RevealTimer = timer->AddTimer(REVEAL_TIME, [this] { Reveal(); });
        if (ui::Text* mul = m_MulText.Get()) {
            if (const fw::LocalizationComponent* localization = GameManager::Localization())
                mul->SetText(LocalizationExtension::GetString(*localization, TextId::Mul, m_Airdrop->GetAdsMul()));
        }
    } else {
        m_AdCoins = 0.0f;
    }
    if (ui::Text* reward = m_RewardText.Get()) {
        std::string congrats;
        if (const fw::LocalizationComponent* localization = GameManager::Localization())
            congrats = LocalizationExtension::GetString(*localization, TextId::CongratsEarned);
        reward->SetText(congrats + " " + GameUtility::FormatNumberWithUnit(m_PlainCoins));
    }
    AdManager::Instance().ShowNativeAd(AdManager::NativePlacementId(), NATIVE_SCENE);
}

void UIAirDropForm::OnClose(bool isShutdown, const std::any& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    // From here a video answer that arrives late is dropped and cannot claim for a closed form.
    m_Opening.End();
    // The reveal and the native ad belong to this opening: they end with it.
    StopReveal();
    AdManager::Instance().HideNativeAd();
}

// Can be called at any time, also with no timer running; the handle is empty afterwards.
void UIAirDropForm::StopReveal()
{
    if (m_RevealTimer != nullptr) m_RevealTimer->Cancel();
    m_RevealTimer.reset();
}

void UIAirDropForm::Reveal()
{
    // The timer has just fired, so its handle is dropped without a cancel.
    m_RevealTimer.reset();
    ui::Node* ad = m_AdButton.Get();
    ui::Node* side = m_SideClaim.Get();
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (ad == nullptr || side == nullptr || tweens == nullptr) return;
    // The buttons part from their shared centre to their own x, while the plain claim grows from
    // scale 0 to 1 in the same SLIDE_TIME.
    SlideTo(*tweens, *ad, AD_BUTTON_X);
    SlideTo(*tweens, *side, SIDE_CLAIM_X);
    const ui::WeakRef<ui::Node> ref(side);
    tweens
        ->ToVec3([ref] { return ref ? ref->Transform().LocalScale() : glm::vec3(1.0f); },
                 [ref](glm::vec3 s) {
                     // The tween writes the scale through a weak reference too, so it does nothing
                     // once the button is gone.
                     if (ui::Node* n = ref.Get()) n->Transform().SetLocalScale(s);
                 },
                 glm::vec3(1.0f), SLIDE_TIME)
        .SetTarget(side);
}

void UIAirDropForm::OnPlainClaim()
{
    // The model settles each airdrop once; a claim of a settled one pays nothing.
    if (m_Airdrop == nullptr || !m_Airdrop->ClaimUAV()) {
        GameLog::LogInfo("airdrop: already settled, nothing paid");
        Close();
        return;
    }
    // Taken before Close, so the coins start from where the open form stands.
    const glm::vec3 from = CachedTransform().Transform().WorldPosition();
    // Closing comes before the coin event, so listeners get it after the form was told to close.
    Close();
    AnalyticsEvents::Instance().AirPlaneGet(false, 1);
    if (fw::EventComponent* events = GameManager::Event())
        events->Fire(this, FlyCoinEventArgs::Create(m_PlainCoins, from, FLY_COIN_KEY, nullptr));
}

// The form stays open behind the request; only the answer closes it.
void UIAirDropForm::OnAdClaim()
{
    RewardedAdOffer::Show(AdSceneNames::AirdropScene,
                          m_Opening.WhileOpen([this](bool rewarded) { OnAdClaimResult(rewarded); }));
}

void UIAirDropForm::OnAdClaimResult(bool rewarded)
{
    // Without a reward the form stays as it is, so the player can still take the plain coins or
    // ask for the video again.
    if (rewarded && m_Airdrop != nullptr) {
        // Read before the claim settles the airdrop, so analytics gets the multiple of the airdrop
        // being claimed.
        const int multiple = m_Airdrop->GetAdsMul();
        if (m_Airdrop->ClaimUAV()) {
            AnalyticsEvents::Instance().AirPlaneGet(true, multiple);
            const glm::vec3 from = CachedTransform().Transform().WorldPosition();
            Close();
            if (fw::EventComponent* events = GameManager::Event())
                events->Fire(this, FlyCoinEventArgs::Create(m_AdCoins, from, AD_FLY_COIN_KEY, nullptr));
        } else {
            // Reached when the airdrop was settled before the answer came; the video then pays
            // nothing and the form just closes.
            GameLog::LogInfo("airdrop: already settled, nothing paid");
            Close();
        }
    }
    // Sent for rewarded and unrewarded answers alike, after any claim has been handled.
    AnalyticsEvents::Instance().DisplayRV(AdSceneNames::AirdropScene, rewarded);
}

}  // namespace game
