/*
 * Builds the shop's node tree in code, wires its input and runs it from open to close. OnBuild
 * creates the widgets, OnInit attaches the listeners and prepares the panels, and OnOpen covers
 * the showcase with the mask, subscribes to events and selects the hero tab, whose shown callback
 * lifts the mask again. m_CurrentTab decides whether a drag reaches the showcase, and m_OpenToken
 * ties callbacks to one opening. OnClose undoes what OnOpen set up, while the close button also
 * handles the way back to the main menu.
 */
#include "game/ui/menu/UIGunShopForm.h"

#include "game/core/GameManager.h"
#include "game/data/tables/MusicId.h"
#include "game/events/ClearTipsEventArgs.h"
#include "game/events/ItemUnlockEventArgs.h"
#include "game/events/NoticeStateEventArgs.h"
#include "game/events/PurchaseSuccessEventArgs.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/SplashComponent.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/UIExtension.h"
#include "game/frame/widgets/AutoDragSpin.h"
#include "game/frame/widgets/EmptyImage.h"
#include "game/frame/widgets/InteractionEventHandler.h"
#include "game/frame/widgets/ToggleTypeButton.h"
#include "game/level/GunModelComponent.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataUIPurchaseShop.h"
#include "game/services/NoAdsPurchase.h"
#include "game/ui/menu/ActorShopPanel.h"
#include "game/ui/menu/AttrPanelLayout.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/MenuSprites.h"
#include "game/ui/menu/NodeVisibility.h"
#include "game/ui/menu/ShopLayout.h"
#include "game/ui/menu/UIGunInfoShow.h"
#include "game/ui/menu/UIMainGunItem.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

namespace sn = SpriteNames;
using L = ShopLayout;

// The size of one list cell; its height is also the height of the list, so the list holds a single
// row.
constexpr glm::vec2 kHeroCell{220.0f, 250.0f};

std::string LocalText(TextId id)
{
    const fw::LocalizationComponent* localization = GameManager::Localization();
    return localization != nullptr ? LocalizationExtension::GetString(*localization, id) : std::string();
}

}  // namespace

UIGunShopForm::UIGunShopForm() = default;

// The pulse repeats without end, so a form destroyed while it is running has to stop it here.
UIGunShopForm::~UIGunShopForm() { StopNoAdsPulse(); }

