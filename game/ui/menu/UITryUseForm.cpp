/*
 * Offers a gun build in exchange for a rewarded video, then loads the current level whether or not
 * the offer was taken. OnOpen reads the build from the user data, resets the state of the opening
 * and prepares the showcase. From there the video's answer passes through OnTryAdResult to
 * AcceptTryGun, or the close button goes through OnCloseClick; both paths meet in
 * ContinueToBattle, where m_Continued keeps the level from loading twice in one opening.
 * m_WaitingRequest ties an answer to the request still open, and closing the form clears it.
 */
#include "game/ui/menu/UITryUseForm.h"

#include <string>
#include <vector>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/tables/UIFormId.h"
#include "game/data/tables/UISoundId.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/UIExtension.h"
#include "game/level/GunModelComponent.h"
#include "game/models/DataInstrumen.h"
#include "game/models/DataLevel.h"
#include "game/models/DataTryGun.h"
#include "game/models/GunBuildInfo.h"
#include "game/services/AdManager.h"
#include "game/services/AdSceneNames.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/menu/AttrPanelLayout.h"
#include "game/ui/menu/MenuLayout.h"
#include "game/ui/menu/NodeVisibility.h"
#include "game/ui/menu/RewardedAdOffer.h"
#include "game/ui/menu/UIGunInfoShow.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"

namespace game {

namespace {

namespace sn = SpriteNames;
using L = MenuLayout;

// The offer: the user data's first entry, as the navigator passes it (the shared record the
// try-gun manager drew) or as a plain build.
std::shared_ptr<const GunBuildInfo> OfferOf(const std::any& userData)
{
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so user data
    // of another shape ends as no offer.
    const auto* items = std::any_cast<std::vector<std::any>>(&userData);
    if (items == nullptr || items->empty()) return nullptr;
    const std::any& first = items->front();
    if (const auto* shared = std::any_cast<std::shared_ptr<const GunBuildInfo>>(&first)) return *shared;
    // A plain build is copied into a record of its own, so the offer does not depend on how long
    // the user data lives; a shared record is held without copying the build.
    if (const auto* build = std::any_cast<GunBuildInfo>(&first)) return std::make_shared<const GunBuildInfo>(*build);
    return nullptr;
}

}  // namespace

void UITryUseForm::OnBuild(ui::Node& root)
{
    // The gun stands on the showcase behind the form: the middle of the screen stays open.
    L::AddText(root, "txt_Title", "TRY THIS GUN", {900.0f, 120.0f}, {0.0f, 760.0f}, 72);
    btn_Close = &L::AddButton(root, "btn_Close", sn::ButtonClose, {120.0f, 120.0f}, {430.0f, 860.0f});
    // The panel stands below the try-use mount, a little smaller than in the other menus.
    m_UiGunInfo = &AttrPanelLayout::Add(root, "m_UiGunInfo", 5, AttrPanelLayout::WIDE, {0.0f, -360.0f});
    m_UiGunInfo->GetNode().Transform().SetLocalScale(glm::vec3(0.85f));
    // Side by side above the banner's strip.
    btn_TryGun = &L::AddButton(root, "btn_TryGun", sn::ButtonGreen, {420.0f, 120.0f}, {-230.0f, -720.0f}, "TRY IT", 52);
    // Both buttons are 420 wide with centres at -230 and 230, which leaves a gap of 40 between
    // them.
    ui::Node& group = L::Add(root, "obj_AdTry", {420.0f, 120.0f}, {230.0f, -720.0f});
    obj_AdTry = &group;
    btn_AdTry = &L::AddButton(group, "btn_AdTry", sn::ButtonYellow, {420.0f, 120.0f}, {}, "    FREE", 52);
    L::AddImage(btn_AdTry->GetNode(), "img_Video", sn::Video, {90.0f, 90.0f}, {-120.0f, 0.0f}).SetRaycastTarget(false);
}

void UITryUseForm::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    m_DataTryGun = GetDataManager<DataTryGun>();
    m_DataInstrumen = GetDataManager<DataInstrumen>();
    // Every button leads into the battle.
    const auto bind = [](const ui::WeakRef<ui::Button>& button, UIExtension::Action action) {
        if (ui::Button* b = button.Get()) UIExtension::AddClickListener(*b, std::move(action), UISoundId::start);
    };
    bind(btn_TryGun, [this] { OnWatchAdClick(); });
    bind(btn_AdTry, [this] { OnWatchAdClick(); });
    bind(btn_Close, [this] { OnCloseClick(); });
}

void UITryUseForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    m_Offer = OfferOf(userData);
    m_WaitingRequest = 0;
    m_Continued = false;
    if (m_Offer == nullptr) GameLog::LogWarning("UITryUseForm: opened without a gun build; it offers nothing");
    // Emptied before the offer is shown, so an opening without a build does not keep the rows of
    // an earlier one.
    if (UIGunInfoShow* info = m_UiGunInfo.Get()) info->ClearAttrItems();
    ShowOffer();
    PrepareShowcase();
    if (tween::TweenManager* tweens = tween::TweenManager::Current(); tweens != nullptr && obj_AdTry)
        tweens->KillTarget(obj_AdTry.Get());
    ShowMainMenu(false);
}

