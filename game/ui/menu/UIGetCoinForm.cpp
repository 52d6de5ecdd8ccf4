/*
 * Offers coins for a rewarded video, or a battle when no claim is left. OnOpen reads the claim
 * count and the next amount from the model and lays out the bar, stars and bubble from them once,
 * since a paid claim closes the form. The claim button shows the video, and its answer returns
 * through the m_Opening latch to OnAdClaimResult, which counts the claim and fires the coin event.
 * From open to close the showcase's gun cameras are off, with their earlier states kept in
 * m_CameraStates.
 */
#include "game/ui/menu/UIGetCoinForm.h"

#include <algorithm>
#include <string>

#include "game/frame/ui/NodeClick.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/tables/UISoundId.h"
#include "game/events/FlyCoinEventArgs.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/UIExtension.h"
#include "game/level/GunModelComponent.h"
#include "game/level/ShopCameraEntity.h"
#include "game/models/DataUIAddCoin.h"
#include "game/models/DataUIOnlineBox.h"
#include "game/services/AdManager.h"
#include "game/services/AdSceneNames.h"
#include "game/services/AnalyticsEvents.h"
#include "game/frame/widgets/FormWidgets.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/RewardedAdOffer.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

using dw = FormWidgets;
namespace sn = SpriteNames;

// Sets both the bar's size and the spacing of the points on it, so the two stay aligned.
constexpr float kBarWidth = 800.0f;
// Below this many claims the reward's bubble points the other way.
constexpr int kSideSwitchClaims = 3;

void SetActive(ui::Node* node, bool active)
{
    if (node != nullptr && node->ActiveSelf() != active) node->SetActive(active);
}

// Changes x alone; y and z keep the values given when the node was built.
void SetLocalX(ui::Node* node, float x)
{
    if (node == nullptr) return;
    glm::vec3 p = node->Transform().LocalPosition();
    p.x = x;
    node->Transform().SetLocalPosition(p);
}

}  // namespace

UIGetCoinForm::UIGetCoinForm() = default;
UIGetCoinForm::~UIGetCoinForm() = default;

void UIGetCoinForm::OnBuild(ui::Node& root)
{
    const glm::vec2 centre{0.5f, 0.5f};
    dw::AddImage(dw::AddStretched(root, "Dim"), sn::White, {0.0f, 0.0f, 0.0f, 0.6f}).SetRaycastTarget(true);
    ui::Node& panel = dw::Add(root, "Panel", centre, {960.0f, 1100.0f});
    dw::AddImage(panel, sn::PanelPopup).SetType(ui::Image::Type::Sliced);
    dw::AddText(dw::Add(panel, "Title", {0.5f, 1.0f}, {760.0f, 110.0f}, {0.0f, -80.0f}), 68).SetText("Free coins");
    ui::Node& close = dw::Add(panel, "CloseButton", {1.0f, 1.0f}, {110.0f, 110.0f}, {-70.0f, -70.0f});
    dw::AddButton(close, sn::ButtonClose);
    m_CloseButton = &close;
    dw::AddImage(dw::Add(panel, "Coins", centre, {260.0f, 260.0f}, {0.0f, 180.0f}), sn::Coin);

    // The claims of the day along a bar: a marker and a point per claim.
    ui::Node& bar = dw::Add(panel, "Progress", centre, {kBarWidth, 40.0f}, {0.0f, -60.0f});
    dw::AddImage(bar, sn::ProgressBack).SetType(ui::Image::Type::Sliced);
    ui::Image& fill = dw::AddImage(dw::AddStretched(bar, "Fill"), sn::ProgressFill);
    fill.SetType(ui::Image::Type::Filled);
    fill.SetFillMethod(ui::Image::FillMethod::Horizontal);
    m_Progress = &fill;
    for (int i = 0; i < STEP_COUNT; ++i) {
        // Dividing by STEP_COUNT - 1 puts the first and last point on the bar's ends. With six
        // steps the gap is 800 / 5 = 160, so x runs -400, -240, -80, 80, 240, 400. At least two
        // steps are needed, or this divides by zero.
        const float x = -kBarWidth * 0.5f + kBarWidth * static_cast<float>(i) / (STEP_COUNT - 1);
        const std::string index = std::to_string(i);
        // The point is an empty node that stays active, while the star at the same place is
        // switched on and off. The bubble takes its position from the point and so does not depend
        // on the star.
        ui::Node& point = dw::Add(bar, ("Point" + index).c_str(), centre, {10.0f, 10.0f}, {x, 0.0f});
        m_StepPoints[static_cast<std::size_t>(i)] = &point;
        ui::Node& marker = dw::Add(bar, ("Step" + index).c_str(), centre, {64.0f, 64.0f}, {x, 0.0f});
        dw::AddImage(marker, sn::StarOn);
        m_StepMarkers[static_cast<std::size_t>(i)] = &marker;
    }
    // The next claim's coins in a bubble above its point.
    ui::Node& rewardMarker = dw::Add(panel, "RewardMarker", centre, {10.0f, 10.0f});
    // The marker is a child of the panel, not of the bar, which is why OnOpen places it by world
    // position.
    m_RewardMarker = &rewardMarker;
    ui::Node& bubbleRoot = dw::Add(rewardMarker, "Bubble", centre, {10.0f, 10.0f}, {0.0f, 110.0f});
    ui::Node& background = dw::Add(bubbleRoot, "RewardBg", centre, {300.0f, 110.0f});
    dw::AddImage(background, sn::PanelTitle).SetType(ui::Image::Type::Sliced);
    m_RewardBackground = &background;
    ui::Node& coinText = dw::Add(bubbleRoot, "CoinText", centre, {220.0f, 90.0f});
    m_CoinText = &dw::AddText(coinText, 56);
    dw::AddImage(dw::Add(coinText, "Icon", {1.0f, 0.5f}, {60.0f, 60.0f}, {20.0f, 0.0f}), sn::Coin);

    // This part and MaxPart both sit at the bottom of the panel; OnOpen shows exactly one of them.
    ui::Node& adPart = dw::Add(panel, "AdPart", {0.5f, 0.0f}, {520.0f, 150.0f}, {0.0f, 200.0f});
    m_AdPart = &adPart;
    ui::Node& ad = dw::AddStretched(adPart, "AdButton");
    dw::AddButton(ad, sn::ButtonGreen, "Claim", 56);
    dw::AddImage(dw::Add(ad, "Video", {0.0f, 0.5f}, {90.0f, 90.0f}, {70.0f, 0.0f}), sn::Video);
    m_AdButton = &ad;
    ui::Node& maxPart = dw::Add(panel, "MaxPart", {0.5f, 0.0f}, {760.0f, 300.0f}, {0.0f, 230.0f});
    m_MaxPart = &maxPart;
    dw::AddText(dw::Add(maxPart, "Caption", {0.5f, 1.0f}, {760.0f, 80.0f}, {0.0f, -40.0f}), 44)
        .SetText("No more today: win coins in battle");
    ui::Node& battle = dw::Add(maxPart, "BattleButton", {0.5f, 0.0f}, {520.0f, 150.0f}, {0.0f, 90.0f});
    dw::AddButton(battle, sn::ButtonYellow, "Battle", 56);
    m_BattleButton = &battle;
}

