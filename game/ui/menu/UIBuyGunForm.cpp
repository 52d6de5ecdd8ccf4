/*
 * Offers one gun and shows the ways to pay that fit its unlock rule and the player's balance.
 * OnOpen takes the gun id and the owning menu from the payload; RefreshGun turns the id into the
 * gun's data, state, name, model and unlock rule, and RefreshBuyState chooses the buttons and
 * writes the prices from that rule. The rule therefore has to be looked up before the buttons are
 * refreshed. A coin payment or a rewarded video ends in CompleteGunUnlock, which passes the gun on
 * and closes the form.
 */
#include "game/ui/menu/UIBuyGunForm.h"

#include <vector>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/data/progress/UnlockInfo.h"
#include "game/events/ItemUnlockEventArgs.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/UIExtension.h"
#include "game/level/GunModelComponent.h"
#include "game/models/DataInstrumen.h"
#include "game/models/GunData.h"
#include "game/models/RefitGunInfo.h"
#include "game/services/AdSceneNames.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/NodeVisibility.h"
#include "game/ui/menu/RewardedAdOffer.h"
#include "game/ui/menu/ShopLayout.h"
#include "game/ui/menu/GunUnlockPopUp.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

namespace sn = SpriteNames;
using L = ShopLayout;

constexpr std::string_view kSource = "buy_gun";

// Gives an empty string when there is no localization component, so the form can be built without
// one.
std::string LocalText(TextId id)
{
    const fw::LocalizationComponent* localization = GameManager::Localization();
    return localization != nullptr ? LocalizationExtension::GetString(*localization, id) : std::string();
}

void SetWidth(ui::Node* node, float width)
{
    if (node == nullptr) return;
    glm::vec2 size = node->Transform().SizeDelta();
    size.x = width;
    node->Transform().SetSizeDelta(size);
}

}  // namespace

