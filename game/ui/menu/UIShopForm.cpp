/*
 * Adds three bundle rows, a no-ads button and a coins-for-an-ad button to the common purchase
 * form. Every override runs its base version too, and the products all go through Buy with their
 * own type. OnOpen takes the menu controller from the user data, settles the no-ads button and
 * then reads the prices from m_PurchaseShop. A successful purchase of the no-ads product settles
 * that button again, and OnClose tells the controller to forget the form.
 */
#include "game/ui/menu/UIShopForm.h"

#include "game/core/GameManager.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/UIExtension.h"
#include "game/events/PurchaseSuccessEventArgs.h"
#include "game/models/DataUIPurchaseShop.h"
#include "game/services/NoAdsPurchase.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/MenuSprites.h"
#include "game/ui/menu/NodeVisibility.h"
#include "game/ui/menu/ShopLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

namespace sn = SpriteNames;
using L = ShopLayout;

// Gives an empty text when there is no localization component, so the layout can be built without
// one.
std::string LocalText(TextId id)
{
    const fw::LocalizationComponent* localization = GameManager::Localization();
    return localization != nullptr ? LocalizationExtension::GetString(*localization, id) : std::string();
}

}  // namespace

void UIShopForm::OnBuild(ui::Node& root)
{
    PurchaseBuyForm::OnBuild(root);
    // The panel is dereferenced unchecked, so m_Panel must be set by the time the base build
    // returns.
    ui::Node& panel = *m_Panel.Get();
    // The bundles, one row each: picture, name, price button.
    const auto bundle = [&](const char* name, float y, std::size_t picture, TextId title,
                            ui::WeakRef<ui::Button>& button, ui::WeakRef<ui::Text>* price) {
        ui::Node& row = L::Add(panel, name, L::TOP, {880.0f, 200.0f}, {0.0f, y});
        L::AddImage(row, sn::PanelItem).SetType(ui::Image::Type::Sliced);
        L::AddImage(L::Add(row, "Picture", L::CENTRE, {150.0f, 150.0f}, {-330.0f, 0.0f}), sn::Products[picture]);
        L::AddText(L::Add(row, "Name", L::CENTRE, {360.0f, 60.0f}, {-60.0f, 0.0f}), 38).SetText(LocalText(title));
        ui::Text* label = nullptr;
        button = &L::AddButton(row, "Buy", sn::ButtonGreen, L::CENTRE, {250.0f, 110.0f}, {290.0f, 0.0f}, &label, 36);
        if (price != nullptr) *price = label;
    };
    // Rows are 200 high and placed 220 apart (-220, -440, -660), which leaves a gap of 20. A
    // further row would go to -880.
    bundle("btn_Golder", -220.0f, 5, TextId::Shop_BuyEverything, m_btn_Golder, &m_txt_GolderPrice);
    bundle("btn_AllGuns", -440.0f, 3, TextId::Shop_AllGuns, m_btn_AllGuns, &m_txt_AllGunsPrice);
    bundle("btn_AllSkin", -660.0f, 4, TextId::Shop_AllSkins, m_btn_AllSkin, &m_txt_AllSkinPrice);
    ui::Text* label = nullptr;
    m_btn_NoAds =
        &L::AddButton(panel, "btn_NoAds", MenuSprites::NoAds, L::TOP_LEFT, {140.0f, 140.0f}, {110.0f, -110.0f});
    m_btn_AdsCliamCoin = &L::AddButton(panel, "btn_AdsCliamCoin", sn::ButtonYellow, L::BOTTOM, {420.0f, 110.0f},
                                       {0.0f, 460.0f}, &label, 36);
    // AddButton has to fill in the label through the pointer passed above, as it is used here
    // without a check.
    label->SetText(LocalText(TextId::MainClaim));
    L::AddImage(L::Add(m_btn_AdsCliamCoin->GetNode(), "Video", L::CENTRE, {64.0f, 64.0f}, {-150.0f, 0.0f}), sn::Video);
}

