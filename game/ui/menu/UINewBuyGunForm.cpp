/*
 * Offers one locked gun for coins or for a rewarded video and hands a paid gun to the unlock
 * pop-up. OnOpen takes the gun id and the navigator from the user data and looks up the unlock
 * rule, then draws the gun and the price and moves the main menu aside; OnClose brings the menu
 * back. The rule's cost type picks the pay button. Both ways of paying meet in CompleteGunUnlock,
 * coins after SpendCoin succeeds and video after OnAdBuyResult accepts a rewarded answer. Video
 * answers are matched by request number, since one can arrive after the form has closed or opened
 * again.
 */
#include "game/ui/menu/UINewBuyGunForm.h"

#include <array>
#include <vector>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/data/progress/UnlockInfo.h"
#include "game/data/tables/UIFormId.h"
#include "game/data/tables/UISoundId.h"
#include "game/events/ItemUnlockEventArgs.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/UIExtension.h"
#include "game/level/GunModelComponent.h"
#include "game/models/DataInstrumen.h"
#include "game/models/GunData.h"
#include "game/services/AdSceneNames.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/menu/AttrPanelLayout.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/NodeVisibility.h"
#include "game/ui/menu/RewardedAdOffer.h"
#include "game/ui/menu/ShopLayout.h"
#include "game/ui/menu/UIGunInfoShow.h"
#include "game/ui/menu/GunUnlockPopUp.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/localization/LocalizationComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

namespace sn = SpriteNames;
using L = ShopLayout;

// The first tag goes along with the unlock, the second with the analytics event for a player sent
// on to the coins form.
constexpr std::string_view kUnlockSource = "new_buy_gun";
constexpr std::string_view kGetCoinSource = "new_buy_gun_short";
constexpr glm::vec4 kAffordColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kShortColour{1.0f, 0.25f, 0.2f, 1.0f};
constexpr glm::vec4 kOutlineColour{0.2f, 0.05f, 0.0f, 1.0f};
constexpr float kOutlineWidth = 3.0f;
constexpr int kPriceFont = 40;

// Gives an empty string without a localization component, so labels stay blank and nothing
// dereferences null.
std::string LocalText(TextId id)
{
    const fw::LocalizationComponent* localization = GameManager::Localization();
    return localization != nullptr ? LocalizationExtension::GetString(*localization, id) : std::string();
}

}  // namespace

