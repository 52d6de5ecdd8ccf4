/*
 * Shows the outcome of a level, works out its coins and runs every way out of it. OnOpen reads the
 * success flag, fills the panels and starts the box bar; on a box level the claims are withdrawn
 * until the bar is full, a timer has opened the box form and its closing event has come back. A
 * claim must first latch m_Claim, so one opening pays or restarts only once. Coins leave as an
 * event that carries the closing event, which then leads to LeaveLevel. Delayed callbacks hold a
 * weak token of their opening and do nothing for the form once it has expired.
 */
#include "game/ui/battle/UIResultForm.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "game/core/AssetPaths.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/UnlockInfo.h"
#include "game/data/tables/TextId.h"
#include "game/data/tables/UIFormId.h"
#include "game/events/CoinChangedEventArgs.h"
#include "game/events/FlyCoinEventArgs.h"
#include "game/events/UnlockFormClosedEventArgs.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/frame/ui/TimerTask.h"
#include "game/frame/ui/TipComponent.h"
#include "game/frame/ui/UIExtension.h"
#include "game/frame/widgets/FormWidgets.h"
#include "game/frame/widgets/ButtonCustom.h"
#include "game/frame/widgets/StateAnimator.h"
#include "game/models/GunBuildInfo.h"
#include "game/level/GunModelComponent.h"
#include "game/models/LevelSession.h"
#include "game/models/DataInstrumen.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataTryGun.h"
#include "game/models/GunData.h"
#include "game/services/AdManager.h"
#include "game/services/AdSceneNames.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/menu/AttrPanelLayout.h"
#include "game/ui/menu/NoThanksButton.h"
#include "game/ui/menu/UIGunInfoShow.h"
#include "platform/framework/localization/LocalizationComponent.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/framework/sound/SoundComponent.h"
#include "platform/framework/ui/UIComponent.h"
#include "platform/framework/ui/UIForm.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

namespace sn = SpriteNames;
using fwid = FormWidgets;

const glm::vec4 kWhite{1.0f};
const glm::vec4 kGold{1.0f, 0.85f, 0.3f, 1.0f};
// The normal shade; ShowTryGunOffer starts from this colour and changes only its alpha.
const glm::vec4 kShade{0.05f, 0.07f, 0.1f, 0.92f};

// Touches a node only when its state changes, and passes over one that is gone, so callers need no
// checks of their own.
void SetActive(const ui::WeakRef<ui::Node>& node, bool on)
{
    if (ui::Node* n = node.Get(); n != nullptr && n->ActiveSelf() != on) n->SetActive(on);
}

void SetActive(const std::vector<ui::WeakRef<ui::Node>>& nodes, bool on)
{
    for (const auto& node : nodes) SetActive(node, on);
}

void SetText(const ui::WeakRef<ui::Text>& text, std::string value)
{
    if (ui::Text* t = text.Get()) t->SetText(std::move(value));
}

// Gives an empty text without a localization component; Formatted copes with that by showing the
// bare value.
std::string Localized(TextId id)
{
    const fw::LocalizationComponent* texts = GameManager::Localization();
    return texts != nullptr ? LocalizationExtension::GetString(*texts, id) : std::string();
}

// A localised format with one placeholder; a text without one gets the value after it.
std::string Formatted(TextId id, const std::string& value)
{
    std::string pattern = Localized(id);
    // With the value 3, "x{0}" gives "x3", "Claim" becomes "Claim {0}" and gives "Claim 3", and an
    // empty pattern gives "3", so the number is never lost.
    if (pattern.find("{0}") == std::string::npos) pattern += pattern.empty() ? "{0}" : " {0}";
    return fw::LocalizationComponent::FillPlaceholders(pattern, {value});
}

// The bar's share as the text shows it: round(p, 2) x 100 to the nearest whole number.
int Percent(double share)
{
    // For example 0.333 becomes 0.33 and then 33. The second rounding matters because a product
    // such as 0.29 x 100 can land just below 29, where a plain cast would give 28.
    const double hundredths = std::round(share * 100.0) / 100.0;
    return static_cast<int>(std::lround(hundredths * 100.0));
}

void PlayUISound(UISoundId id)
{
    if (fw::SoundComponent* sound = GameManager::Sound()) SoundExtension::PlayUISound(*sound, id);
}

// Takes over the event; without an event component it is dropped.
void Fire(fw::PoolPtr<fw::EventArgs> e)
{
    if (fw::EventComponent* events = GameManager::Event()) events->Fire(nullptr, std::move(e));
}

}  // namespace

UIResultForm::UIResultForm() = default;

// The timer and the tween hold callbacks that point at this form, so neither may outlive it.
UIResultForm::~UIResultForm() { StopTimersAndTweens(); }

// ---------------------------------------------------------------------------------------------
// Layout: 1080 x 1920, from the top: the outcome, the level strip, the scene picture or the offer,
// the rewards and the box bar, the claims.

