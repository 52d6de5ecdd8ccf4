/*
 * Runs a box that offers one item for a video, for free or for coins, and ends in a claim or a
 * decline. OnOpen takes the item id from the user data, checks that the item can be shown, then
 * fills the offer, attributes and picture. The three claim buttons differ in what they require,
 * but all end in Claim; the shut buttons end in CloseWithoutClaim. m_Claim is shared by these
 * paths so that one opening gives one result, which is why it must be latched or held before Claim
 * runs. FindItem, Rule, OpenPopup and StoreUnlock supply what is particular to the item.
 */
#include "game/ui/menu/UIUnlockBoxForm.h"

#include "game/ui/menu/AttrPanelLayout.h"
#include "game/ui/menu/NoThanksButton.h"
#include "game/ui/menu/UIGunInfoShow.h"

#include <utility>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/data/progress/UnlockInfo.h"
#include "game/events/CoinChangedEventArgs.h"
#include "game/events/UnlockFormClosedEventArgs.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/UIExtension.h"
#include "game/frame/widgets/FormWidgets.h"
#include "game/data/progress/DataManagers.h"
#include "game/services/AnalyticsEvents.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

namespace sn = SpriteNames;
using dw = FormWidgets;

const glm::vec4 kWhite{1.0f};
const glm::vec4 kRed{1.0f, 0.25f, 0.2f, 1.0f};

// Leaves a node alone when it is already in the wanted state, so SetActive runs only on a real
// change.
void SetShown(const ui::WeakRef<ui::Node>& node, bool on)
{
    if (ui::Node* n = node.Get(); n != nullptr && n->ActiveSelf() != on) n->SetActive(on);
}

// Takes over the event; without an event component it is dropped and nobody is told.
void Fire(fw::PoolPtr<fw::EventArgs> e)
{
    if (fw::EventComponent* events = GameManager::Event()) events->Fire(nullptr, std::move(e));
}

}  // namespace