void UIBuyGunForm::OnBuild(ui::Node& root)
{
    PurchaseBuyForm::OnBuild(root);
    ui::Node& panel = *m_Panel.Get();
    // Taller than the other purchase forms, with the showcase's buy mount left open in its
    // middle: the name above the gun, the ways to pay below it.
    panel.Transform().SetSizeDelta({960.0f, PANEL_TOP - PANEL_BOTTOM});
    // The edges are heights from the screen's middle: 850 and -790 give a panel 1640 high whose
    // centre is at 30.
    panel.Transform().SetAnchoredPosition({0.0f, (PANEL_TOP + PANEL_BOTTOM) / 2.0f});
    OpenShowcaseWindow(WINDOW_TOP, WINDOW_BOTTOM);
    // Real-money packs show only with a purchase shop, where the coin buy would stand.
    if (ui::Node* genuine = Genuine()) {
        genuine->SetActive(false);
        // Turns a screen height into a distance from the panel's lower edge: -170 - 175 is -345,
        // and taking away -790 leaves 445.
        genuine->Transform().SetAnchoredPosition({0.0f, WINDOW_BOTTOM - 175.0f - PANEL_BOTTOM});
    }
    ui::Node& nameBg = L::Add(panel, "rect_NameBg", L::TOP, {400.0f, 90.0f}, {0.0f, -130.0f});
    L::AddImage(nameBg, sn::PanelTitle).SetType(ui::Image::Type::Sliced);
    m_rect_NameBg = &nameBg;
    ui::Node& name = L::Add(panel, "txt_Name", L::TOP, {400.0f, 90.0f}, {0.0f, -130.0f});
    m_txt_Name = &L::AddText(name, 52);
    // The gun stands on the showcase in the open band; its flat picture there only without a model.
    const float windowMiddle = (WINDOW_TOP + WINDOW_BOTTOM) / 2.0f - (PANEL_TOP + PANEL_BOTTOM) / 2.0f;
    // The panel is not centred on the screen, so its own centre is taken off: the band's middle is
    // 55, the panel's is 30, and the picture goes 25 above the panel's centre.
    ui::Node& picture = L::Add(panel, "rImg_gun", L::CENTRE, {700.0f, 300.0f}, {0.0f, windowMiddle});
    m_rImg_gun = &picture.AddComponent<ui::RawImage>();
    m_rImg_gun->SetRaycastTarget(false);

    // Height of the area under the band: -170 + 790 - 10 = 610. With the pivot at its lower edge
    // it stands on the panel's bottom and ends 10 units below the band.
    ui::Node& buy = L::Add(panel, "obj_Buy", L::BOTTOM, {900.0f, WINDOW_BOTTOM - PANEL_BOTTOM - 10.0f}, {0.0f, 0.0f});
    buy.Transform().SetPivot({0.5f, 0.0f});
    m_obj_Buy = &buy;
    ui::Text* label = nullptr;
    // This button and the coin button after it take the same place; RefreshBuyState never shows
    // both, since one needs the video rule and the other its absence.
    m_btn_AdsBuy =
        &L::AddButton(buy, "obj_AdsBuy", sn::ButtonGreen, L::TOP, {440.0f, 130.0f}, {0.0f, -80.0f}, &label, 44);
    label->SetText(LocalText(TextId::MainClaim));
    L::AddImage(L::Add(m_btn_AdsBuy->GetNode(), "Video", L::CENTRE, {64.0f, 64.0f}, {-160.0f, 0.0f}), sn::Video);
    m_obj_AdsBuy = &m_btn_AdsBuy->GetNode();
    m_btn_CoinBuy =
        &L::AddButton(buy, "obj_CoinBuy", sn::ButtonYellow, L::TOP, {440.0f, 130.0f}, {0.0f, -80.0f}, &label, 48);
    m_txt_CoinBuy = label;
    L::AddImage(L::Add(m_btn_CoinBuy->GetNode(), "Coin", L::CENTRE, {64.0f, 64.0f}, {-160.0f, 0.0f}), sn::Coin);
    m_obj_CoinBuy = &m_btn_CoinBuy->GetNode();
    m_btn_AdsCliamCoin =
        &L::AddButton(buy, "obj_AdsCliamCoin", sn::ButtonBlue, L::TOP, {440.0f, 110.0f}, {0.0f, -220.0f}, &label, 34);
    label->SetText(LocalText(TextId::MainClaim));
    m_obj_AdsCliamCoin = &m_btn_AdsCliamCoin->GetNode();

    ui::Node& has = L::Add(buy, "obj_HasPurchase", L::BOTTOM, {900.0f, 200.0f}, {0.0f, 120.0f});
    m_txt_PurchaseCoinTip =
        &L::AddText(L::Add(has, "txt_PurchaseCoinTip", L::TOP, {900.0f, 60.0f}, {0.0f, -30.0f}), 36);
    m_obj_HasPurchase = &has;
    // A holder without size: RefreshBuyState moves it, and the button with it, between the block's
    // centre and AdsAllGunPos. Both are children of the same node, so the marker's local position
    // can be copied as it is.
    ui::Node& allGun = L::Add(has, "AllGunTrans", L::CENTRE, {0.0f, 0.0f}, {0.0f, 0.0f});
    m_AllGunTrans = &allGun;
    m_btn_AllGun =
        &L::AddButton(allGun, "obj_AllGun", sn::ButtonRed, L::CENTRE, {440.0f, 100.0f}, {0.0f, -40.0f}, &label, 32);
    label->SetText(LocalText(TextId::Shop_AllGuns));
    m_obj_AllGun = &m_btn_AllGun->GetNode();
    m_AdsAllGunPos = &L::Add(has, "AdsAllGunPos", L::CENTRE, {0.0f, 0.0f}, {0.0f, 60.0f});

    ui::Node& none = L::Add(buy, "obj_NoPurchase", L::BOTTOM, {900.0f, 220.0f}, {0.0f, 130.0f});
    m_txt_NoPurchaseCoinTip =
        &L::AddText(L::Add(none, "txt_NoPurchaseCoinTip", L::TOP, {900.0f, 60.0f}, {0.0f, -30.0f}), 36);
    m_Btn_NoPurchaseAdsCliamCoin = &L::AddButton(none, "obj_NoPurchaseAdsCliamCoin", sn::ButtonBlue, L::CENTRE,
                                                 {440.0f, 110.0f}, {0.0f, -40.0f}, &label, 34);
    label->SetText(LocalText(TextId::MainClaim));
    m_obj_NoPurchaseAdsCliamCoin = &m_Btn_NoPurchaseAdsCliamCoin->GetNode();
    m_obj_NoPurchase = &none;
}

UIBuyGunForm::Parts UIBuyGunForm::Widgets() const
{
    // The values are matched to the fields of Parts by position. Many neighbours share the type
    // ui::Node*, so a changed order would compile and hand out the wrong widget. A widget that no
    // longer exists comes out as null.
    return {m_obj_Buy.Get(),
            m_obj_AdsBuy.Get(),
            m_btn_AdsBuy.Get(),
            m_obj_CoinBuy.Get(),
            m_btn_CoinBuy.Get(),
            m_txt_CoinBuy.Get(),
            m_obj_AdsCliamCoin.Get(),
            m_obj_AllGun.Get(),
            m_AllGunTrans.Get(),
            m_AdsAllGunPos.Get(),
            m_obj_HasPurchase.Get(),
            m_txt_PurchaseCoinTip.Get(),
            m_obj_NoPurchase.Get(),
            m_txt_NoPurchaseCoinTip.Get(),
            m_obj_NoPurchaseAdsCliamCoin.Get(),
            m_txt_Name.Get()};
}