void UIResultForm::OnBuild(ui::Node& form)
{
    // Everything under one group, which the box chain's forms cover.
    ui::Node& root = form.AddChild("Content");
    root.Transform().StretchToParent();
    m_Content = &root.AddComponent<ui::CanvasGroup>();
    ui::Node& shade = fwid::AddCentred(root, "Shade", {0.0f, 0.0f});
    shade.Transform().StretchToParent();
    m_Shade = &fwid::AddImage(shade, sn::White, kShade);
    // The full-size shade takes the touches that no button takes, so they do not reach what lies
    // under the result.
    m_Shade->SetRaycastTarget(true);

    ui::Node& winArrow = fwid::AddCentred(root, "img_WinArrow", {760.0f, 150.0f}, {0.0f, 800.0f});
    fwid::AddImage(winArrow, sn::ButtonGreen, kWhite, true);
    fwid::AddLabel(fwid::AddCentred(winArrow, "txt_Title", {740.0f, 130.0f}), 80, "VICTORY");
    m_WinArrow = &winArrow;
    ui::Node& loseArrow = fwid::AddCentred(root, "img_LoseArrow", {760.0f, 150.0f}, {0.0f, 800.0f});
    fwid::AddImage(loseArrow, sn::ButtonRed, kWhite, true);
    fwid::AddLabel(fwid::AddCentred(loseArrow, "txt_Title", {740.0f, 130.0f}), 80, "FAILED");
    m_LoseArrow = &loseArrow;

    // The level strip: the played level in the middle, the previous one left of it.
    ui::Node& strip = fwid::AddCentred(root, "LevelStrip", {900.0f, 120.0f}, {0.0f, 450.0f});
    ui::Node& line = fwid::AddCentred(strip, "obj_PrevLine", {260.0f, 10.0f}, {-150.0f, 0.0f});
    fwid::AddImage(line, sn::White, {1.0f, 1.0f, 1.0f, 0.5f});
    fwid::AddImage(fwid::AddCentred(strip, "obj_NextLine", {260.0f, 10.0f}, {150.0f, 0.0f}), sn::White,
                   {1.0f, 1.0f, 1.0f, 0.5f});
    const float xs[3] = {-300.0f, 0.0f, 300.0f};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "txt_Level" + std::to_string(i);
        ui::Node& cell = fwid::AddCentred(
            strip, name.c_str(), i == 1 ? glm::vec2{150.0f, 150.0f} : glm::vec2{110.0f, 110.0f}, {xs[i], 0.0f});
        fwid::AddImage(cell, i == 1 ? sn::ButtonYellow : sn::PanelItem, kWhite, true);
        // The cells are stored from left to right; ShowLevelStrip derives each number from this
        // index.
        m_LevelTexts.push_back(&fwid::AddLabel(cell, i == 1 ? 64 : 46));
        // The left cell and the line that leads to it form one group, hidden together when there
        // is no earlier level to show.
        if (i == 0) m_PreviousLevelObjects = {&cell, &line};
    }

    // The scene picture, or the offered try gun in its place.
    ui::Node& picture = fwid::AddCentred(root, "raw_ScenePicture", {720.0f, 400.0f}, {0.0f, 170.0f});
    ui::RawImage& raw = picture.AddComponent<ui::RawImage>();
    raw.SetRaycastTarget(false);
    m_ScenePictureImage = &raw;
    ui::Node& gunPicture = fwid::AddCentred(root, "raw_GunPicture", {720.0f, 360.0f}, {0.0f, 170.0f});
    gunPicture.AddComponent<ui::RawImage>().SetRaycastTarget(false);
    m_GunPicture = &gunPicture;

    // Win objects: the rewards, the box progress and the claim by video.
    ui::Node& win = fwid::AddCentred(root, "obj_Win", {1080.0f, 1920.0f});
    m_WinObjects = {&win};
    ui::Node& rewards = fwid::AddCentred(win, "RewardPanel", {900.0f, 400.0f}, {0.0f, -240.0f});
    fwid::AddImage(rewards, sn::PanelPopup, kWhite, true);
    m_RewardAnimator = &rewards.AddComponent<StateAnimator>();
    // A pop of half a second: the panel grows from 0.6 to 1.08 at 0.35 s, fading in on the way,
    // and settles at 1. PlayRewardAnim either starts it over or jumps to its end.
    m_RewardAnimator->AddState({REWARD_STATE,
                                0.5f,
                                false,
                                StateAnimator::Scale | StateAnimator::Alpha,
                                {{0.0f, glm::vec3(0.6f), 0.0f, {}, tween::Ease::Linear},
                                 {0.35f, glm::vec3(1.08f), 1.0f, {}, tween::Ease::OutQuad},
                                 {0.5f, glm::vec3(1.0f), 1.0f, {}, tween::Ease::InOutQuad}}});
    const char* rowNames[3] = {"Targets", "Head kills", "Double kills"};
    const char* countNames[3] = {"txt_KillCount", "txt_HeadKillCount", "txt_DoubleKillCount"};
    const char* rewardNames[3] = {"txt_KillReward", "txt_HeadKillReward", "txt_DoubleKillReward"};
    // Each row at y 140, 60 and -20 adds its count and then its reward to m_RewardTexts. With the
    // total added last the indices run from 0 to 6, and ShowRewards relies on exactly this order.
    for (int i = 0; i < 3; ++i) {
        const float y = 140.0f - 80.0f * static_cast<float>(i);
        ui::Text& label =
            fwid::AddLabel(fwid::AddCentred(rewards, "txt_RowName", {360.0f, 70.0f}, {-220.0f, y}), 40, rowNames[i]);
        label.SetAlignment(ui::Text::Anchor::MiddleLeft);
        m_RewardTexts.push_back(
            &fwid::AddLabel(fwid::AddCentred(rewards, countNames[i], {160.0f, 70.0f}, {60.0f, y}), 42));
        fwid::AddImage(fwid::AddCentred(rewards, "img_Coin", {54.0f, 54.0f}, {210.0f, y}), sn::Coin);
        m_RewardTexts.push_back(
            &fwid::AddLabel(fwid::AddCentred(rewards, rewardNames[i], {180.0f, 70.0f}, {320.0f, y}), 42, {}, kGold));
    }
    fwid::AddImage(fwid::AddCentred(rewards, "img_Rule", {800.0f, 4.0f}, {0.0f, -85.0f}), sn::White,
                   {1.0f, 1.0f, 1.0f, 0.4f});
    ui::Text& totalLabel =
        fwid::AddLabel(fwid::AddCentred(rewards, "txt_TotalName", {360.0f, 80.0f}, {-220.0f, -145.0f}), 48, "Total");
    totalLabel.SetAlignment(ui::Text::Anchor::MiddleLeft);
    fwid::AddImage(fwid::AddCentred(rewards, "img_Coin", {64.0f, 64.0f}, {120.0f, -145.0f}), sn::Coin);
    m_RewardTexts.push_back(&fwid::AddLabel(
        fwid::AddCentred(rewards, "txt_TotalReward", {260.0f, 80.0f}, {270.0f, -145.0f}), 56, {}, kGold));

    ui::Node& box = fwid::AddCentred(win, "BoxGroup", {900.0f, 150.0f}, {0.0f, -505.0f});
    fwid::AddImage(fwid::AddCentred(box, "img_Box", {130.0f, 130.0f}, {-330.0f, 0.0f}), sn::BoxGun);
    ui::Node& glow = fwid::AddCentred(box, "BoxGlow", {150.0f, 150.0f}, {-330.0f, 0.0f});
    // Its own canvas with its own sorting lets ApplyRendererOrder keep the glow just above the
    // form.
    glow.AddComponent<ui::Canvas>().SetOverrideSorting(true);
    fwid::AddImage(glow, sn::StarOn, {1.0f, 1.0f, 1.0f, 0.6f});
    // This assignment starts the list anew, so it has to come before the attribute holder is
    // appended further down.
    m_Renderers = {&glow};
    // The back is 8 larger than the bar both ways and the bar starts 4 in, which leaves an even
    // rim of 4.
    ui::Node& barBack =
        fwid::AddCentred(box, "BoxBarBack", {BOX_BAR_WIDTH + 8.0f, BOX_BAR_HEIGHT + 8.0f}, {40.0f, 0.0f});
    fwid::AddImage(barBack, sn::ProgressBack, kWhite, true);
    ui::Node& bar = fwid::Add(barBack, "BoxBar", {0.0f, 0.5f}, {BOX_BAR_WIDTH, BOX_BAR_HEIGHT}, {4.0f, 0.0f});
    // With the pivot at the left edge a wider bar grows only to the right, so its width alone can
    // stand for the progress.
    bar.Transform().SetPivot({0.0f, 0.5f});
    fwid::AddImage(bar, sn::ProgressFill, kWhite, true);
    m_BoxBar = &bar;
    m_BoxPercent = &fwid::AddLabel(fwid::AddCentred(box, "txt_BoxPercent", {160.0f, 70.0f}, {330.0f, 0.0f}), 44);
    m_BoxAnimator = &box.AddComponent<StateAnimator>();
    // The unlocking swell loops and the progressing one plays once. Their lengths are the same
    // constants that time the bar's tween, so animation and bar move together; change them in one
    // place only.
    m_BoxAnimator->AddState({BOX_UNLOCKING_STATE,
                             BOX_UNLOCK_TIME,
                             true,
                             StateAnimator::Scale,
                             {{0.0f, glm::vec3(1.0f)}, {0.4f, glm::vec3(1.06f)}, {BOX_UNLOCK_TIME, glm::vec3(1.0f)}}});
    m_BoxAnimator->AddState(
        {BOX_PROGRESSING_STATE,
         BOX_PROGRESS_TIME,
         false,
         StateAnimator::Scale,
         {{0.0f, glm::vec3(1.0f)}, {0.5f, glm::vec3(1.03f)}, {BOX_PROGRESS_TIME, glm::vec3(1.0f)}}});
    // A looped swell can be cut off at any size; this state brings the group back to scale 1.
    m_BoxAnimator->AddState({BOX_IDLE_STATE, 0.0f, false, StateAnimator::Scale, {{0.0f, glm::vec3(1.0f)}}});
    m_BoxGroup = &box;

    ui::Node& adClaim = fwid::AddCentred(win, "btn_AdClaim", {620.0f, 140.0f}, {0.0f, -630.0f});
    ui::Image& adImage = fwid::AddImage(adClaim, sn::ButtonGreen, kWhite, true);
    adImage.SetRaycastTarget(true);
    ButtonCustom& adButton = adClaim.AddComponent<ButtonCustom>();
    adButton.SetTargetGraphic(&adImage);
    // No automatic transition, because the sprite state below only stores two looks that
    // SetClaimButtons picks from. A sprite swap by the button itself would show them at the wrong
    // moments.
    adButton.SetTransition(ui::Selectable::Transition::None);
    ui::SpriteState looks;
    looks.Disabled = ui::Sprite{std::string(sn::ButtonGreen)};  // offered
    looks.Pressed = ui::Sprite{std::string(sn::ButtonGray)};    // withdrawn
    adButton.SetSprites(looks);
    fwid::AddImage(fwid::AddCentred(adClaim, "img_Video", {90.0f, 90.0f}, {-200.0f, 0.0f}), sn::Video);
    fwid::AddLabel(fwid::AddCentred(adClaim, "txt_Claim", {300.0f, 110.0f}, {0.0f, 0.0f}), 56, "CLAIM");
    m_MultiplierLabel =
        &fwid::AddLabel(fwid::AddCentred(adClaim, "txt_Mul", {140.0f, 110.0f}, {200.0f, 0.0f}), 60, {}, kGold);
    m_AdClaimAnimator = &adClaim.AddComponent<StateAnimator>();
    m_AdClaimAnimator->AddState({AD_CLAIM_STATE,
                                 1.0f,
                                 true,
                                 StateAnimator::Scale,
                                 {{0.0f, glm::vec3(1.0f)}, {0.5f, glm::vec3(1.08f)}, {1.0f, glm::vec3(1.0f)}}});
    // The pulse runs from the start; SetClaimButtons later switches the animator on and off with
    // the offer.
    m_AdClaimAnimator->Play(AD_CLAIM_STATE, 0, 0.0f);
    adButton.SetAnim(m_AdClaimAnimator);
    m_AdClaimButton = &adButton;

    // Lose objects: again, or the try-gun offer by video.
    ui::Node& lose = fwid::AddCentred(root, "obj_Lose", {1080.0f, 1920.0f});
    m_LoseObjects = {&lose};
    ui::Node& again = fwid::AddCentred(lose, "obj_Again", {620.0f, 140.0f}, {0.0f, -625.0f});
    ui::Node& againButton = fwid::AddCentred(again, "btn_Again", {620.0f, 140.0f});
    m_AgainButton = &fwid::AddPictureButton(againButton, sn::ButtonYellow);
    fwid::AddLabel(fwid::AddCentred(againButton, "txt_Again", {560.0f, 120.0f}), 60, "AGAIN");
    m_AgainObject = &again;
    // Lies at the very place of the again button; ShowTryGunOffer shows exactly one of the two.
    ui::Node& tryGun = fwid::AddCentred(lose, "obj_TryGun", {620.0f, 140.0f}, {0.0f, -625.0f});
    ui::Node& tryButton = fwid::AddCentred(tryGun, "btn_TryGun", {620.0f, 140.0f});
    m_TryGunButton = &fwid::AddPictureButton(tryButton, sn::ButtonGreen);
    fwid::AddImage(fwid::AddCentred(tryButton, "img_Video", {90.0f, 90.0f}, {-220.0f, 0.0f}), sn::Video);
    fwid::AddLabel(fwid::AddCentred(tryButton, "txt_TryGun", {420.0f, 120.0f}, {40.0f, 0.0f}), 56, "TRY GUN");
    m_TryGunObject = &tryGun;
    ui::Node& offer = fwid::AddCentred(lose, "obj_Offer", {900.0f, 120.0f}, {0.0f, 330.0f});
    fwid::AddLabel(offer, 52, "Try this gun in the next round!", kGold);
    m_OfferObjects = {&offer};

    // Both outcomes: the plain claim (the leave after a failure).
    m_NoThanksButton = &NoThanksButton::Add(root);

    // The attribute panel's holder of the offered gun; it moves to the tip layer while shown.
    ui::Node& home = fwid::AddCentred(root, "AttrHome", {0.0f, 0.0f});
    ui::Node& holder = fwid::AddCentred(home, "AttrHolder", {900.0f, 660.0f}, {0.0f, 40.0f});
    // Under the offered gun's place on the showcase, above the try-gun button.
    m_AttrPanel = &AttrPanelLayout::Add(holder, "m_UiGunInfo", 5, AttrPanelLayout::WIDE, {0.0f, -270.0f});
    // The scale sits on the panel and not on the holder, since ShowTryGunAttrs sets the holder's
    // own scale to 1 whenever the offer is shown.
    m_AttrPanel->GetNode().Transform().SetLocalScale(glm::vec3(0.85f));
    // Drawn above the form while it stands on the tip layer.
    holder.AddComponent<ui::Canvas>().SetOverrideSorting(true);
    m_Renderers.push_back(&holder);
    holder.SetActive(false);
    m_AttrHome = &home;
    m_AttrHolder = &holder;
}