// The listeners capture this and name their product directly, so a new button needs both its
// reference set in OnBuild and a listener here.
void UIShopForm::OnInit(const std::any& userData)
{
    PurchaseBuyForm::OnInit(userData);
    if (ui::Button* b = m_btn_Golder.Get())
        UIExtension::AddClickListener(
            *b, [this] { Buy(PurchaseShopType::BuyEverything); }, UISoundId::ui_button);
    if (ui::Button* b = m_btn_NoAds.Get())
        UIExtension::AddClickListener(
            *b,
            [this] {
                // A button left over from before the product was owned starts nothing.
                if (NoAdsPurchase::CanOfferNoAds()) Buy(PurchaseShopType::NoADS);
            },
            UISoundId::ui_button);
    if (ui::Button* b = m_btn_AdsCliamCoin.Get())
        UIExtension::AddClickListener(
            *b, [this] { OnAdForCoinsClick(); }, UISoundId::ui_button);
    if (ui::Button* b = m_btn_AllGuns.Get())
        UIExtension::AddClickListener(
            *b, [this] { Buy(PurchaseShopType::UnlockAllGun); }, UISoundId::ui_button);
    if (ui::Button* b = m_btn_AllSkin.Get())
        UIExtension::AddClickListener(
            *b, [this] { Buy(PurchaseShopType::UnlockAllSkin); }, UISoundId::ui_button);
}

void UIShopForm::RefreshCoinPackCounts()
{
    const fw::LocalizationComponent* localization = GameManager::Localization();
    const std::pair<PurchaseShopType, TextId> packs[] = {{PurchaseShopType::SmallCoinGift, TextId::Shop_SmallCoin},
                                                         {PurchaseShopType::MiddleCoinGift, TextId::Shop_MiddleCoin},
                                                         {PurchaseShopType::BigCoinGift, TextId::Shop_BigCoin}};
    for (const auto& [pack, format] : packs) {
        ui::Text* text = PackCount(pack);
        if (text == nullptr || localization == nullptr) continue;
        // Without shop data the count is shown as 0; without localization the text is left as it
        // was. The number is turned into text first because it is put into the localized sentence
        // as an argument.
        const int coins = m_PurchaseShop != nullptr ? m_PurchaseShop->GetCoinCount(pack) : 0;
        text->SetText(LocalizationExtension::GetString(*localization, format, std::to_string(coins)));
    }
}

void UIShopForm::OnOpen(const std::any& userData)
{
    PurchaseBuyForm::OnOpen(userData);
    // The pointer form of any_cast gives null instead of throwing when the form is opened without
    // user data or with another type. The stored type must be exactly MainUIController*; a pointer
    // to a derived class would not match.
    const auto* navigator = std::any_cast<MainUIController*>(&userData);
    m_ProcedureMenu = navigator != nullptr ? *navigator : nullptr;
    // Done before the early return, because the no-ads button depends on NoAdsPurchase and not on
    // the shop data. The prices are read afresh at every open.
    RefreshNoAds();
    if (m_PurchaseShop == nullptr) return;
    if (ui::Text* t = m_txt_AllGunsPrice.Get()) t->SetText(m_PurchaseShop->GetPrice(PurchaseShopType::UnlockAllGun));
    if (ui::Text* t = m_txt_AllSkinPrice.Get()) t->SetText(m_PurchaseShop->GetPrice(PurchaseShopType::UnlockAllSkin));
    if (ui::Text* t = m_txt_GolderPrice.Get()) t->SetText(m_PurchaseShop->GetPrice(PurchaseShopType::BuyEverything));
}

void UIShopForm::OnPurchaseSuccess(const PurchaseSuccessEventArgs& e)
{
    // The base handling goes first, so CanOfferNoAds is asked only after it has finished.
    PurchaseBuyForm::OnPurchaseSuccess(e);
    if (e.Product() == PurchaseShopType::NoADS) RefreshNoAds();
}

void UIShopForm::RefreshNoAds()
{
    // Uses the same condition as the button's click handler, so the button shows just when a tap
    // would start a purchase.
    if (ui::Button* b = m_btn_NoAds.Get()) NodeVisibility::SetActive(&b->GetNode(), NoAdsPurchase::CanOfferNoAds());
}

void UIShopForm::OnClose(bool isShutdown, const std::any& userData)
{
    // The controller is told before the base closes the form. It is null when the form was opened
    // without one, and it is not owned here: the pointer stays until the next open replaces it.
    if (m_ProcedureMenu != nullptr) m_ProcedureMenu->ForgetForm(UIFormId::UIShopForm);
    PurchaseBuyForm::OnClose(isShutdown, userData);
}

}  // namespace game