void UIBuyGunForm::OnInit(const std::any& userData)
{
    PurchaseBuyForm::OnInit(userData);
    if (ui::Button* b = m_btn_AdsBuy.Get())
        UIExtension::AddClickListener(
            *b, [this] { OnAdBuyClick(); }, UISoundId::ui_button);
    if (ui::Button* b = m_btn_AdsCliamCoin.Get())
        UIExtension::AddClickListener(
            *b, [this] { OnAdForCoinsClick(); }, UISoundId::ui_button);
    if (ui::Button* b = m_Btn_NoPurchaseAdsCliamCoin.Get())
        UIExtension::AddClickListener(
            *b, [this] { OnAdForCoinsClick(); }, UISoundId::ui_button);
    if (ui::Button* b = m_btn_CoinBuy.Get())
        UIExtension::AddClickListener(
            *b, [this] { OnCoinBuyClick(); }, UISoundId::ui_button);
    if (ui::Button* b = m_btn_AllGun.Get())
        UIExtension::AddClickListener(
            *b, [this] { Buy(PurchaseShopType::UnlockAllGun); }, UISoundId::ui_button);
}

void UIBuyGunForm::OnOpen(const std::any& userData)
{
    // Cleared first, because a missing or mistyped payload would otherwise keep the last gun and
    // owner. Both are set before the base OnOpen, so any refresh run from there already works on
    // the new gun.
    m_GunId = -1;
    m_ProcedureMenu = nullptr;
    if (const auto* array = std::any_cast<std::vector<std::any>>(&userData)) {
        if (!array->empty()) {
            if (const int* id = std::any_cast<int>(&(*array)[0])) m_GunId = *id;
        }
        if (array->size() > 1) {
            if (MainUIController* const* owner = std::any_cast<MainUIController*>(&(*array)[1]))
                m_ProcedureMenu = *owner;
        }
    }
    PurchaseBuyForm::OnOpen(userData);
    NodeVisibility::SetActive(m_rect_NameBg.Get(), true);
}

void UIBuyGunForm::OnClose(bool isShutdown, const std::any& userData)
{
    if (m_ProcedureMenu != nullptr) m_ProcedureMenu->ForgetForm(UIFormId::UINewBuyGunForm);
    PurchaseBuyForm::OnClose(isShutdown, userData);
}

void UIBuyGunForm::CloseForm()
{
    if (GunModelComponent* models = GameManager::GunModel()) models->ShowEquippedGun();
    PurchaseBuyForm::CloseForm();
}

void UIBuyGunForm::RefreshItem()
{
    PurchaseBuyForm::RefreshItem();
    RefreshGun();
}

void UIBuyGunForm::RefreshGun()
{
    const DataInstrumen* catalogue = GetDataManager<DataInstrumen>();
    // The catalogue is asked first whether it knows the id; an unknown one gives no gun data, and
    // with it the state Default and an empty name.
    m_GunData =
        catalogue != nullptr && catalogue->CheckIsHasGunConfig(m_GunId) ? catalogue->GetGunData(m_GunId) : nullptr;
    m_GunState = m_GunData != nullptr ? m_GunData->GetRefitGunInfo().GetGunState() : OwnershipState::Default;
    ShowGunModel();
    if (ui::Text* name = m_txt_Name.Get()) {
        name->SetText(m_GunData != nullptr ? m_GunData->GetGunName() : std::string());
        // Measured after SetText, since the width depends on the new name: a text 300 wide gives
        // 350 for the text's node and its background alike.
        const float width = UIExtension::GetTextPreferredWidth(*name) + NAME_PADDING;
        SetWidth(m_rect_NameBg.Get(), width);
        SetWidth(&name->GetNode(), width);
    }
    NodeVisibility::SetActive(m_obj_Buy.Get(), m_GunState != OwnershipState::NoGet);
    const DataUnlock* unlock = GetDataManager<DataUnlock>();
    m_UnlockInfo = unlock != nullptr ? unlock->GetGunUnlockInfo(m_GunId) : nullptr;
}

void UIBuyGunForm::ShowGunModel()
{
    NodeVisibility::SetActive(m_rImg_gun ? &m_rImg_gun->GetNode() : nullptr, !m_ShowModel);
    GunModelComponent* models = GameManager::GunModel();
    if (models == nullptr) return;
    if (m_ShowModel) {
        models->ShowBuyGunModel(m_GunId);
        return;
    }
    // The texture may arrive after the form is gone, so the callback holds a weak reference and
    // the id, not this. It asks for the component again and leaves the picture alone when there is
    // no texture.
    const ui::WeakRef<ui::RawImage> picture = m_rImg_gun;
    const int id = m_GunId;
    models->LoadGunTexture(id, [picture, id] {
        const GunModelComponent* m = GameManager::GunModel();
        const std::string* texture = m != nullptr ? m->GetGunTexture(id) : nullptr;
        if (ui::RawImage* image = picture.Get(); image != nullptr && texture != nullptr) image->SetTexture(*texture);
    });
}