// ---------------------------------------------------------------------------------------------
// Hooks

void UIResultForm::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    if (ButtonCustom* ad = m_AdClaimButton.Get())
        UIExtension::AddClickListener(
            *ad, [this] { OnDoubleClaimClick(); }, UISoundId::ui_button);
    if (ui::Button* again = m_AgainButton.Get())
        UIExtension::AddClickListener(
            *again, [this] { OnAgainClick(); }, UISoundId::ui_button);
    if (ui::Button* tryGun = m_TryGunButton.Get())
        UIExtension::AddClickListener(
            *tryGun, [this] { OnTryGunClick(); }, UISoundId::ui_button);
    if (ui::Button* noThanks = m_NoThanksButton.Get())
        UIExtension::AddClickListener(
            *noThanks, [this] { OnNoThanksClick(); }, UISoundId::ui_button);
    // These may be null: OnOpen refuses to go on without the level and unlock managers, while the
    // try-gun manager is optional and is tested at each use.
    m_DataLevel = GetDataManager<DataLevel>();
    m_DataUnlock = GetDataManager<DataUnlock>();
    m_DataTryGun = GetDataManager<DataTryGun>();
    if (const TipComponent* tip = GameManager::Tip()) m_TipLayer = tip->TipLayer();
}

void UIResultForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    // Comes before everything that takes the opening's token or latches a claim, so no callback
    // can be tied to the opening before this one.
    m_Claim.Begin();
    m_Leaving = false;
    m_Offer.reset();
    m_OfferShown = false;
    m_BoxUnlocks = false;
    const auto* array = std::any_cast<std::vector<std::any>>(&userData);
    // The first element must hold exactly a bool. An empty list, other user data or an int gives
    // null and ends in the refusal below.
    const bool* success = array != nullptr && !array->empty() ? std::any_cast<bool>(&array->front()) : nullptr;
    if (success == nullptr || m_DataLevel == nullptr || m_DataUnlock == nullptr) {
        GameLog::LogError("UIResultForm: opened without {{success, ...}} or without its managers; closing");
        Close();
        return;
    }
    // Subscribed only after the checks, so a refused opening has nothing to unsubscribe.
    SubscribeEvents();
    m_Success = *success;
    SetText(m_MultiplierLabel, Formatted(TextId::Mul, std::to_string(AD_MULTIPLIER)));
    // After a win this is already the next level, so the level just played is m_LevelId - 1; after
    // a loss it is still the level played. The methods below depend on this difference.
    m_LevelId = m_DataLevel->GetCurLevelID();
    // An earlier opening may have closed while its box covered the content, so the cover is lifted
    // at each opening.
    SetCovered(false);
    if (UIGunInfoShow* panel = m_AttrPanel.Get()) panel->ClearAttrItems();
    SetUpFrame();
    ShowPanels();
    SetActive(m_WinObjects, m_Success);
    SetActive(m_LoseObjects, !m_Success);
    // Starts from the first pose, because the panel may still stand in the end pose of the last
    // opening.
    PlayRewardAnim(0.0f);
    ApplyRendererOrder();
}