void UIGetCoinForm::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    m_AddCoin = GetDataManager<DataUIAddCoin>();
    AddNodeClickListener(
        m_CloseButton, [this] { OnCloseClick(); }, UISoundId::ui_viewClose);
    AddNodeClickListener(
        m_AdButton, [this] { OnAdClaimClick(); }, UISoundId::ui_button);
    AddNodeClickListener(
        m_BattleButton, [this] { OnBattleClick(); }, UISoundId::start);
}

void UIGetCoinForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    m_Opening.Begin();
    m_Menu = nullptr;
    // The user data counts only if it holds exactly a MainUIController pointer. Otherwise m_Menu
    // stays null: the battle button then just closes the form, and OnClose tells no menu.
    if (const auto* menu = std::any_cast<MainUIController*>(&userData)) m_Menu = *menu;
    m_ClaimsAtOpen = m_AddCoin != nullptr ? m_AddCoin->CurShowAdsCount() : 0;
    // A true result is taken to mean that a claim is left, and shows the claim button and the
    // bubble. Without the model this is false, so the form falls back to the battle part with zero
    // coins.
    const bool more = m_AddCoin != nullptr && m_AddCoin->IsClaimMaxTimes();
    m_ShownCoins = m_AddCoin != nullptr ? m_AddCoin->GetCurClaimCoin() : 0;
    if (ui::Image* progress = m_Progress.Get())
        progress->SetFillAmount(m_AddCoin != nullptr ? m_AddCoin->GetGetCoinProgress() : 0.0f);
    if (ui::Text* text = m_CoinText.Get()) text->SetText(std::to_string(m_ShownCoins));
    SetActive(m_AdPart.Get(), more);
    SetActive(m_RewardMarker.Get(), more);
    SetActive(m_MaxPart.Get(), !more);

    const int shownSteps = std::min(m_ClaimsAtOpen, STEP_COUNT);
    // The star of the next claim is lit along with those already made: a count of 0 lights star 0,
    // a count of 2 lights stars 0 to 2, and 5 or more lights all six.
    for (int i = 0; i < STEP_COUNT; ++i) SetActive(m_StepMarkers[static_cast<std::size_t>(i)].Get(), shownSteps >= i);
    if (ui::Node* marker = m_RewardMarker.Get()) {
        // The index stops at the last point, so a count of 6 reads point 5 and stays inside the
        // array.
        if (ui::Node* point = m_StepPoints[static_cast<std::size_t>(std::min(m_ClaimsAtOpen, STEP_COUNT - 1))].Get())
            marker->Transform().SetWorldPosition(point->Transform().WorldPosition());
    }
    // Early claims sit at the left of the bar, so the bubble opens to the right.
    const bool early = m_ClaimsAtOpen < kSideSwitchClaims;
    // A negative x scale mirrors the bubble's background for counts 0 to 2. The text is its
    // sibling, not its child, so the digits are not mirrored, but they need an offset of their own
    // below.
    if (ui::Node* background = m_RewardBackground.Get()) {
        glm::vec3 scale = background->Transform().LocalScale();
        scale.x = early ? -1.0f : 1.0f;
        background->Transform().SetLocalScale(scale);
        SetLocalX(background, early ? 73.0f : -73.0f);
    }
    if (ui::Text* text = m_CoinText.Get()) SetLocalX(&text->GetNode(), early ? 50.0f : -100.0f);
    AdManager::Instance().ShowNativeAd(AdManager::NativePlacementId(), NATIVE_SCENE);
    SwitchOffGunCameras();
}