// Builds the widgets without knowing the gun: only fixed texts are set here, while the price, its
// colour and the choice of pay group wait for RefreshCost.
void UINewBuyGunForm::OnBuild(ui::Node& root)
{
    // The gun stands on the showcase behind the form: the middle of the screen stays open.
    L::AddText(L::Add(root, "txt_Title", L::TOP, {900.0f, 120.0f}, {0.0f, -200.0f}), 72)
        .SetText(LocalText(TextId::BuyGun_Title));
    m_Btn_CloseUI =
        &L::AddButton(root, "m_Btn_CloseUI", sn::ButtonClose, L::TOP_RIGHT, {120.0f, 120.0f}, {-110.0f, -100.0f});
    // Below the buy mount, a little smaller than in the other menus.
    m_UiGunInfo = &AttrPanelLayout::Add(root, "m_UiGunInfo", 5, AttrPanelLayout::WIDE, {0.0f, -360.0f});
    m_UiGunInfo->GetNode().Transform().SetLocalScale(glm::vec3(0.85f));

    // One way to pay at a time, in the same place above the banner's strip.
    ui::Node& coin = L::Add(root, "m_Obj_Coin", L::CENTRE, {600.0f, 130.0f}, {0.0f, -720.0f});
    m_Obj_Coin = &coin;
    m_Btn_Coin = &L::AddButton(coin, "m_Btn_Coin", sn::ButtonYellow, L::CENTRE, {600.0f, 130.0f}, {0.0f, 0.0f});
    L::AddImage(L::Add(m_Btn_Coin->GetNode(), "Coin", L::CENTRE, {80.0f, 80.0f}, {-220.0f, 0.0f}), sn::Coin);
    // The holder has the same size and offset as the price text, so each copy lies under the price
    // except for its own shift of 3 units left, right, down or up.
    ui::Node& outline = L::Add(m_Btn_Coin->GetNode(), "m_Outline_CoinTxt", L::CENTRE, {440.0f, 130.0f}, {40.0f, 0.0f});
    constexpr std::array<glm::vec2, 4> offsets{
        {{-kOutlineWidth, 0.0f}, {kOutlineWidth, 0.0f}, {0.0f, -kOutlineWidth}, {0.0f, kOutlineWidth}}};
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        ui::Node& copy = L::Add(outline, "Copy" + std::to_string(i), L::CENTRE, {440.0f, 130.0f}, offsets[i]);
        L::AddText(copy, kPriceFont, kOutlineColour);
    }
    m_Outline_CoinTxt = &outline;
    m_Txt_Coin = &L::AddText(L::Add(m_Btn_Coin->GetNode(), "m_Txt_Coin", L::CENTRE, {440.0f, 130.0f}, {40.0f, 0.0f}),
                             kPriceFont);

    ui::Node& ads = L::Add(root, "m_Obj_Ads", L::CENTRE, {600.0f, 130.0f}, {0.0f, -720.0f});
    m_Obj_Ads = &ads;
    ui::Text* label = nullptr;
    m_Btn_Ads = &L::AddButton(ads, "m_Btn_Ads", sn::ButtonGreen, L::CENTRE, {600.0f, 130.0f}, {0.0f, 0.0f}, &label, 48);
    // The leading spaces keep room for the video icon at the button's left end.
    label->SetText("    " + LocalText(TextId::BuyGun_UnlockGun));
    L::AddImage(L::Add(m_Btn_Ads->GetNode(), "Video", L::CENTRE, {90.0f, 90.0f}, {-220.0f, 0.0f}), sn::Video);
}

UINewBuyGunForm::Parts UINewBuyGunForm::Widgets() const
{
    // The order must follow the fields of Parts, because the braces fill them by position. An
    // entry is null when its widget is gone or was not built.
    return {m_Btn_CloseUI.Get(),     m_Obj_Coin.Get(), m_Btn_Coin.Get(), m_Txt_Coin.Get(),
            m_Outline_CoinTxt.Get(), m_Obj_Ads.Get(),  m_Btn_Ads.Get(),  m_UiGunInfo.Get()};
}

void UINewBuyGunForm::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    m_PlayerData = GetPlayerData();
    // Listeners are added in OnInit and not in OnOpen, which can run again for the same form and
    // would then make one tap count twice. A missing button is skipped.
    const auto bind = [](const ui::WeakRef<ui::Button>& button, UIExtension::Action action) {
        if (ui::Button* b = button.Get()) UIExtension::AddClickListener(*b, std::move(action), UISoundId::ui_button);
    };
    bind(m_Btn_CloseUI, [this] { OnCloseClick(); });
    bind(m_Btn_Ads, [this] { OnAdBuyClick(); });
    bind(m_Btn_Coin, [this] { OnCoinBuyClick(); });
}

void UINewBuyGunForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    // Clears the previous opening first: user data without an id must not bring back the last gun.
    m_GunId = -1;
    m_ProcedureMenu = nullptr;
    m_WaitingRequest = 0;
    // Expects a vector holding an int gun id and, optionally, a MainUIController*. The casts need
    // these exact types: an id stored as a long is ignored and m_GunId stays -1.
    if (const auto* array = std::any_cast<std::vector<std::any>>(&userData)) {
        if (!array->empty()) {
            if (const int* id = std::any_cast<int>(&(*array)[0])) m_GunId = *id;
        }
        if (array->size() > 1) {
            if (MainUIController* const* owner = std::any_cast<MainUIController*>(&(*array)[1]))
                m_ProcedureMenu = *owner;
        }
    }
    // A second try in case OnInit found no player data. If it is still null, CanAfford is false
    // and a coin tap leads to the coins form.
    if (m_PlayerData == nullptr) m_PlayerData = GetPlayerData();
    const DataUnlock* unlock = GetDataManager<DataUnlock>();
    m_UnlockInfo = unlock != nullptr ? unlock->GetGunUnlockInfo(m_GunId) : nullptr;
    if (m_UnlockInfo == nullptr)
        GameLog::LogWarning("UINewBuyGunForm: gun {} has no unlock rule; it offers nothing", m_GunId);
    ShowGun();
    RefreshCost();
    ShowMainMenu(false);
}