void UIResultForm::OnClose(bool isShutdown, const std::any& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    // Events, timer and tween are cut off before the claim ends, and the claim before the assets
    // go. A picture that loads later then finds its token expired and unloads itself.
    UnsubscribeEvents();
    StopTimersAndTweens();
    // Whatever this opening asked for and has not heard back from is dropped.
    m_Claim.End();
    if (!isShutdown) {
        // The attribute panel stands on the tip layer, outside this form, so closing alone would
        // leave it on the screen. It goes back under its home node for the next opening.
        if (ui::Node* holder = m_AttrHolder.Get(); holder != nullptr && m_AttrHome) {
            holder->SetParent(*m_AttrHome.Get());
            holder->SetActive(false);
        }
    }
    ReleaseScenePicture();
    if (GunModelComponent* models = GameManager::GunModel()) models->UnloadGunTextures();
    if (isShutdown) return;
    // Having been shown is enough to use up the offer, whether the player took it, declined it or
    // just left. ShowTryGunOffer reads it without a reset, so the reset has to happen here.
    if (m_OfferShown && m_DataTryGun != nullptr) {
        m_DataTryGun->ResetNextBattleTryGunnId();
        m_DataTryGun->CheckLoadTempBattleTryGun();
    }
    m_OfferShown = false;
    if (m_ResultSound) {
        if (fw::SoundComponent* sound = GameManager::Sound()) sound->StopSound(*m_ResultSound);
        m_ResultSound.reset();
    }
}

void UIResultForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup)
{
    // The base call goes first, since ApplyRendererOrder builds on the form's new sorting order.
    UGuiForm::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    ApplyRendererOrder();
}

// The handlers point at this form, so each id is kept and handed back in OnClose.
void UIResultForm::SubscribeEvents()
{
    fw::EventComponent* events = GameManager::Event();
    if (events == nullptr) return;
    m_Subscriptions.push_back(events->Subscribe<UnlockFormClosedEventArgs>(
        [this](const void*, const UnlockFormClosedEventArgs& e) { OnUnlockFormClosed(e.AfterReward()); }));
    // When coins start to fly the reward panel jumps to its end pose, so the amounts stand in full
    // even if the player claims during the pop.
    m_Subscriptions.push_back(
        events->Subscribe<FlyCoinEventArgs>([this](const void*, const FlyCoinEventArgs&) { PlayRewardAnim(1.0f); }));
}

void UIResultForm::UnsubscribeEvents()
{
    if (fw::EventComponent* events = GameManager::Event()) {
        for (const auto id : m_Subscriptions) events->Unsubscribe(id);
    }
    // Cleared even without an event component, so a later close cannot hand back old ids a second
    // time.
    m_Subscriptions.clear();
}

