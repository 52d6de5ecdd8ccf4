/*
 * Builds the coin pack widgets, wires their clicks and routes the answers that come back as
 * events. OnBuild must run before OnInit, which attaches the listeners to the built buttons and
 * writes the pack texts; each OnOpen then subscribes and runs the hooks that redraw. A tap on a
 * pack only hands the product to the shop model, and the result arrives later through
 * OnPurchaseSuccess. The ad path is separate: its answer comes by callback, and a reward leaves as
 * a flying-coins event.
 */
#include "game/ui/menu/PurchaseBuyForm.h"

#include <string>

#include "game/core/GameManager.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/data/progress/UnlockInfo.h"
#include "game/events/CoinChangedEventArgs.h"
#include "game/events/FlyCoinEventArgs.h"
#include "game/events/PurchaseSuccessEventArgs.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataUIAddCoin.h"
#include "game/models/DataUIPurchaseShop.h"
#include "game/services/AdSceneNames.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/menu/RewardedAdOffer.h"
#include "game/ui/menu/ShopLayout.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

namespace sn = SpriteNames;
using L = ShopLayout;

// Shared by the whole shade and the two bands that replace it, so both look equally dark.
constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.6f};

// A strip of the parent from its middle: from height `from` to height `to` (from > to), as wide
// as the parent.
ui::Node& AddBand(ui::Node& parent, std::string_view name, float from, float to)
{
    ui::Node& band = parent.AddChild(std::string(name));
    // Both anchors sit at the parent's middle height, which makes the offsets plain heights from
    // there: from 300 to -100 gives a band 400 high.
    band.Transform().SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    band.Transform().SetOffsetMin({0.0f, to});
    band.Transform().SetOffsetMax({0.0f, from});
    return band;
}

}  // namespace

void PurchaseBuyForm::OnBuild(ui::Node& root)
{
    m_Root = &root;
    // A shade over the menu, and the form's panel.
    L::AddImage(L::AddStretched(root, "Shade"), sn::White, kShade).SetRaycastTarget(true);
    ui::Node& panel = L::Add(root, "Panel", L::CENTRE, {960.0f, 1500.0f});
    L::AddImage(panel, sn::PanelPopup).SetType(ui::Image::Type::Sliced);
    m_Panel = &panel;
    m_btn_Close = &L::AddButton(panel, "btn_Close", sn::ButtonClose, L::TOP_RIGHT, {110.0f, 110.0f}, {-40.0f, -40.0f});
    ui::Node& genuine = L::Add(panel, "obj_Genuine", L::BOTTOM, {900.0f, 330.0f}, {0.0f, 200.0f});
    // Makes one pack cell and stores its button, count and price in the given Pack; the price is
    // the button's own caption label, handed back through the pointer.
    const auto pack = [&](const char* name, float x, std::size_t product, Pack& out) {
        ui::Node& cell = L::Add(genuine, name, L::CENTRE, {280.0f, 320.0f}, {x, 0.0f});
        L::AddImage(cell, sn::PanelItem).SetType(ui::Image::Type::Sliced);
        L::AddImage(L::Add(cell, "Picture", L::TOP, {150.0f, 150.0f}, {0.0f, -90.0f}), sn::Products[product]);
        ui::Text& count = L::AddText(L::Add(cell, "Count", L::TOP, {270.0f, 44.0f}, {0.0f, -190.0f}), 22);
        ui::Text* price = nullptr;
        ui::Button& button =
            L::AddButton(cell, "Buy", sn::ButtonGreen, L::BOTTOM, {240.0f, 80.0f}, {0.0f, 52.0f}, &price, 34);
        out.Button = &button;
        out.Count = &count;
        out.Price = price;
    };
    pack("btn_SmallCoin", -300.0f, 0, m_SmallCoin);
    pack("btn_MiddleCoin", 0.0f, 1, m_MiddleCoin);
    pack("btn_BigCoin", 300.0f, 2, m_BigCoin);
    m_obj_Genuine = &genuine;
}