void UINewBuyGunForm::OnClose(bool isShutdown, const std::any& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    // With the waiting number at 0, a video answer that comes after the close fails the check in
    // OnAdBuyResult.
    m_WaitingRequest = 0;
    if (!isShutdown) ShowMainMenu(true);
}

// The offer stands alone over the showcase: the main menu steps aside, still active, while it is
// open.
void UINewBuyGunForm::ShowMainMenu(bool show)
{
    if (UGuiForm* main = UIExtension::GetUGuiForm(GameManager::UI(), UIFormId::UIMainNewForm))
        NodeVisibility::ShowByMoving(&main->CachedTransform(), show);
}

void UINewBuyGunForm::ShowGun()
{
    const DataInstrumen* catalogue = GetDataManager<DataInstrumen>();
    // The configuration check comes before the lookup, so an unknown id gives null. The panel is
    // then cleared, while the model call still gets the id as it is.
    m_GunData =
        catalogue != nullptr && catalogue->CheckIsHasGunConfig(m_GunId) ? catalogue->GetGunData(m_GunId) : nullptr;
    ShowGunInfo();
    ShowGunModel();
}

void UINewBuyGunForm::ShowGunInfo()
{
    UIGunInfoShow* info = m_UiGunInfo.Get();
    if (info == nullptr) return;
    if (m_GunData == nullptr) {
        info->ClearAttrItems();
        return;
    }
    info->ShowNameAndFireInfo(*m_GunData);
    info->ShowGunDataAttrBars(*m_GunData, 0.0f);
}

void UINewBuyGunForm::ShowGunModel()
{
    if (GunModelComponent* models = GameManager::GunModel()) models->ShowBuyGunModel(m_GunId);
}

bool UINewBuyGunForm::CanAfford() const
{
    // The exact cost is enough: at a cost of 500, 500 coins pass and 499 do not. A missing rule or
    // missing player data counts as too poor, which also lets OnCoinBuyClick use m_PlayerData
    // after this test.
    return m_UnlockInfo != nullptr && m_PlayerData != nullptr &&
           m_PlayerData->GetCoin() >= static_cast<float>(m_UnlockInfo->Cost());
}

void UINewBuyGunForm::RefreshCost()
{
    // Without a rule this is false, so the coin group shows with its text unchanged, and
    // OnCoinBuyClick ignores the tap.
    const bool ad = m_UnlockInfo != nullptr && m_UnlockInfo->GetCostType() == CostType::ShowAds;
    NodeVisibility::SetActive(m_Obj_Coin.Get(), !ad);
    NodeVisibility::SetActive(m_Obj_Ads.Get(), ad);
    // An ad gun leaves the price line as it was.
    if (ad || m_UnlockInfo == nullptr) return;
    const bool afford = CanAfford();
    const std::string state = LocalText(afford ? TextId::BuyGun_UnlockGun : TextId::CoinBuyGunTip);
    const std::string price = GameUtility::FormatNumberWithUnit(static_cast<float>(m_UnlockInfo->Cost()));
    // The state text fills the first line and the price the second. A player short of coins sees
    // the tip text over the price, in the short colour and with the outline copies on.
    SetPriceText(fw::LocalizationComponent::FillPlaceholders(PRICE_FORMAT, {state, price}));
    if (ui::Text* text = m_Txt_Coin.Get()) text->SetColor(afford ? kAffordColour : kShortColour);
    NodeVisibility::SetActive(m_Outline_CoinTxt.Get(), !afford);
}