// ---------------------------------------------------------------------------------------------
// Opening

void UIResultForm::SetUpFrame()
{
    // The claims start out offered; ShowBoxProgress, which runs later in the opening, withdraws
    // them on a box level. The other order would undo that.
    SetClaimButtons(true);
    PlayResultSound();
    fw::UIComponent* ui = GameManager::UI();
    // The coin bar opens under the pop-ups: the result brings it over itself, since its payout
    // flies there, and the pop-ups of its chain open over both.
    if (!UIExtension::HasUIForm(ui, UIFormId::UITopCoinForm))
        m_TopCoinSerialId = UIExtension::OpenUIForm(ui, UIFormId::UITopCoinForm);
    // Right after the open call the bar may not be there yet; the refocus is then skipped.
    if (fw::UIForm* bar = UIExtension::GetUIForm(ui, UIFormId::UITopCoinForm)) ui->RefocusUIForm(*bar);
    Fire(CoinChangedEventArgs::Create(true));
}

void UIResultForm::PlayResultSound()
{
    fw::SoundComponent* sound = GameManager::Sound();
    if (sound == nullptr) return;
    SoundExtension::StopMusic(*sound);
    // The id is kept so that OnClose can stop a sound that is still playing.
    m_ResultSound = SoundExtension::PlayUISound(*sound, m_Success ? UISoundId::ui_resultwin : UISoundId::ui_resultfail);
}

// The order matters: the offer is decided before the scene picture, which reads m_OfferShown to
// know whether its place is free.
void UIResultForm::ShowPanels()
{
    ShowLevelStrip();
    ComputeRewards();
    ShowBoxProgress();
    ShowTryGunOffer();
    ShowScenePicture(m_LevelId - 1);
}

void UIResultForm::ShowLevelStrip()
{
    SetActive(m_WinArrow, m_Success);
    SetActive(m_LoseArrow, !m_Success);
    // The middle cell must show the level played. After a win with m_LevelId 6 the cells read 4,
    // 5, 6; after a loss with m_LevelId 5 they read the same. A win with m_LevelId 2 would put 0
    // on the left, so 2 > 2 fails and that cell is hidden.
    const int offset = m_Success ? 2 : 1;
    SetActive(m_PreviousLevelObjects, m_LevelId > offset);
    for (std::size_t i = 0; i < m_LevelTexts.size(); ++i)
        SetText(m_LevelTexts[i], std::to_string(m_LevelId - offset + static_cast<int>(i)));
}

void UIResultForm::ComputeRewards()
{
    // Reset first, so a loss keeps all amounts at 0; the plain claim then leaves at once instead
    // of flying coins.
    m_TargetCount = m_HeadKills = m_DoubleKills = 0;
    m_KillReward = m_HeadKillReward = m_DoubleKillReward = 0;
    m_TotalReward = 0.0f;
    if (m_Success) {
        // The level just played; past the last level the last row pays.
        const int row = std::min(m_LevelId - 1, m_DataLevel->MaxLevel());
        const float one = static_cast<float>(m_DataLevel->GetOneTargetReward(row));
        const float head = static_cast<float>(m_DataLevel->GetOneTargetHeadKillReward(row));
        const float twice = static_cast<float>(m_DataLevel->GetDoubleKillReward(row));
        m_TargetCount = m_DataLevel->GetLevelTotalTargetCount(row);
        // Without a session the kill counts stay 0 and only the targets pay.
        if (const LevelSession* session = m_DataLevel->CurrentLevel()) {
            m_HeadKills = session->HeadKillCount;
            m_DoubleKills = session->DoubleKillCount;
        }
        // Each row is rounded up by itself and the total adds the rounded rows, so it always
        // matches what the player can add up. At 2.5 coins a target, 3 targets give 7.5 and pay 8.
        m_KillReward = static_cast<int>(std::ceil(one * static_cast<float>(m_TargetCount)));
        m_HeadKillReward = static_cast<int>(std::ceil(head * static_cast<float>(m_HeadKills)));
        m_DoubleKillReward = static_cast<int>(std::ceil(twice * static_cast<float>(m_DoubleKills)));
        m_TotalReward = static_cast<float>(m_KillReward + m_HeadKillReward + m_DoubleKillReward);
    }
    ShowRewards();
}

void UIResultForm::ShowRewards()
{
    // In the order in which OnBuild stored the texts; a new row has to change both places and the
    // index tests below.
    const float values[7] = {static_cast<float>(m_TargetCount),
                             static_cast<float>(m_KillReward),
                             static_cast<float>(m_HeadKills),
                             static_cast<float>(m_HeadKillReward),
                             static_cast<float>(m_DoubleKills),
                             static_cast<float>(m_DoubleKillReward),
                             m_TotalReward};
    for (std::size_t i = 0; i < m_RewardTexts.size() && i < 7; ++i) {
        const std::string number = GameUtility::FormatNumberWithUnit(values[i]);
        // Indices 0, 2 and 4 are counts and read like "x12", 1, 3 and 5 are rewards and read like
        // "+240", and 6 is the total without a sign.
        const bool count = i < 6 && i % 2 == 0;
        SetText(m_RewardTexts[i], count ? "x" + number : i < 6 ? "+" + number : number);
    }
}