// Only creates and places nodes; clicks and drags get their handlers in OnInit, which therefore
// relies on the references stored here.
void UIGunShopForm::OnBuild(ui::Node& root)
{
    // The mask covers the showcase until the first hero is on it.
    ui::Node& mask = L::AddStretched(root, "BackgroundMask");
    L::AddImage(mask, sn::White, glm::vec4(0.07f, 0.09f, 0.13f, 1.0f));
    m_BgMask = &mask;
    // Drags over the showcase turn the hero.
    ui::Node& area = L::Add(root, "ShowcaseArea", L::TOP, {1080.0f, 1100.0f}, {0.0f, -650.0f});
    area.AddComponent<EmptyImage>();
    m_Relay = &area.AddComponent<InteractionEventHandler>();

    m_CloseButton =
        &L::AddButton(root, "CloseButton", sn::ButtonClose, L::TOP_LEFT, {120.0f, 120.0f}, {90.0f, -100.0f});
    ui::Node& noAds = L::Add(root, "NoAdsGroup", L::TOP_RIGHT, {160.0f, 160.0f}, {-110.0f, -110.0f});
    m_NoAdsButton = &L::AddButton(noAds, "NoAdsButton", MenuSprites::NoAds, L::CENTRE, {140.0f, 140.0f}, {0.0f, 0.0f});
    // The pulse scales the button inside the group, while RefreshNoAds switches the group itself,
    // so visibility and scale are handled on separate nodes.
    m_NoAdsPulse = &m_NoAdsButton->GetNode();
    m_NoAdsGroup = &noAds;

    // The hero panel.
    ui::Node& panelNode = L::AddStretched(root, "HeroPanel");
    ActorShopPanel& panel = panelNode.AddComponent<ActorShopPanel>();
    ui::Node& tabNode = L::Add(panelNode, "HeroTab", L::TOP_LEFT, {220.0f, 90.0f}, {250.0f, -100.0f});
    ui::Image& tabBg = L::AddImage(tabNode, sn::TabOff);
    tabBg.SetType(ui::Image::Type::Sliced);
    // The background is the surface that takes taps for the button on the same node.
    tabBg.SetRaycastTarget(true);
    ui::Button& tabButton = tabNode.AddComponent<ui::Button>();
    ui::Node& tabOn = L::AddStretched(tabNode, "Selected");
    L::AddImage(tabOn, sn::TabOn).SetType(ui::Image::Type::Sliced);
    L::AddImage(L::Add(tabNode, "Icon", L::CENTRE, {72.0f, 72.0f}), sn::BoxHero);
    ToggleTypeButton& tab = tabNode.AddComponent<ToggleTypeButton>();
    tab.SetTabButton(&tabButton);
    tab.SetSelectedObject(&tabOn);

    // Parent of the attribute panel, the hero list and the actions; the panel receives it at the
    // end as the one node standing for all of them.
    ui::Node& tabOnly = L::AddStretched(panelNode, "TabOnly");
    UIGunInfoShow& info = AttrPanelLayout::Add(tabOnly, "AttrPanel", 3);
    info.GetNode().Transform().SetAnchors(L::TOP_RIGHT, L::TOP_RIGHT);
    info.GetNode().Transform().SetAnchoredPosition({-260.0f, -560.0f});

    const L::List list = L::AddHorizontalList(tabOnly, "HeroList", L::BOTTOM, {1040.0f, kHeroCell.y}, {0.0f, 520.0f});
    // The model for the hero cells. It is built completely, switched off and then handed to the
    // panel, so it is not itself seen as an entry.
    ui::Node& cell = list.View->AddChild("HeroTemplate");
    cell.Transform().SetSizeDelta(kHeroCell);
    {
        UIShopItem::Widgets widgets;
        ui::Node& whole = L::AddStretched(cell, "Whole");
        ui::Button& button = cell.AddComponent<ui::Button>();
        cell.AddComponent<EmptyImage>();
        widgets.SelectButton = &button;
        L::AddImage(L::AddStretched(whole, "Back"), sn::PanelItem).SetType(ui::Image::Type::Sliced);
        ui::Node& selected = L::AddStretched(whole, "SelectedFrame");
        L::AddImage(selected, sn::PanelItemSelected).SetType(ui::Image::Type::Sliced);
        selected.SetActive(false);
        widgets.SelectedFrame = &selected;
        ui::Node& holder = L::Add(whole, "IconHolder", L::CENTRE, {180.0f, 180.0f}, {0.0f, 20.0f});
        widgets.IconHolder = &holder;
        ui::RawImage& icon = L::AddStretched(holder, "Icon").AddComponent<ui::RawImage>();
        icon.SetRaycastTarget(false);
        // The name's background and its text are siblings with the same size and position, so the
        // background image can be handed to the item on its own without touching the text.
        ui::Node& nameBg = L::Add(whole, "NameBg", L::BOTTOM, {200.0f, 44.0f}, {0.0f, 26.0f});
        ui::Image& nameBgImage = L::AddImage(nameBg, sn::PanelTitle);
        nameBgImage.SetType(ui::Image::Type::Sliced);
        widgets.NameText = &L::AddText(L::Add(whole, "Name", L::BOTTOM, {200.0f, 44.0f}, {0.0f, 26.0f}), 26);
        ui::Node& badge = L::Add(whole, "InUse", L::TOP_RIGHT, {96.0f, 40.0f}, {-56.0f, -28.0f});
        widgets.InUseBadgeImage = &L::AddImage(badge, MenuSprites::PlayedBadge);
        widgets.InUseBadge = &badge;
        ui::Node& lock = L::Add(whole, "LockMark", L::CENTRE, {72.0f, 72.0f}, {0.0f, 20.0f});
        L::AddImage(lock, sn::Lock);
        widgets.LockMark = &lock;
        // The item takes its widgets in two parts: the common shop widgets, and the name
        // background, whole cell and raw image of this kind of item.
        UIMainGunItem& item = cell.AddComponent<UIMainGunItem>();
        item.SetWidgets(widgets);
        item.SetGunWidgets(&nameBgImage, &whole, &icon);
    }
    cell.SetActive(false);
    ui::Node& marker = list.View->AddChild("SelectionMarker");
    marker.Transform().StretchToParent();
    L::AddImage(marker, sn::PanelItemSelected, glm::vec4(1.0f, 0.85f, 0.2f, 0.7f)).SetType(ui::Image::Type::Sliced);
    marker.SetActive(false);

    // The one action of the selected hero.
    ActorShopPanel::ActionWidgets actions;
    // The five action groups below all fill this same 520 by 160 area, so no more than one of them
    // may be active at a time.
    ui::Node& actionsNode = L::Add(tabOnly, "Actions", L::BOTTOM, {520.0f, 160.0f}, {0.0f, 240.0f});
    ui::Node& lockGroup = L::AddStretched(actionsNode, "LockGroup");
    L::AddImage(lockGroup, sn::ButtonGray).SetType(ui::Image::Type::Sliced);
    actions.LockObject = &lockGroup;
    actions.LockText = &L::AddText(L::AddStretched(lockGroup, "Text"), 40);
    // Reused for each button: AddButton writes the new button's text into it, so a text needed
    // later must be stored in actions before the next call.
    ui::Text* label = nullptr;
    ui::Button& ad =
        L::AddButton(actionsNode, "AdGroup", sn::ButtonGreen, L::CENTRE, {520.0f, 160.0f}, {0.0f, 0.0f}, &label, 48);
    label->SetText(LocalText(TextId::MainClaim));
    actions.AdObject = &ad.GetNode();
    actions.AdButton = &ad;
    actions.AdText = label;
    L::AddImage(L::Add(ad.GetNode(), "Video", L::CENTRE, {64.0f, 64.0f}, {-170.0f, 0.0f}), sn::Video);
    ui::Button& coin =
        L::AddButton(actionsNode, "CoinGroup", sn::ButtonYellow, L::CENTRE, {520.0f, 160.0f}, {0.0f, 0.0f}, &label, 52);
    actions.CoinObject = &coin.GetNode();
    actions.CoinButton = &coin;
    // No text is set here for the price, nor for the lock text above; both are left to the panel.
    actions.PriceText = label;
    L::AddImage(L::Add(coin.GetNode(), "Coin", L::CENTRE, {64.0f, 64.0f}, {-150.0f, 0.0f}), sn::Coin);
    ui::Button& equip =
        L::AddButton(actionsNode, "EquipGroup", sn::ButtonBlue, L::CENTRE, {520.0f, 160.0f}, {0.0f, 0.0f}, &label, 52);
    label->SetText(LocalText(TextId::MainEquipment));
    actions.EquipObject = &equip.GetNode();
    actions.EquipButton = &equip;
    ui::Node& equipped = L::AddStretched(actionsNode, "EquippedGroup");
    L::AddImage(equipped, sn::ButtonGray).SetType(ui::Image::Type::Sliced);
    L::AddText(L::AddStretched(equipped, "Text"), 52).SetText(LocalText(TextId::MainEquipped));
    actions.EquippedObject = &equipped;
    // All groups start hidden, so nothing overlaps before the panel picks the action of the
    // selected hero.
    for (ui::Node* n :
         {actions.LockObject, actions.AdObject, actions.CoinObject, actions.EquipObject, actions.EquippedObject}) {
        n->SetActive(false);
    }

    // These values are matched by position. The cell and the marker are both nodes, so swapping
    // them would still compile.
    panel.SetWidgets({list.Loop,
                      list.Pager,
                      &cell,
                      &tab,
                      &marker,
                      std::string(MenuSprites::PlayedBadge),
                      std::string(MenuSprites::PlayedBadgeRussian),
                      &info,
                      {&tabOnly}});
    panel.SetActionWidgets(actions);
    m_HeroPanel = &panel;
}