void UIBuyGunForm::RefreshBuyState()
{
    PurchaseBuyForm::RefreshBuyState();
    // Three cases follow. A video rule shows the video button whatever the balance; otherwise a
    // cost the player can pay shows the coin button and the coins-for-video button; a cost too
    // high shows the coin packs with a purchase shop, or obj_NoPurchase without one. Missing
    // unlock info counts as no video rule.
    const bool ad = m_UnlockInfo != nullptr && m_UnlockInfo->GetCostType() == CostType::ShowAds;
    const bool afford = CanAfford();
    NodeVisibility::SetActive(m_obj_CoinBuy.Get(), afford && !ad);
    NodeVisibility::SetActive(m_obj_AdsBuy.Get(), ad);
    if (m_HasPurchaseShop) NodeVisibility::SetActive(Genuine(), !ad && !afford);
    NodeVisibility::SetActive(m_obj_HasPurchase.Get(), m_HasPurchaseShop);
    NodeVisibility::SetActive(m_obj_NoPurchase.Get(), !m_HasPurchaseShop && !ad && !afford);
    NodeVisibility::SetActive(m_obj_AdsCliamCoin.Get(), afford && !ad);
    if (m_HasPurchaseShop) {
        if (ui::Node* all = m_AllGunTrans.Get()) {
            const ui::Node* adPlace = m_AdsAllGunPos.Get();
            all->Transform().SetLocalPosition(ad && adPlace != nullptr ? adPlace->Transform().LocalPosition()
                                                                       : glm::vec3(0.0f));
        }
    }
    // Visibility is already settled here; only the prices need the unlock info, and without it
    // they keep their last text.
    if (m_UnlockInfo == nullptr) return;
    if (const fw::LocalizationComponent* localization = GameManager::Localization()) {
        const std::string tip =
            LocalizationExtension::GetString(*localization, TextId::BuyGun_UnlockGunNeedCoin1, m_UnlockInfo->Cost());
        if (ui::Text* t = m_txt_PurchaseCoinTip.Get()) t->SetText(tip);
        if (ui::Text* t = m_txt_NoPurchaseCoinTip.Get()) t->SetText(tip);
    }
    if (ui::Text* t = m_txt_CoinBuy.Get())
        t->SetText(GameUtility::FormatNumberWithUnit(static_cast<float>(m_UnlockInfo->Cost())));
}

void UIBuyGunForm::OnCoinBuyClick()
{
    if (m_UnlockInfo == nullptr || m_PlayerData == nullptr) return;
    // Only a payment that went through unlocks.
    if (!m_PlayerData->SpendCoin(static_cast<float>(m_UnlockInfo->Cost()))) {
        // The button may have been shown for a balance that has since dropped, so a refused
        // payment refreshes the choices and keeps the form open.
        RefreshBuyState();
        return;
    }
    CompleteGunUnlock(m_GunId);
}

void UIBuyGunForm::OnAdBuyClick()
{
    // The answer comes later, when the form may be gone or show another gun. The id is captured at
    // the tap, so the gun asked for is the one unlocked. The lambda tests alive before it uses
    // this, and spent sits in a shared_ptr so that copies of the callback share the flag and a
    // second answer does nothing.
    const std::weak_ptr<bool> alive = m_Alive;
    const int id = m_GunId;
    auto spent = std::make_shared<bool>(false);
    RewardedAdOffer::Show(AdSceneNames::GunScene, [this, alive, spent, id](bool rewarded) {
        if (*spent || alive.expired()) return;
        *spent = true;
        OnAdBuyResult(id, rewarded);
    });
}

void UIBuyGunForm::OnAdBuyResult(int gunId, bool rewarded)
{
    // Without the reward nothing is unlocked and the form is not closed here.
    if (rewarded) {
        CompleteGunUnlock(gunId);
    } else {
        RewardedAdOffer::ShowNoAdsTip();
    }
}

void UIBuyGunForm::CompleteGunUnlock(int gunId)
{
    // Both ways to pay end here. The form hands itself to OpenOrUnlock, so Close waits until that
    // call has returned.
    GunUnlockPopUp::OpenOrUnlock(this, gunId, "UIBuyGunForm", kSource);
    Close();
}

}  // namespace game