void UIUnlockBoxForm::OnBuild(ui::Node& root)
{
    ui::Node& shade = root.AddChild("Shade");
    shade.Transform().StretchToParent();
    // The shade takes raycasts so that taps beside the panel do not reach what lies behind the
    // form.
    dw::AddImage(shade, sn::White, {0.0f, 0.0f, 0.0f, 0.85f}).SetRaycastTarget(true);
    // Lowered a little, clear of the level panel at the top of the screen.
    ui::Node& panel = dw::AddCentred(root, "Panel", {940.0f, 1260.0f}, {0.0f, -90.0f});
    dw::AddImage(panel, sn::PanelPopup, kWhite, true);
    ui::Node& title = dw::AddCentred(panel, "Title", {700.0f, 130.0f}, {0.0f, 560.0f});
    dw::AddImage(title, sn::PanelTitle, kWhite, true);
    m_TitleText = &dw::AddLabel(dw::AddCentred(title, "txt_Title", {660.0f, 110.0f}), 62);
    ui::Node& close = dw::AddCentred(panel, "btn_Close", {110.0f, 110.0f}, {420.0f, 560.0f});
    m_ShutButtons.push_back(&dw::AddPictureButton(close, sn::ButtonClose, false));

    ui::Node& bob = dw::AddCentred(panel, "Picture", {500.0f, 280.0f}, {0.0f, 340.0f});
    // The picture has a parent of its own that carries the 340 offset, so its own resting height
    // is 0. StartBob and StopBob rely on that when they set y back to 0.
    ui::Node& picture = dw::AddCentred(bob, "rImg_Item", {500.0f, 280.0f});
    ui::RawImage& raw = picture.AddComponent<ui::RawImage>();
    raw.SetRaycastTarget(false);
    m_PictureImage = &raw;
    m_Bob = &picture;
    // The panel's head carries the item's name.
    const int rows = AttributeRows();
    constexpr AttrPanelLayout::Size size = AttrPanelLayout::WIDE;
    const float panelHeight = size.HeaderHeight + size.RowHeight * static_cast<float>(rows);
    // Subtracting half the height keeps the panel's top edge at 180 whatever the number of rows: a
    // height of 400 puts the centre at -20, a height of 300 at 30.
    m_AttrPanel = &AttrPanelLayout::Add(panel, "m_UiGunInfo", rows, size, {0.0f, 180.0f - panelHeight / 2.0f});

    // One claim group shows: by video, free, or for coins.
    ui::Node& ad = dw::AddCentred(panel, "obj_AdGroup", {560.0f, 150.0f}, {0.0f, -550.0f});
    ui::Node& adButton = dw::AddCentred(ad, "btn_AdClaim", {560.0f, 150.0f});
    m_AdClaim = &dw::AddPictureButton(adButton, sn::ButtonGreen);
    dw::AddImage(dw::AddCentred(adButton, "img_Video", {90.0f, 90.0f}, {-180.0f, 0.0f}), sn::Video);
    dw::AddLabel(dw::AddCentred(adButton, "txt_Get", {300.0f, 110.0f}, {40.0f, 0.0f}), 58, "GET");
    m_AdGroup = &ad;
    ui::Node& free = dw::AddCentred(panel, "obj_FreeGroup", {560.0f, 150.0f}, {0.0f, -550.0f});
    ui::Node& freeButton = dw::AddCentred(free, "btn_FreeClaim", {560.0f, 150.0f});
    m_FreeClaim = &dw::AddPictureButton(freeButton, sn::ButtonYellow);
    dw::AddLabel(dw::AddCentred(freeButton, "txt_Claim", {500.0f, 110.0f}), 58, "CLAIM");
    m_FreeGroup = &free;
    ui::Node& coin = dw::AddCentred(panel, "obj_CoinGroup", {560.0f, 150.0f}, {0.0f, -550.0f});
    ui::Node& coinButton = dw::AddCentred(coin, "btn_CoinClaim", {560.0f, 150.0f});
    m_CoinClaim = &dw::AddPictureButton(coinButton, sn::ButtonBlue);
    dw::AddImage(dw::AddCentred(coinButton, "img_Coin", {80.0f, 80.0f}, {-150.0f, 0.0f}), sn::Coin);
    m_PriceText = &dw::AddLabel(dw::AddCentred(coinButton, "txt_Price", {300.0f, 110.0f}, {50.0f, 0.0f}), 58);
    m_CoinGroup = &coin;

    m_ShutButtons.push_back(&NoThanksButton::Add(root));
}

void UIUnlockBoxForm::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    // The corner button and the no-thanks button share one handler, so both decline in the same
    // way.
    for (const auto& shut : m_ShutButtons) {
        if (ui::Button* b = shut.Get())
            UIExtension::AddClickListener(
                *b, [this] { OnShutClick(); }, UISoundId::ui_viewClose);
    }
    if (ui::Button* b = m_AdClaim.Get())
        UIExtension::AddClickListener(
            *b, [this] { OnAdClaimClick(); }, UISoundId::ui_button);
    if (ui::Button* b = m_FreeClaim.Get())
        UIExtension::AddClickListener(
            *b, [this] { OnFreeClaimClick(); }, UISoundId::ui_button);
    if (ui::Button* b = m_CoinClaim.Get())
        UIExtension::AddClickListener(
            *b, [this] { OnCoinClaimClick(); }, UISoundId::ui_button);
    m_DataUnlock = GetDataManager<DataUnlock>();
    if (ui::Text* title = m_TitleText.Get()) title->SetText(Title());
}

void UIUnlockBoxForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    m_Claim.Begin();
    // Picture, rows and name are cleared before the item is looked up, so a reused form shows
    // nothing of the item before.
    SetPicture(nullptr);
    if (UIGunInfoShow* panel = m_AttrPanel.Get()) panel->ClearAttrItems();
    SetName({});
    const int* id = std::any_cast<int>(&userData);
    // A box that cannot show its item closes as a decline, so the result goes on.
    if (id == nullptr || m_DataUnlock == nullptr || !FindItem(*id)) {
        GameLog::LogError("{}: no item to offer ({}); closing as declined", Title(),
                          id != nullptr ? std::to_string(*id) : std::string("no id"));
        // Without an id the field falls back to 0 rather than keeping the id of an earlier
        // opening.
        m_ItemId = id != nullptr ? *id : 0;
        // Held before the result is fired, so that a tap while the form closes cannot produce a
        // second one.
        m_Claim.Hold();
        Fire(UnlockFormClosedEventArgs::Create(false));
        Close();
        return;
    }
    m_ItemId = *id;
    // Reached only with a valid item and a non-null m_DataUnlock, which ShowOffer dereferences
    // without a check of its own.
    SubscribeEvents();
    ShowOffer();
    ShowAttributes();
    LoadPicture();
    if (Bobs()) StartBob();
}

void UIUnlockBoxForm::OnClose(bool isShutdown, const std::any& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    m_Claim.End();
    StopBob();
    UnsubscribeEvents();
}

void UIUnlockBoxForm::SubscribeEvents()
{
    if (fw::EventComponent* events = GameManager::Event()) {
        m_Subscriptions.push_back(events->Subscribe<CoinChangedEventArgs>(
            [this](const void*, const CoinChangedEventArgs&) { RefreshPriceColour(); }));
    }
}

void UIUnlockBoxForm::UnsubscribeEvents()
{
    if (fw::EventComponent* events = GameManager::Event()) {
        for (const auto id : m_Subscriptions) events->Unsubscribe(id);
    }
    // Cleared even without an event component, so that the next opening does not carry old ids
    // along.
    m_Subscriptions.clear();
}

void UIUnlockBoxForm::ShowOffer()
{
    const UnlockInfo* rule = Rule(*m_DataUnlock);
    // An item already owned (a purchase unlocked every gun, say) is not sold again.
    const CostType cost = rule == nullptr || IsOwned(*m_DataUnlock) ? CostType::None : rule->GetCostType();
    // With no rule the price is 0 and the free group shows. An owned item keeps its price here,
    // but the coin group that displays it stays hidden.
    m_Cost = rule != nullptr ? rule->Cost() : 0;
    SetShown(m_AdGroup, cost == CostType::ShowAds);
    SetShown(m_FreeGroup, cost == CostType::None);
    SetShown(m_CoinGroup, cost == CostType::CostCoin);
    if (ui::Text* price = m_PriceText.Get())
        price->SetText(GameUtility::FormatNumberWithUnit(static_cast<float>(m_Cost)));
    RefreshPriceColour();
}

// Runs on opening and again on each coin change while subscribed. The price is white from the
// exact amount up: at a cost of 500, a balance of 499 gives red and 500 gives white. Missing
// player data counts as a balance of 0.
void UIUnlockBoxForm::RefreshPriceColour()
{
    PlayerDataCenter* store = GetPlayerData();
    const float balance = store != nullptr ? store->GetCoin() : 0.0f;
    if (ui::Text* price = m_PriceText.Get()) price->SetColor(balance >= static_cast<float>(m_Cost) ? kWhite : kRed);
}

void UIUnlockBoxForm::StartBob()
{
    ui::Node* node = m_Bob.Get();
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (node == nullptr || tweens == nullptr) return;
    // Any earlier bob is ended and the height reset first; otherwise two tweens could drive the
    // same node, or the new one would start from wherever the last stopped.
    tweens->KillTarget(node);
    glm::vec2 p = node->Transform().AnchoredPosition();
    node->Transform().SetAnchoredPosition({p.x, 0.0f});
    const ui::WeakRef<ui::Node> ref(node);
    // The tween swings between 0 and BOB_HEIGHT without end, on unscaled time so that a changed
    // time scale does not affect it. It reads and writes through a weak reference, and the node is
    // set as target so that KillTarget can find it.
    tweens
        ->ToFloat([ref] { return ref ? ref->Transform().AnchoredPosition().y : 0.0f; },
                  [ref](float y) {
                      if (ui::Node* n = ref.Get())
                          n->Transform().SetAnchoredPosition({n->Transform().AnchoredPosition().x, y});
                  },
                  BOB_HEIGHT, BOB_TIME)
        .SetUnscaled()
        .SetLoops(-1, tween::LoopType::Yoyo)
        .SetTarget(node);
}