void UIGunShopForm::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    if (ui::Button* b = m_CloseButton.Get())
        UIExtension::AddClickListener(
            *b, [this] { OnCloseClick(); }, UISoundId::ui_viewClose);
    if (ui::Button* b = m_NoAdsButton.Get())
        UIExtension::AddClickListener(
            *b, [this] { OnNoAdsClick(); }, UISoundId::ui_button);
    InitPanels();
    if (InteractionEventHandler* relay = m_Relay.Get()) {
        // A drag can end by lifting the finger or by leaving the area, so both lead to the release
        // handler. One gesture may trigger both, which means the handler has to bear being called
        // twice.
        relay->ActionDrag = [this](ui::PointerEventData&) { OnShowcaseDrag(); };
        relay->ActionPointerExit = [this](ui::PointerEventData&) { OnShowcaseRelease(); };
        relay->ActionPointerUp = [this](ui::PointerEventData&) { OnShowcaseRelease(); };
    }
}

// The map holds plain pointers to panels that belong to the node tree. Without a hero panel it
// stays empty, and no tab can be shown.
void UIGunShopForm::InitPanels()
{
    m_Tabs.clear();
    if (ActorShopPanel* hero = m_HeroPanel.Get()) m_Tabs[UnlockType::Hero] = hero;
    for (const auto& [kind, panel] : m_Tabs) panel->Init();
}

void UIGunShopForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    // A new token for each opening: callbacks left from an earlier one hold the old token and find
    // it expired. It must exist before SelectTab, which takes a weak copy of it.
    m_OpenToken = std::make_shared<int>(0);
    if (SplashComponent* splash = GameManager::Splash()) splash->FinishLoading(0.0f);
    SubscribeEvents();
    // The mask must go up before the tab is selected, because the panel's callback takes it down
    // and may do so as soon as Show is called.
    NodeVisibility::ShowByMoving(m_BgMask.Get(), true);
    // The pointer form of any_cast returns null instead of throwing when the data is empty or of
    // another type. The stored type must be exactly MainUIController*, not a derived pointer.
    const auto* navigator = std::any_cast<MainUIController*>(&userData);
    m_Navigator = navigator != nullptr ? *navigator : nullptr;
    m_DataPlayer = GetDataManager<DataPlayer>();
    RefreshNoAds();
    if (fw::EventComponent* events = GameManager::Event()) events->Fire(this, ClearTipsEventArgs::Create());
    if (fw::SoundComponent* sound = GameManager::Sound()) SoundExtension::PlayMusic(*sound, MusicId::bgm_shop);
    SelectTab(UnlockType::Hero);
}

void UIGunShopForm::OnClose(bool isShutdown, const std::any& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    UnsubscribeEvents();
    StopNoAdsPulse();
    // Dropping the only strong reference expires the token, so a panel that finishes showing after
    // this point no longer touches the mask.
    m_OpenToken.reset();
    m_Navigator = nullptr;
}

// Shows the panel of the given kind and hides the others with an empty callback. The kind is
// stored first, so code reached from Show already sees the new tab.
void UIGunShopForm::SelectTab(UnlockType kind)
{
    m_CurrentTab = kind;
    // The callback keeps only a weak reference, so it does not prolong the opening. The token is
    // also gone once the form is destroyed, and the test therefore guards the captured this as
    // well.
    const std::weak_ptr<int> open = m_OpenToken;
    for (const auto& [key, panel] : m_Tabs) {
        if (key == kind) {
            panel->Show([this, open] {
                if (!open.expired()) HideBgMask();
            });
        } else {
            panel->Hide({});
        }
    }
}

void UIGunShopForm::HideBgMask() { NodeVisibility::ShowByMoving(m_BgMask.Get(), false); }

void UIGunShopForm::SubscribeEvents()
{
    fw::EventComponent* events = GameManager::Event();
    if (events == nullptr) return;
    // Drops earlier subscriptions first; otherwise a second call would overwrite their ids, and
    // the old handlers could no longer be removed.
    UnsubscribeEvents();
    m_ItemUnlockSubscription =
        events->Subscribe<ItemUnlockEventArgs>([this](const void*, const ItemUnlockEventArgs& e) { OnItemUnlock(e); });
    m_PurchaseSubscription = events->Subscribe<PurchaseSuccessEventArgs>(
        [this](const void*, const PurchaseSuccessEventArgs& e) { OnPurchaseSuccess(e); });
}

void UIGunShopForm::UnsubscribeEvents()
{
    fw::EventComponent* events = GameManager::Event();
    if (events == nullptr) return;
    // On the first opening both ids still have their default value, so Unsubscribe must accept an
    // id that stands for no subscription.
    events->Unsubscribe(m_ItemUnlockSubscription);
    events->Unsubscribe(m_PurchaseSubscription);
    m_ItemUnlockSubscription = {};
    m_PurchaseSubscription = {};
}

void UIGunShopForm::OnItemUnlock(const ItemUnlockEventArgs& e)
{
    // An unlock of the kind already on show needs no switch, and selecting it again would run the
    // panel's Show once more.
    if (e.Kind() != m_CurrentTab) SelectTab(e.Kind());
}

void UIGunShopForm::OnPurchaseSuccess(const PurchaseSuccessEventArgs& e)
{
    if (e.Product() == PurchaseShopType::NoADS) RefreshNoAds();
}