void UITryUseForm::OnClose(bool isShutdown, const std::any& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    m_WaitingRequest = 0;
    // On a shutdown the menu is not brought back and no models are released; the shop camera is
    // hidden either way.
    if (!isShutdown) ShowMainMenu(true);
    if (GunModelComponent* gunModel = GameManager::GunModel()) {
        if (!isShutdown) gunModel->ReleaseUnusedModels();
        gunModel->HideShopCamera();
    }
}

// The offer stands alone over the showcase: the main menu steps aside, still active, while it is
// open.
void UITryUseForm::ShowMainMenu(bool show)
{
    if (UGuiForm* main = UIExtension::GetUGuiForm(GameManager::UI(), UIFormId::UIMainNewForm))
        NodeVisibility::ShowByMoving(&main->CachedTransform(), show);
}

void UITryUseForm::ShowOffer()
{
    if (m_Offer != nullptr) {
        if (UIGunInfoShow* info = m_UiGunInfo.Get()) info->ShowGunInfo(*m_Offer, 0.0f);
    }
    if (ui::Node* group = obj_AdTry.Get(); group != nullptr && !group->ActiveSelf()) group->SetActive(true);
}

void UITryUseForm::PrepareShowcase()
{
    if (m_Offer == nullptr) return;
    if (GunModelComponent* gunModel = GameManager::GunModel()) {
        gunModel->ShowTryUseView(false);
        gunModel->LoadGunBuild(*m_Offer, false, nullptr);
    }
    // Counted once per opening that has a build, even if no gun model component was there to show
    // it.
    if (m_DataTryGun != nullptr) m_DataTryGun->AddShowBattleTryGunTimes(DataTryGun::MAIN_PATH);
}

void UITryUseForm::OnWatchAdClick()
{
    if (m_Continued) return;
    if (m_WaitingRequest != 0) {
        GameLog::LogInfo("UITryUseForm: a video is already showing; the tap asks for no other");
        return;
    }
    // Numbers run on across openings and start at 1, so 0 can mean that nothing waits. If request
    // 1 is still unanswered when the form closes and the next opening asks as request 2, a late
    // answer to 1 matches neither 0 nor 2 and is dropped.
    const std::uint64_t request = ++m_LastRequest;
    m_WaitingRequest = request;
    // The answer may come after the form object is gone (a quit releases it).
    const std::weak_ptr<bool> alive = m_Alive;
    const bool asked = RewardedAdOffer::Show(AdSceneNames::TryGunScene, [this, alive, request](bool rewarded) {
        if (!alive.expired()) OnTryAdResult(request, rewarded);
    });
    // A request that was not taken up must stop waiting, or every later tap would be turned away
    // as a video already showing. The comparison leaves the field alone if the callback has
    // already changed it.
    if (!asked && m_WaitingRequest == request) m_WaitingRequest = 0;
}

void UITryUseForm::OnTryAdResult(std::uint64_t request, bool rewarded)
{
    // The ad back end may answer a request twice, or after the form has closed.
    if (request != m_WaitingRequest) {
        GameLog::LogInfo("UITryUseForm: an answer to video request {} that no longer waits is dropped", request);
        return;
    }
    // Cleared before the outcome is looked at: a repeated answer no longer matches, and after an
    // unrewarded video the player can ask again or close.
    m_WaitingRequest = 0;
    AnalyticsEvents::Instance().DisplayRV(AdSceneNames::TryGunScene, rewarded);
    if (rewarded) AcceptTryGun();
}

void UITryUseForm::AcceptTryGun()
{
    if (m_Offer == nullptr) return;
    // The build is handed over first, because ContinueToBattle goes on to load the level.
    if (m_DataTryGun != nullptr) m_DataTryGun->SetBattleTryGunId(m_Offer, DataTryGun::MAIN_PATH);
    ContinueToBattle();
    ReportShowView(true, true);
}

void UITryUseForm::OnCloseClick()
{
    // Checked here as well as in ContinueToBattle, so that a second tap does not report a second
    // refusal.
    if (m_Continued) return;
    ReportShowView(false, false);
    ContinueToBattle();
}

void UITryUseForm::ContinueToBattle()
{
    if (m_Continued) return;
    // Set before the calls below, so that anything leading back here finds the step already taken.
    m_Continued = true;
    AdManager::Instance().HideNativeAd();
    if (m_DataTryGun != nullptr) {
        // Runs for a taken and a refused offer alike, and before LoadLevel, so the try-gun data is
        // settled by the time the level loads.
        m_DataTryGun->ResetNextBattleTryGunnId();
        m_DataTryGun->CheckLoadTempBattleTryGun();
    }
    Close();
    if (DataLevel* level = GetDataManager<DataLevel>()) level->LoadLevel();
}

void UITryUseForm::ReportShowView(bool used, bool byAd) const
{
    if (m_Offer == nullptr) return;
    AnalyticsEvents::Instance().TryGunShowView(used, byAd, m_Offer->BuildKey(), DataTryGun::MAIN_PATH);
}

}  // namespace game