// Needs the nodes of OnBuild and does nothing without them. Every call adds four more bands, so
// call it once per built form.
void PurchaseBuyForm::OpenShowcaseWindow(float top, float bottom)
{
    ui::Node* root = m_Root.Get();
    ui::Node* panel = m_Panel.Get();
    if (root == nullptr || panel == nullptr) return;
    // Far beyond any screen's edge: the shade reaches it on screens taller than the reference.
    constexpr float kBeyond = 4000.0f;
    if (ui::Node* shade = root->FindChild("Shade")) {
        // Made transparent rather than disabled, because this picture is still what stops touches
        // inside the open band.
        if (ui::Image* whole = shade->GetComponent<ui::Image>()) whole->SetColor(glm::vec4(0.0f));
        L::AddImage(AddBand(*shade, "ShadeTop", kBeyond, top), sn::White, kShade);
        L::AddImage(AddBand(*shade, "ShadeBottom", bottom, -kBeyond), sn::White, kShade);
    }
    // The panel's backing in two pieces, drawn under everything the panel holds.
    if (ui::Image* backing = panel->GetComponent<ui::Image>()) backing->SetEnabled(false);
    // The band's heights count from the screen's middle, the panel's children from the panel's
    // middle, so the panel's own height is taken off. With the panel 1500 high at y 50, a window
    // from 400 to -100 gives an upper piece from 750 to 350 and a lower one from -150 to -750.
    const float middle = panel->Transform().AnchoredPosition().y;
    const float half = panel->Transform().SizeDelta().y / 2.0f;
    ui::Node& upper = AddBand(*panel, "BackTop", half, top - middle);
    ui::Node& lower = AddBand(*panel, "BackBottom", bottom - middle, -half);
    for (ui::Node* piece : {&lower, &upper}) {
        L::AddImage(*piece, sn::PanelPopup).SetType(ui::Image::Type::Sliced);
        // Each piece goes to the front of the child list, so it is drawn before, and therefore
        // beneath, the close button and the packs.
        piece->SetAsFirstSibling();
    }
}

void PurchaseBuyForm::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    // Listeners are added here and not in OnOpen, where each reopening would add another and one
    // tap would act several times.
    if (ui::Button* b = m_btn_Close.Get())
        UIExtension::AddClickListener(
            *b, [this] { OnCloseClick(); }, UISoundId::ui_button);
    if (ui::Button* b = m_SmallCoin.Button.Get())
        UIExtension::AddClickListener(
            *b, [this] { Buy(PurchaseShopType::SmallCoinGift); }, UISoundId::ui_button);
    if (ui::Button* b = m_MiddleCoin.Button.Get())
        UIExtension::AddClickListener(
            *b, [this] { Buy(PurchaseShopType::MiddleCoinGift); }, UISoundId::ui_button);
    if (ui::Button* b = m_BigCoin.Button.Get())
        UIExtension::AddClickListener(
            *b, [this] { Buy(PurchaseShopType::BigCoinGift); }, UISoundId::ui_button);
    m_PlayerData = GetPlayerData();
    m_PurchaseShop = GetDataManager<DataUIPurchaseShop>();
    // Read once per form object; this class does not ask the model again on later opens.
    m_HasPurchaseShop = m_PurchaseShop != nullptr && m_PurchaseShop->IsHasPurchaseShop();
    InitCoinPackTexts();
}

void PurchaseBuyForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    m_PlayerData = GetPlayerData();
    SubscribeEvents();
    // Runs before both redraws, so whatever a kind sets up here is what they show.
    PrepareOpen();
    RefreshItem();
    RefreshBuyState();
}

void PurchaseBuyForm::OnClose(bool isShutdown, const std::any& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    UnsubscribeEvents();
    m_ProcedureMenu = nullptr;
}

void PurchaseBuyForm::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
}

// Null for products that are not coin packs, such as UnlockAllGun; the three accessors below pass
// that null on, so callers must check.
const PurchaseBuyForm::Pack* PurchaseBuyForm::FindPack(PurchaseShopType pack) const
{
    switch (pack) {
    case PurchaseShopType::SmallCoinGift: return &m_SmallCoin;
    case PurchaseShopType::MiddleCoinGift: return &m_MiddleCoin;
    case PurchaseShopType::BigCoinGift: return &m_BigCoin;
    default: return nullptr;
    }
}

ui::Button* PurchaseBuyForm::PackButton(PurchaseShopType pack) const
{
    const Pack* p = FindPack(pack);
    return p != nullptr ? p->Button.Get() : nullptr;
}

ui::Text* PurchaseBuyForm::PackCount(PurchaseShopType pack) const
{
    const Pack* p = FindPack(pack);
    return p != nullptr ? p->Count.Get() : nullptr;
}

ui::Text* PurchaseBuyForm::PackPrice(PurchaseShopType pack) const
{
    const Pack* p = FindPack(pack);
    return p != nullptr ? p->Price.Get() : nullptr;
}

void PurchaseBuyForm::SubscribeEvents()
{
    fw::EventComponent* events = GameManager::Event();
    if (events == nullptr) return;
    // Drops earlier subscriptions first, so that a second call without a close between does not
    // handle each event twice.
    UnsubscribeEvents();
    m_CoinChangedSubscription = events->Subscribe<CoinChangedEventArgs>(
        [this](const void*, const CoinChangedEventArgs& e) { OnCoinChanged(e); });
    m_PurchaseSubscription = events->Subscribe<PurchaseSuccessEventArgs>(
        [this](const void*, const PurchaseSuccessEventArgs& e) { OnPurchaseSuccess(e); });
}