// The group is switched before the pulse is restarted, because PulseNoAds checks whether the
// button is visible. When the offer has ended, the old pulse stops and no new one begins.
void UIGunShopForm::RefreshNoAds()
{
    NodeVisibility::SetActive(m_NoAdsGroup.Get(), NoAdsPurchase::CanOfferNoAds());
    PulseNoAds();
}

void UIGunShopForm::PulseNoAds()
{
    // Removes a running pulse first, so that two of them never scale the same node.
    StopNoAdsPulse();
    ui::Node* target = m_NoAdsPulse.Get();
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (target == nullptr || tweens == nullptr || !target->ActiveInHierarchy()) return;
    // A killed pulse leaves the scale anywhere between 0.98 and 1. Without this reset, a restart
    // at 0.99 would swing between 0.99 and 0.98 instead of over the full distance.
    target->Transform().SetLocalScale(1.0f);
    // The pulse can outlive the node, so its getter and setter go through a weak reference and do
    // nothing harmful once the node is gone.
    const ui::WeakRef<ui::Node> ref(target);
    // Each loop takes 0.2 seconds and the direction alternates, so shrinking and growing back take
    // 0.4 seconds. The unscaled setting keeps the pulse moving when game time is slowed or paused,
    // and the target is what StopNoAdsPulse uses to find it.
    tweens
        ->ToVec3([ref] { return ref ? ref->Transform().LocalScale() : glm::vec3(1.0f); },
                 [ref](glm::vec3 s) {
                     if (ui::Node* n = ref.Get()) n->Transform().SetLocalScale(s);
                 },
                 glm::vec3(NO_ADS_PULSE_SCALE), NO_ADS_PULSE_TIME)
        .SetLoops(-1, tween::LoopType::Yoyo)
        .SetUnscaled()
        .SetTarget(target);
}

// Ends the pulse but leaves the scale where it was; PulseNoAds restores it at the next start.
void UIGunShopForm::StopNoAdsPulse()
{
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (tweens != nullptr && m_NoAdsPulse) tweens->KillTarget(m_NoAdsPulse.Get());
}

void UIGunShopForm::OnNoAdsClick()
{
    // The button shows only while the product is on offer; a tap on a stale one starts nothing.
    if (!NoAdsPurchase::CanOfferNoAds()) return;
    if (DataUIPurchaseShop* shop = GetDataManager<DataUIPurchaseShop>()) shop->BuyProduct(PurchaseShopType::NoADS);
}

void UIGunShopForm::OnShowcaseDrag()
{
    if (m_CurrentTab != UnlockType::Hero) return;
    const GunModelComponent* models = GameManager::GunModel();
    if (AutoDragSpin* spin = models != nullptr ? models->ShopSpin() : nullptr) spin->DragRotate();
}

void UIGunShopForm::OnShowcaseRelease()
{
    // The same test as in OnShowcaseDrag, so a release on another tab does not start the hero's
    // automatic spin.
    if (m_CurrentTab != UnlockType::Hero) return;
    const GunModelComponent* models = GameManager::GunModel();
    if (AutoDragSpin* spin = models != nullptr ? models->ShopSpin() : nullptr) spin->ScheduleAutoSpin();
}

// Hides the current panel, opens the main menu before closing this form, then brings back the menu
// music and sends the notice. The steps after CloseForm still use this form, so closing must not
// destroy it on the spot.
void UIGunShopForm::OnCloseClick()
{
    if (const auto it = m_Tabs.find(m_CurrentTab); it != m_Tabs.end()) it->second->Hide({});
    // A local copy, because closing the form leads to OnClose, which clears m_Navigator. Without a
    // navigator no form is opened or closed here, but the music and the notice still follow.
    if (MainUIController* navigator = m_Navigator) {
        navigator->OpenForm(UIFormId::UIMainNewForm, navigator);
        navigator->CloseForm(UIFormId::UIGunShopForm);
    }
    if (fw::SoundComponent* sound = GameManager::Sound()) SoundExtension::PlayMusic(*sound, MusicId::bgm_main);
    StopNoAdsPulse();
    GunModelComponent* models = GameManager::GunModel();
    // Counts as false when there is no gun model. The event is sent for false as well as true, so
    // a notice that no longer applies can be cleared.
    const bool notice = models != nullptr && models->FindActivatableGun();
    if (fw::EventComponent* events = GameManager::Event()) {
        events->Fire(this, NoticeStateEventArgs::Create(notice, NoticeType::GunShopEnum));
    }
}

}  // namespace game