void UIResultForm::ShowBoxProgress()
{
    const bool hasBox = m_DataUnlock->HasNextUnlockBox(m_LevelId - 1);
    SetActive(m_BoxGroup, m_Success && hasBox);
    // A loss, or no further box, starts no tween and leaves the claims as they are.
    if (!m_Success || !hasBox) return;
    const bool unlocks = m_DataUnlock->IsUnlockBox(m_LevelId);
    m_BoxUnlocks = unlocks;
    const double to = m_DataUnlock->GetUnlockProg(m_LevelId);
    const double from = std::max(m_DataUnlock->GetUnlockProg(m_LevelId - 1), 0.0);
    // The start is held at 0 or above, and a new share of 0 or less is drawn as a full bar. With a
    // start of 0.6 and a new share of 0 the bar runs from 60% to 100% instead of shrinking.
    const float target = to > 0.0 ? static_cast<float>(to) : 1.0f;
    ui::Node* bar = m_BoxBar.Get();
    // Returns before the claims are withdrawn, since without a bar there is no tween whose end
    // could bring them back.
    if (bar == nullptr) return;
    bar->Transform().SetSizeDelta({static_cast<float>(from) * BOX_BAR_WIDTH, BOX_BAR_HEIGHT});
    SetText(m_BoxPercent, std::to_string(Percent(from)) + "%");
    // A tween still running from before would write the same width as the new one.
    m_BoxTween.Kill();
    const ui::WeakRef<ui::Node> ref(bar);
    // The callbacks below reach the form through a plain pointer, so each first tests this token;
    // one that belongs to a closed opening then does nothing.
    const std::weak_ptr<int> opening = m_Claim.Opening();
    m_BoxTween = tween::TweenManager::Current()
                     ->ToVec2([ref] { return ref ? ref->Transform().SizeDelta() : glm::vec2(0.0f); },
                              [ref](glm::vec2 size) {
                                  if (ui::Node* n = ref.Get()) n->Transform().SetSizeDelta(size);
                              },
                              {target * BOX_BAR_WIDTH, BOX_BAR_HEIGHT}, unlocks ? BOX_UNLOCK_TIME : BOX_PROGRESS_TIME)
                     .SetUnscaled()
                     .SetTarget(bar)
                     .OnStart([this, opening, unlocks] {
                         if (!opening.expired()) PlayBoxAnim(unlocks);
                     })
                     .OnUpdate([this, opening] {
                         if (!opening.expired()) OnBoxProgressStep();
                     })
                     .OnComplete([this, opening] {
                         if (!opening.expired()) OnBoxProgressDone();
                     });
    // On a box level the claims go away until ResumeAfterBox brings them back.
    SetClaimButtons(!unlocks);
}

// The number is read back from the bar's width and not from the tween, so text and bar cannot
// disagree: half of BOX_BAR_WIDTH reads 50%.
void UIResultForm::OnBoxProgressStep()
{
    if (const ui::Node* bar = m_BoxBar.Get())
        SetText(m_BoxPercent, std::to_string(Percent(bar->Transform().SizeDelta().x / BOX_BAR_WIDTH)) + "%");
}

void UIResultForm::OnBoxProgressDone()
{
    // One more step at the end, so the text shows the final width.
    OnBoxProgressStep();
    if (!m_BoxUnlocks) return;
    const UnlockInfo* box = m_DataUnlock->GetLevelUnlockBox(m_LevelId);
    if (box == nullptr) {
        GameLog::LogError("UIResultForm: level {} is a box level without a box", m_LevelId);
        // The claims are still withdrawn here, so a box that cannot be found has to go through the
        // resume as well.
        ResumeAfterBox();
        return;
    }
    PlayUISound(UISoundId::openreward);
    OpenBox(BOX_OPEN_DELAY, box->Kind(), box->Id());
}

void UIResultForm::PlayBoxAnim(bool unlocks)
{
    if (m_BoxAnimator == nullptr) return;
    m_BoxAnimator->Play(unlocks ? BOX_UNLOCKING_STATE : BOX_PROGRESSING_STATE, 0, 0.0f);
    // The zero step applies the first pose in this frame instead of at the next update.
    m_BoxAnimator->Update(0.0f);
}

// Opens the box form after a pause. Kind and id are copied into the callback, so the unlock entry
// they come from need not last that long.
void UIResultForm::OpenBox(float seconds, UnlockType type, int id)
{
    // A pending timer is replaced, so one opening cannot bring up two box forms.
    GameUtility::CancelTimer(m_BoxTimer);
    m_BoxTimer.reset();
    TimerComponent* timers = GameManager::Timer();
    if (timers == nullptr) return;
    const std::weak_ptr<int> opening = m_Claim.Opening();
    m_BoxTimer = timers->AddTimer(
        seconds,
        [this, opening, type, id] {
            if (opening.expired()) return;
            // The timer has fired, so its handle is dropped before the box form opens;
            // StopTimersAndTweens would otherwise cancel a timer that is already done.
            m_BoxTimer.reset();
            OpenBoxForm(type, id);
        },
        nullptr, false, true);
}

void UIResultForm::OpenBoxForm(UnlockType type, int id)
{
    std::optional<UIFormId> form;
    switch (type) {
    case UnlockType::Hero: form = UIFormId::UIHeroBoxForm; break;
    case UnlockType::Gun: form = UIFormId::UIGunBoxForm; break;
    case UnlockType::Component: form = UIFormId::UIGunComBoxForm; break;
    default: break;
    }
    // A box that does not open would leave the claims withdrawn for good.
    if (!form) {
        GameLog::LogError("UIResultForm: no box form for unlock type {}; the result goes on", static_cast<int>(type));
        ResumeAfterBox();
        return;
    }
    // The id travels as an int inside std::any, so the box form has to read it back as exactly
    // that type.
    if (!UIExtension::OpenUIForm(GameManager::UI(), *form, std::any(id))) {
        GameLog::LogError("UIResultForm: box form {} did not open for item {}; the result goes on",
                          static_cast<int>(*form), id);
        ResumeAfterBox();
        return;
    }
    // The box and its pop-up stand alone: the pop-up's item shows on the showcase behind them.
    SetCovered(true);
}

// True means the level is over, as in the event that FlyReward attaches to the payout; false means
// the box chain is done and the player still has to claim.
void UIResultForm::OnUnlockFormClosed(bool leave)
{
    if (leave) {
        LeaveLevel();
        return;
    }
    ResumeAfterBox();
}

// Alpha and raycasts change together: an invisible result that still took touches would catch taps
// meant for the box. The form itself stays open, so it keeps hearing the closing event.
void UIResultForm::SetCovered(bool covered)
{
    if (ui::CanvasGroup* content = m_Content.Get()) {
        content->SetAlpha(covered ? 0.0f : 1.0f);
        content->SetBlocksRaycasts(!covered);
    }
}

// Brings the result back once the box is done or could not open. The tween is stopped before the
// bar is reset, or its next step would overwrite the empty bar.
void UIResultForm::ResumeAfterBox()
{
    SetCovered(false);
    StopTimersAndTweens();
    ResetBoxProgress();
    ShowRewards();
    // A claim already made keeps the claims withdrawn.
    SetClaimButtons(!m_Claim.IsClaimed());
    // The played level's box is dealt with, so the question is now asked for m_LevelId and no
    // longer for the level before it.
    ShowScenePicture(m_LevelId);
}