void UINewBuyGunForm::SetPriceText(const std::string& text)
{
    if (ui::Text* price = m_Txt_Coin.Get()) price->SetText(text);
    if (ui::Node* outline = m_Outline_CoinTxt.Get()) {
        // The copies are found by walking the children, so any text node placed directly under the
        // outline holder also receives the price.
        for (std::size_t i = 0; i < outline->ChildCount(); ++i) {
            ui::Node* child = outline->Child(i);
            if (ui::Text* copy = child != nullptr ? child->GetComponent<ui::Text>() : nullptr) copy->SetText(text);
        }
    }
}

void UINewBuyGunForm::OnCoinBuyClick()
{
    if (m_UnlockInfo == nullptr) return;
    if (!CanAfford()) {
        // Returns the showcase to the equipped gun and closes before the coins form opens. The
        // navigator is read after this call, which works because OnClose leaves m_ProcedureMenu
        // set.
        OnCloseClick();
        if (m_ProcedureMenu != nullptr) {
            m_ProcedureMenu->OpenForm(UIFormId::UIGetCoinForm, m_ProcedureMenu);
        } else {
            UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIGetCoinForm, std::any());
        }
        AnalyticsEvents::Instance().OpenGetCoinForm(kGetCoinSource);
        return;
    }
    // Only a payment that went through unlocks.
    if (!m_PlayerData->SpendCoin(static_cast<float>(m_UnlockInfo->Cost()))) {
        GameLog::LogWarning("UINewBuyGunForm: the coins for gun {} could not be spent; nothing unlocked", m_GunId);
        // The balance may no longer match the drawn line, so it is drawn again; the form stays
        // open for another try.
        RefreshCost();
        return;
    }
    CompleteGunUnlock();
}

void UINewBuyGunForm::OnAdBuyClick()
{
    if (m_WaitingRequest != 0) {
        GameLog::LogInfo("UINewBuyGunForm: a video is already showing; the tap asks for no other");
        return;
    }
    // The number is stored before Show is called, so an answer given inside that call is still
    // recognised. The counter is not reset between openings: if request 1 is pending when the form
    // closes and the next opening asks request 2, a late answer to 1 does not match.
    const std::uint64_t request = ++m_LastRequest;
    m_WaitingRequest = request;
    // The answer may come after the form object is gone (a quit releases it).
    const std::weak_ptr<bool> alive = m_Alive;
    const bool asked = RewardedAdOffer::Show(AdSceneNames::GunScene, [this, alive, request](bool rewarded) {
        if (!alive.expired()) OnAdBuyResult(request, rewarded);
    });
    // When no video was asked for, the wait is released, or later taps would be refused. The
    // comparison leaves the state alone if an answer inside Show has already changed it.
    if (!asked && m_WaitingRequest == request) m_WaitingRequest = 0;
}

void UINewBuyGunForm::OnAdBuyResult(std::uint64_t request, bool rewarded)
{
    // The ad back end may answer a request twice, or after the form has closed.
    if (request != m_WaitingRequest || !Available()) {
        GameLog::LogInfo("UINewBuyGunForm: an answer to video request {} that no longer waits is dropped", request);
        return;
    }
    // Cleared before the result is handled, so a second answer to the same request finds 0 and is
    // dropped. Request numbers start at 1 and do not match 0.
    m_WaitingRequest = 0;
    AnalyticsEvents::Instance().DisplayRV(AdSceneNames::GunScene, rewarded);
    if (rewarded) {
        CompleteGunUnlock();
    } else {
        RewardedAdOffer::ShowNoAdsTip();
    }
}

void UINewBuyGunForm::CompleteGunUnlock()
{
    // The pop-up gets this form as an argument and is therefore asked before the close. Close is
    // called directly, because OnCloseClick would put the equipped gun on the showcase that the
    // pop-up takes over.
    GunUnlockPopUp::OpenOrUnlock(this, m_GunId, "UINewBuyGunForm", kUnlockSource);
    Close();
}

void UINewBuyGunForm::OnCloseClick()
{
    if (GunModelComponent* models = GameManager::GunModel()) models->ShowEquippedGun();
    Close();
}

}  // namespace game