void PurchaseBuyForm::UnsubscribeEvents()
{
    fw::EventComponent* events = GameManager::Event();
    if (events == nullptr) return;
    events->Unsubscribe(m_CoinChangedSubscription);
    events->Unsubscribe(m_PurchaseSubscription);
    // Cleared so that a later call does not hand in ids that are already used up.
    m_CoinChangedSubscription = {};
    m_PurchaseSubscription = {};
}

bool PurchaseBuyForm::CanAfford() const
{
    // A kind that has not set its rule gets false here, as does a form without player data.
    if (m_UnlockInfo == nullptr || m_PlayerData == nullptr) return false;
    return m_PlayerData->GetCoin() >= static_cast<float>(m_UnlockInfo->Cost());
}

void PurchaseBuyForm::RefreshCoinPackCounts()
{
    for (const PurchaseShopType pack :
         {PurchaseShopType::SmallCoinGift, PurchaseShopType::MiddleCoinGift, PurchaseShopType::BigCoinGift}) {
        if (ui::Text* text = PackCount(pack)) {
            // Shows 0 without a shop model, whereas the price text below is then left as it was
            // built.
            text->SetText(std::to_string(m_PurchaseShop != nullptr ? m_PurchaseShop->GetCoinCount(pack) : 0));
        }
    }
}

void PurchaseBuyForm::InitCoinPackTexts()
{
    RefreshCoinPackCounts();
    for (const PurchaseShopType pack :
         {PurchaseShopType::SmallCoinGift, PurchaseShopType::MiddleCoinGift, PurchaseShopType::BigCoinGift}) {
        if (ui::Text* text = PackPrice(pack); text != nullptr && m_PurchaseShop != nullptr) {
            text->SetText(m_PurchaseShop->GetPrice(pack));
        }
    }
}

void PurchaseBuyForm::Buy(PurchaseShopType product)
{
    // Nothing is granted or redrawn here; the form reacts when the success event arrives.
    if (m_PurchaseShop != nullptr) m_PurchaseShop->BuyProduct(product);
}

void PurchaseBuyForm::OnPurchaseSuccess(const PurchaseSuccessEventArgs& e)
{
    // Reacts to any matching purchase while the form is subscribed, whichever form started it. The
    // coin packs leave the form open unless a kind's hook closes it.
    switch (e.Product()) {
    case PurchaseShopType::SmallCoinGift: OnSmallCoinGiftBought(); break;
    case PurchaseShopType::MiddleCoinGift: OnMiddleCoinGiftBought(); break;
    case PurchaseShopType::BigCoinGift: OnBigCoinGiftBought(); break;
    case PurchaseShopType::UnlockAllGun: CloseForm(); break;
    default: break;
    }
}

void PurchaseBuyForm::OnCoinChanged(const CoinChangedEventArgs& /*e*/) { RefreshBuyState(); }

void PurchaseBuyForm::OnAdForCoinsClick()
{
    // A weak pointer, because a strong copy in the callback would keep the flag alive and hide
    // that the form is gone. It expires with the form object, not on close, and is tested before
    // the form is touched.
    const std::weak_ptr<bool> open = m_Alive;
    RewardedAdOffer::Show(AdSceneNames::CoinScene, [this, open](bool rewarded) {
        if (!open.expired()) OnAdForCoinsResult(rewarded);
    });
}

void PurchaseBuyForm::OnAdForCoinsResult(bool rewarded)
{
    // Reported before the early return, so that unrewarded videos are counted as well.
    AnalyticsEvents::Instance().DisplayRV(AdSceneNames::CoinScene, rewarded);
    if (!rewarded) {
        // Reached only when a video was asked for but not rewarded; with none ready, Show gives
        // this tip itself and never calls back.
        RewardedAdOffer::ShowNoAdsTip();
        return;
    }
    const DataUIAddCoin* addCoin = GetDataManager<DataUIAddCoin>();
    // Without the model the fixed default amount is paid.
    const double amount = addCoin != nullptr ? addCoin->GetOneAddCoinCount() : DataUIAddCoin::DEFAULT_COIN_COUNT_BY_ADS;
    const ui::Node* root = m_Root.Get();
    // The coins fly from the form's root, or from the world origin when the root node no longer
    // exists.
    const glm::vec3 from = root != nullptr ? root->Transform().WorldPosition() : glm::vec3(0.0f);
    if (fw::EventComponent* events = GameManager::Event()) {
        // The amount travels in the event; this form does not change the balance itself.
        events->Fire(this, FlyCoinEventArgs::Create(amount, from, AD_COINS_KEY, {}));
    }
}

}  // namespace game