// Puts the group at the start of the way to the following box: idle pose, empty bar and 0%. With
// no further box the group is hidden.
void UIResultForm::ResetBoxProgress()
{
    m_BoxUnlocks = false;
    SetActive(m_BoxGroup, m_DataUnlock->HasNextUnlockBox(m_LevelId));
    if (m_BoxAnimator != nullptr) {
        m_BoxAnimator->Play(BOX_IDLE_STATE, 0, 0.0f);
        m_BoxAnimator->Update(0.0f);
    }
    if (ui::Node* bar = m_BoxBar.Get()) bar->Transform().SetSizeDelta({0.0f, BOX_BAR_HEIGHT});
    SetText(m_BoxPercent, "0%");
}

// Offers or withdraws both claims at once. The video button changes its look and its whole node is
// shown or hidden, while the plain claim is only enabled or disabled.
void UIResultForm::SetClaimButtons(bool offered)
{
    if (ButtonCustom* ad = m_AdClaimButton.Get()) {
        // The sprite names are the two looks stored in OnBuild: Disabled holds the offered one and
        // Pressed the withdrawn one.
        if (auto* image = dynamic_cast<ui::Image*>(ad->TargetGraphic()))
            image->SetSpriteName(offered ? ad->Sprites().Disabled.Name : ad->Sprites().Pressed.Name);
        if (ad->GetNode().ActiveSelf() != offered) ad->GetNode().SetActive(offered);
    }
    if (m_AdClaimAnimator != nullptr) m_AdClaimAnimator->SetEnabled(offered);
    if (ui::Button* noThanks = m_NoThanksButton.Get()) noThanks->SetEnabled(offered);
}

// Takes a share of the state's length: 0 plays the pop from its start, 1 shows its end pose.
void UIResultForm::PlayRewardAnim(float normalizedTime)
{
    if (m_RewardAnimator == nullptr) return;
    m_RewardAnimator->Play(REWARD_STATE, 0, normalizedTime);
    m_RewardAnimator->Update(0.0f);
}

// Puts the nodes with their own canvas one step above the form, so at a sorting order of 10 they
// get 11. It has to run again whenever the form's depth changes.
void UIResultForm::ApplyRendererOrder()
{
    const int order = GetSortingOrder() + 1;
    for (const auto& node : m_Renderers) {
        if (ui::Node* n = node.Get()) {
            if (auto* canvas = n->GetComponent<ui::Canvas>()) canvas->SetSortingOrder(order);
        }
    }
}

// Several ways out call this one after the other, so the handle is cleared and a second call finds
// no timer left.
void UIResultForm::StopTimersAndTweens()
{
    GameUtility::CancelTimer(m_BoxTimer);
    m_BoxTimer.reset();
    m_BoxTween.Kill();
}

// ---------------------------------------------------------------------------------------------
// Claims

void UIResultForm::OnDoubleClaimClick()
{
    m_Claim.RequestVideo(AdSceneNames::DoubleRewardScene, [this](bool rewarded) { OnDoubleClaimAdDone(rewarded); });
}

void UIResultForm::OnDoubleClaimAdDone(bool rewarded)
{
    // Reported whether or not the video earned the reward.
    AnalyticsEvents::Instance().DisplayRV(AdSceneNames::DoubleRewardScene, rewarded);
    // The reward is tested first, so a video broken off latches nothing and the player can still
    // claim. The latch then stops a payout if another claim was quicker.
    if (!rewarded || !m_Claim.Latch("video claim")) return;
    const float amount = m_TotalReward * static_cast<float>(AD_MULTIPLIER);
    // With nothing to fly no closing event would come back, so the form leaves by itself.
    // Otherwise a total of 120 at a multiplier of 3 would fly 360 coins.
    if (amount != 0.0f) {
        FlyReward(amount, m_AdClaimButton ? &m_AdClaimButton->GetNode() : nullptr, DOUBLE_CLAIM_KEY);
    } else {
        LeaveLevel();
    }
    AnalyticsEvents::Instance().GameResultCoin(AD_MULTIPLIER * static_cast<int>(m_TotalReward), true);
}

void UIResultForm::OnNoThanksClick()
{
    // A second tap, or a tap after another claim has been made, ends here.
    if (!m_Claim.Latch("plain claim")) return;
    // Leaving closes the form, which forgets the offer; the decline is reported after it.
    const bool declinedOffer = !m_Success && m_OfferShown;
    if (m_TotalReward != 0.0f) {
        FlyReward(m_TotalReward, m_NoThanksButton ? &m_NoThanksButton->GetNode() : nullptr, PLAIN_CLAIM_KEY);
    } else {
        LeaveLevel();
    }
    AnalyticsEvents::Instance().GameResultCoin(static_cast<int>(m_TotalReward), false);
    // Closing clears m_OfferShown but leaves m_Offer in place until the next opening, so the
    // report can still read its key.
    if (declinedOffer) ReportTryGun(false, false);
}

// Sends the coins off and lets their event decide when to leave: it carries a closing event made
// with true, which OnUnlockFormClosed turns into LeaveLevel.
void UIResultForm::FlyReward(float amount, const ui::Node* from, const char* key)
{
    // Read before the claims are withdrawn, while the button is still shown; without a button the
    // coins start at the world's origin.
    const eng::Vec3 start = from != nullptr ? from->Transform().WorldPosition() : eng::Vec3(0.0f);
    Fire(FlyCoinEventArgs::Create(amount, start, key, UnlockFormClosedEventArgs::Create(true)));
    SetClaimButtons(false);
}

void UIResultForm::LeaveLevel()
{
    // The closing event can arrive more than once in an opening; only the first may exit the
    // level.
    if (m_Leaving) return;
    m_Leaving = true;
    m_Claim.Hold();
    // Copied before the close, so the exit does not depend on the form's state afterwards.
    DataLevel* level = m_DataLevel;
    Dismiss();
    if (level != nullptr) level->ExitLevel();
}

// The clean-up shared by leaving, playing again and taking the try gun. Callers act on the level
// only after it, when the result is already closed.
void UIResultForm::Dismiss()
{
    AdManager::Instance().HideNativeAd();
    if (GunModelComponent* models = GameManager::GunModel()) {
        models->ReleaseUnusedModels();
        models->HideShopCamera();
    }
    StopTimersAndTweens();
    Close();
}

void UIResultForm::OnAgainClick()
{
    if (!m_Claim.Latch("again")) return;
    // Done before the restart, so the new round starts with the change in place.
    if (m_DataTryGun != nullptr) m_DataTryGun->ResetBattleTryGunIdId();
    DataLevel* level = m_DataLevel;
    Dismiss();
    if (level != nullptr) level->ReStartGame();
}