void UIGetCoinForm::OnClose(bool isShutdown, const std::any& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    // Ends this opening for the latch, so a video answer that comes after the close no longer
    // counts.
    m_Opening.End();
    // Any close ends the native ad, not only the close button and the claim.
    AdManager::Instance().HideNativeAd();
    RestoreGunCameras();
    if (m_Menu != nullptr) m_Menu->ForgetForm(UIFormId::UIGetCoinForm);
}

// Notes each live camera's state before switching it off. A camera that was already off is noted
// as off, so the restore does not turn it on.
void UIGetCoinForm::SwitchOffGunCameras()
{
    m_CameraStates.clear();
    const GunModelComponent* guns = GameManager::GunModel();
    const ShopCameraEntity* showcase = guns != nullptr ? guns->ShopCamera() : nullptr;
    if (showcase == nullptr) return;
    for (const auto& camera : showcase->GunCameras()) {
        eng::GameObject* object = camera.Get();
        if (object == nullptr) continue;
        m_CameraStates.emplace_back(camera, object->ActiveSelf());
        object->SetActive(false);
    }
}

// Skips cameras destroyed in the meantime and empties the list, so a repeated call, or a close
// without a showcase, changes nothing.
void UIGetCoinForm::RestoreGunCameras()
{
    for (const auto& [camera, wasOn] : m_CameraStates) {
        if (eng::GameObject* object = camera.Get()) object->SetActive(wasOn);
    }
    m_CameraStates.clear();
}

void UIGetCoinForm::OnCloseClick() { Close(); }

void UIGetCoinForm::OnBattleClick()
{
    // Copied first, so that nothing after Close() reads the form's members. With no menu there is
    // no battle to start, and the box time is not saved either.
    MainUIController* menu = m_Menu;
    Close();
    if (menu == nullptr) return;
    menu->StartBattle(BATTLE_PLACE);
    if (DataUIOnlineBox* boxes = GetDataManager<DataUIOnlineBox>()) boxes->EnterBattleSaveBoxTime();
}

void UIGetCoinForm::OnAdClaimClick()
{
    // The video can outlast the form and the lambda holds a plain this, so the callback goes
    // through the latch rather than being passed directly.
    RewardedAdOffer::Show(AdSceneNames::CoinScene,
                          m_Opening.WhileOpen([this](bool rewarded) { OnAdClaimResult(rewarded); }));
}

void UIGetCoinForm::OnAdClaimResult(bool rewarded)
{
    // Reported for both answers, so it has to come before the return for an unrewarded video.
    AnalyticsEvents::Instance().DisplayRV(AdSceneNames::CoinScene, rewarded);
    if (!rewarded || m_AddCoin == nullptr) return;
    // Read before the claim is counted, because the amount follows the count; read afterwards it
    // would be that of the following claim.
    const int amount = m_AddCoin->GetCurClaimCoin();
    m_AddCoin->SetCurShowAdsCount();
    if (fw::EventComponent* events = GameManager::Event())
        events->Fire(this, FlyCoinEventArgs::Create(amount, CachedTransform().Transform().WorldPosition(), FLY_COIN_KEY,
                                                    nullptr));
    // Sends the count taken at the opening, which does not include this claim: the first claim of
    // a day is reported as 0.
    AnalyticsEvents::Instance().GetCoinByAds(m_ClaimsAtOpen);
    Close();
}

}  // namespace game