void UIUnlockBoxForm::StopBob()
{
    ui::Node* node = m_Bob.Get();
    if (node == nullptr) return;
    if (tween::TweenManager* tweens = tween::TweenManager::Current()) tweens->KillTarget(node);
    // Killing the tween leaves the picture at whatever height it had reached, so it is put back to
    // rest.
    node->Transform().SetAnchoredPosition({node->Transform().AnchoredPosition().x, 0.0f});
}

void UIUnlockBoxForm::SetPicture(const std::string* texture)
{
    if (ui::RawImage* raw = m_PictureImage.Get()) raw->SetTexture(texture != nullptr ? *texture : std::string());
}

void UIUnlockBoxForm::SetName(const std::string& name)
{
    // The name is written into the attribute panel's own label, so without a panel there is
    // nothing to set.
    UIGunInfoShow* panel = m_AttrPanel.Get();
    if (ui::Text* text = panel != nullptr ? panel->GunName() : nullptr) text->SetText(name);
}

void UIUnlockBoxForm::OnShutClick()
{
    if (!m_Claim.Latch("closing")) return;
    AnalyticsEvents::Instance().OpenBox(BoxKind(), m_ItemId, false, false);
    CloseWithoutClaim();
}

void UIUnlockBoxForm::CloseWithoutClaim()
{
    // The result goes out before the form closes, and the pictures are released only after that,
    // when the box no longer needs them.
    Fire(UnlockFormClosedEventArgs::Create(false));
    Close();
    ReleasePictures();
}

void UIUnlockBoxForm::OnAdClaimClick()
{
    m_Claim.RequestVideo(AdScene(), [this](bool rewarded) { OnAdClaimResult(rewarded); });
}

void UIUnlockBoxForm::OnAdClaimResult(bool rewarded)
{
    AnalyticsEvents::Instance().DisplayRV(AdScene(), rewarded);
    // The order matters: an unrewarded video returns before Latch is called, so the box stays open
    // to another claim or a decline.
    if (!rewarded || !m_Claim.Latch("video claim")) return;
    AnalyticsEvents::Instance().OpenBox(BoxKind(), m_ItemId, true, true);
    Claim();
}

void UIUnlockBoxForm::OnFreeClaimClick()
{
    if (!m_Claim.Latch("free claim")) return;
    Claim();
}

void UIUnlockBoxForm::OnCoinClaimClick()
{
    // Only checked here, not latched, because the payment can still fail and the box must then
    // stay claimable.
    if (m_Claim.IsClaimed()) {
        GameLog::LogInfo("{}: coin claim ignored, the box is already claimed", Title());
        return;
    }
    PlayerDataCenter* store = GetPlayerData();
    const float cost = static_cast<float>(m_Cost);
    // The claim is held only once SpendCoin has succeeded. A missing store, too small a balance or
    // a refused payment falls through to the coin form, with the box left open behind it.
    if (store != nullptr && store->GetCoin() >= cost && store->SpendCoin(cost)) {
        m_Claim.Hold();
        Claim();
        return;
    }
    UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIGetCoinForm);
    AnalyticsEvents::Instance().OpenGetCoinForm(GET_COIN_PLACE);
}

void UIUnlockBoxForm::Claim()
{
    // On success nothing is stored or fired here. If the pop-up fails to open, this method does
    // both itself, so that the item is not lost and listeners still get a result; the event then
    // carries the same false as a decline.
    if (!OpenPopup()) {
        // Paid for or not, the item is the player's; the chain goes on without its pop-up.
        GameLog::LogError("{}: the unlock pop-up of item {} did not open; stored without it", Title(), m_ItemId);
        StoreUnlock();
        Fire(UnlockFormClosedEventArgs::Create(false));
    }
    if (ReportsEveryClaim()) AnalyticsEvents::Instance().OpenBox(BoxKind(), m_ItemId, true, true);
    Close();
}

}  // namespace game