void UIResultForm::OnTryGunClick()
{
    if (!m_OfferShown) {
        GameLog::LogInfo("UIResultForm: try gun ignored, no offer is shown");
        return;
    }
    // Nothing is granted here; the gun is handed over only in the callback, once the video has
    // been rewarded.
    m_Claim.RequestVideo(AdSceneNames::TryGunScene, [this](bool rewarded) { OnTryGunAdDone(rewarded); });
}

void UIResultForm::OnTryGunAdDone(bool rewarded)
{
    AnalyticsEvents::Instance().DisplayRV(AdSceneNames::TryGunScene, rewarded);
    // The latch comes last, so neither an unrewarded video nor a missing offer uses up the
    // opening's one claim.
    if (!rewarded || m_Offer == nullptr || !m_Claim.Latch("try gun")) return;
    if (m_DataTryGun != nullptr) m_DataTryGun->SetBattleTryGunId(m_Offer, 2);
    // Reported while the offer is still shown, before Dismiss closes the form.
    ReportTryGun(true, true);
    DataLevel* level = m_DataLevel;
    Dismiss();
    if (level != nullptr) level->ReStartGame();
}

// ---------------------------------------------------------------------------------------------
// Try-gun offer and scene picture

void UIResultForm::ShowTryGunOffer()
{
    if (m_Success) {
        m_OfferShown = false;
    } else {
        // Only a loss looks for an offer, and this read does not use it up; without the manager
        // there is none.
        m_Offer = m_DataTryGun != nullptr ? m_DataTryGun->GetNextBattleTryGunIdNotReset() : nullptr;
        m_OfferShown = m_Offer != nullptr;
    }
    SetActive(m_OfferObjects, m_OfferShown);
    // Lighter over the offered gun, which stands on the showcase behind the form.
    if (ui::Image* shade = m_Shade.Get()) {
        // Starts from the normal shade each time, so the lighter one of an earlier offer does not
        // stay behind.
        glm::vec4 colour = kShade;
        if (m_OfferShown) colour.a = OFFER_SHADE_ALPHA;
        shade->SetColor(colour);
    }
    ShowTryGun(m_OfferShown);
    SetActive(m_AgainObject, !m_OfferShown);
    SetActive(m_TryGunObject, m_OfferShown);
}

void UIResultForm::ShowTryGun(bool shown)
{
    SetActive(m_GunPicture, false);
    if (!shown || m_Offer == nullptr) return;
    if (m_DataTryGun != nullptr) m_DataTryGun->SetTryGunSelectCom(*m_Offer);
    if (GunModelComponent* models = GameManager::GunModel()) {
        models->ShowTryUseView();
        models->LoadGunBuild(*m_Offer, true, nullptr);
    }
    ShowTryGunAttrs();
}

// Needs a valid m_Offer, which ShowTryGun has checked before the call.
void UIResultForm::ShowTryGunAttrs()
{
    ui::Node* holder = m_AttrHolder.Get();
    ui::Node* layer = m_TipLayer.Get();
    if (holder == nullptr) return;
    // The local pose is set after the move, so the panel stands at the new parent's origin at full
    // scale whatever the move did to it. Without a tip layer the holder stays under its home node.
    if (layer != nullptr) holder->SetParent(*layer);
    holder->Transform().SetLocalPosition(glm::vec3(0.0f));
    holder->Transform().SetLocalScale(1.0f);
    holder->SetActive(true);
    if (UIGunInfoShow* panel = m_AttrPanel.Get()) panel->ShowGunInfo(*m_Offer, 0.0f);
}

void UIResultForm::ReportTryGun(bool used, bool byAd)
{
    if (m_Offer == nullptr) return;
    const std::string& key = m_Offer->BuildKey();
    // An empty key, or one of only spaces and tabs, names no gun and is not reported.
    if (key.find_first_not_of(" \t") == std::string::npos) return;
    AnalyticsEvents::Instance().TryGunShowView(used, byAd, key, 2);
}

void UIResultForm::ShowScenePicture(int level)
{
    // The picture fills a place that others need first: after a win it shows only when no further
    // box follows the given level, after a loss only when no gun is offered.
    const bool show = m_Success ? !m_DataUnlock->HasNextUnlockBox(level) : !m_OfferShown;
    if (ui::RawImage* raw = m_ScenePictureImage.Get()) {
        if (raw->GetNode().ActiveSelf() != show) raw->GetNode().SetActive(show);
    }
    if (!show) return;
    fw::ResourceComponent* resources = GameManager::Resource();
    if (resources == nullptr) return;
    const int n = m_PictureRandom.Range(1, SCENE_PICTURE_COUNT + 1);
    const std::string asset = AssetPaths::GetResultSceneTextureAsset(n);
    // Loading can outlast the form, so the callback carries the token of the opening that asked.
    const std::weak_ptr<int> opening = m_Claim.Opening();
    fw::LoadAssetCallbacks callbacks;
    callbacks.success = [this, opening](const std::string& name, const fw::AssetBytes&, float, void*) {
        // A picture that arrives for a closed result is not kept.
        if (opening.expired()) {
            // If a newer opening already holds the same picture, unloading it by name would take
            // it away from that result, so only a different one is let go.
            if (name != m_ScenePicture) {
                if (fw::ResourceComponent* r = GameManager::Resource()) r->UnloadAsset(name);
            }
            return;
        }
        // A change of picture releases the old asset before its name is overwritten, since the
        // name is what the unload needs. The same picture again is just kept.
        if (name != m_ScenePicture) ReleaseScenePicture();
        m_ScenePicture = name;
        if (ui::RawImage* raw = m_ScenePictureImage.Get()) raw->SetTexture(name);
    };
    // Uses nothing of the form, so it needs no token; a picture already shown stays.
    callbacks.failure = [](const std::string& name, fw::LoadResourceStatus, const std::string& message, void*) {
        GameLog::LogError("UIResultForm: cannot load the scene picture '{}': {}", name, message);
    };
    resources->LoadAsset(asset, 0, std::move(callbacks));
}

// Does nothing when no picture is held, so it can be called on every close.
void UIResultForm::ReleaseScenePicture()
{
    if (m_ScenePicture.empty()) return;
    if (fw::ResourceComponent* resources = GameManager::Resource()) resources->UnloadAsset(m_ScenePicture);
    // The name is cleared only after the unload that uses it, and the image is emptied so that it
    // no longer refers to the unloaded asset.
    m_ScenePicture.clear();
    if (ui::RawImage* raw = m_ScenePictureImage.Get()) raw->SetTexture("");
}

}  // namespace game
