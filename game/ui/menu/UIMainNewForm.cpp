/*
 * Builds and runs the main menu: the gun carousel, the entry buttons, the online box with its
 * countdown, and the airdrop. OnBuild creates the nodes, OnInit fetches the data managers and the
 * gun list, and OnOpen subscribes to events and refreshes the view; OnClose cancels the timers,
 * the airdrop flight and the subscriptions. A change of gun runs through SelectGun, then
 * RefreshGunList if the order may have changed, then RefreshGunCells and CenterOnSelectedGun. That
 * order matters, because the later steps read the selection and the sorted list.
 */
#include "game/ui/menu/UIMainNewForm.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/data/tables/DRGunShop.h"
#include "game/data/tables/TextId.h"
#include "game/data/tables/UIFormId.h"
#include "game/data/tables/UISoundId.h"
#include "game/events/AirdropTimeoutEventArgs.h"
#include "game/events/CoinChangedEventArgs.h"
#include "game/events/ItemUnlockEventArgs.h"
#include "game/events/NoticeStateEventArgs.h"
#include "game/events/OnlineBoxCloseEventArgs.h"
#include "game/events/OnlineBoxRewardEventArgs.h"
#include "game/events/PurchaseSuccessEventArgs.h"
#include "game/events/ShowTipEventArgs.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/SplashComponent.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/frame/ui/TimerTask.h"
#include "game/frame/ui/UIExtension.h"
#include "game/frame/widgets/LoopScrollList.h"
#include "game/frame/widgets/UICenterOnChild.h"
#include "game/level/GunModelComponent.h"
#include "game/models/DataInstrumen.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataUIAirdrop.h"
#include "game/models/DataUIOnlineBox.h"
#include "game/models/DataUIPop.h"
#include "game/models/DataUIPurchaseShop.h"
#include "game/models/DataUITask.h"
#include "game/models/GunData.h"
#include "game/models/RefitGunInfo.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/RemoteSwitches.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/MenuLayout.h"
#include "game/ui/menu/NodeVisibility.h"
#include "game/ui/menu/UIMainGunItem.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/localization/LocalizationComponent.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

namespace sn = SpriteNames;
using L = MenuLayout;

// Gives an empty string when there is no localization component, so callers can use the result
// without a check.
std::string Localized(TextId id)
{
    const fw::LocalizationComponent* texts = GameManager::Localization();
    return texts != nullptr ? LocalizationExtension::GetString(*texts, id) : std::string();
}

// A localized format filled with one value; a text without its placeholder still shows the value.
std::string FormatLocalized(TextId id, const std::string& value)
{
    std::string pattern = Localized(id);
    // A pattern "Level" with the value 7 becomes "Level {0}" and then "Level 7"; an empty pattern
    // becomes just "7".
    if (pattern.find("{0}") == std::string::npos) pattern += pattern.empty() ? "{0}" : " {0}";
    return fw::LocalizationComponent::FillPlaceholders(pattern, {value});
}

tween::TweenManager* Tweens() { return tween::TweenManager::Current(); }

void KillTweens(const void* target)
{
    if (tween::TweenManager* t = Tweens(); t != nullptr && target != nullptr) t->KillTarget(target);
}

// Tweens() is dereferenced here, so the caller has to check it first, as RefreshOnlineBox does.
// The node is held weakly and may be destroyed in mid-tween; it is also set as the target, so
// KillTweens on the node ends the scaling.
tween::Tween ScaleTo(ui::Node& node, float to, float duration)
{
    const ui::WeakRef<ui::Node> ref(&node);
    return Tweens()
        ->ToVec3([ref] { return ref ? ref->Transform().LocalScale() : glm::vec3(1.0f); },
                 [ref](glm::vec3 s) {
                     if (ui::Node* n = ref.Get()) n->Transform().SetLocalScale(s);
                 },
                 glm::vec3(to), duration)
        .SetTarget(&node);
}

// An entry button with a red dot at its corner; the dot is shown by moving.
ui::Node& AddEntry(ui::Node& parent, const char* group, const char* button, std::string_view sprite, glm::vec2 at,
                   const std::string& caption, ui::WeakRef<ui::Button>& buttonRef, ui::WeakRef<ui::Node>* dot = nullptr,
                   const char* dotName = nullptr)
{
    // The group node holds button, caption and dot together, so switching the returned node hides
    // the whole entry. The button and the dot are handed back through the reference parameters.
    ui::Node& entry = L::Add(parent, group, {170.0f, 190.0f}, at);
    ui::Button& b = L::AddButton(entry, button, sprite, {150.0f, 150.0f}, {0.0f, 20.0f});
    buttonRef = &b;
    L::AddText(entry, "Caption", caption, {200.0f, 44.0f}, {0.0f, -78.0f}, 30);
    if (dot != nullptr) {
        ui::Node& holder = L::Add(entry, "DotHolder", {44.0f, 44.0f}, {62.0f, 82.0f});
        ui::Image& image = L::AddImage(holder, dotName, sn::RedDot, {44.0f, 44.0f});
        // The dot overlaps the button's corner and must not take the taps meant for the button.
        image.SetRaycastTarget(false);
        *dot = &image.GetNode();
    }
    return entry;
}

}  // namespace

UIMainNewForm::UIMainNewForm() = default;
UIMainNewForm::~UIMainNewForm() = default;

// Creates the widgets and keeps references to those that later methods change. The level, gun name
// and box time texts start empty, since their content comes from data read on opening.
void UIMainNewForm::OnBuild(ui::Node& root)
{
    // The middle stays clear: the showcase's gun is drawn behind the form.
    m_LevelTxt = &L::AddText(root, "m_LevelTxt", "", {700.0f, 100.0f}, {0.0f, 700.0f}, 72);

    m_settingBtn = &L::AddButton(root, "m_settingBtn", sn::ButtonSettings, {120.0f, 120.0f}, {-450.0f, 830.0f});
    m_GM = &L::AddButton(root, "m_GM", sn::ButtonGray, {120.0f, 90.0f}, {-450.0f, 690.0f}, "GM", 34);

    obj_signIn = &AddEntry(root, "obj_signIn", "m_BtnSign", sn::Calendar, {-440.0f, 430.0f}, "Sign in", m_BtnSign,
                           &object_SignInTipsobj, "object_SignInTipsobj");
    obj_task = &AddEntry(root, "obj_task", "m_BtnTask", sn::Task, {-440.0f, 210.0f}, "Tasks", m_BtnTask,
                         &object_taskTipsobj, "object_taskTipsobj");
    obj_RoleShop = &AddEntry(root, "obj_RoleShop", "m_BtnGunShop", sn::BoxHero, {440.0f, 430.0f}, "Heroes",
                             m_BtnGunShop, &object_gunShopTipsobj, "object_gunShopTipsobj");
    obj_Shop = &AddEntry(root, "obj_Shop", "m_BtnShop", sn::Coin, {440.0f, 210.0f}, "Shop", m_BtnShop);

    // The button and its time plate share this parent, so one switch hides the whole box entry
    // while the plate can still be hidden alone.
    ui::Node& box = L::Add(root, "m_Transform_Box", {170.0f, 200.0f}, {440.0f, -10.0f});
    m_Transform_Box = &box;
    m_BtnOnlineBox = &L::AddButton(box, "m_BtnOnlineBox", sn::OnlineBoxes[0], {150.0f, 150.0f}, {0.0f, 20.0f});
    ui::Node& boxTime = L::AddImage(box, "obj_boxTime", sn::PanelDark, {170.0f, 50.0f}, {0.0f, -76.0f}).GetNode();
    boxTime.GetComponent<ui::Image>()->SetType(ui::Image::Type::Sliced);
    boxTime.GetComponent<ui::Image>()->SetRaycastTarget(false);
    obj_boxTime = &boxTime;
    m_TxtOnlineBox = &L::AddText(boxTime, "m_TxtOnlineBox", "", {170.0f, 50.0f}, {}, 32);

    // The airdrop flies across the top; its x comes from the airdrop model.
    m_Btn_AirBox = &L::AddButton(root, "m_Btn_AirBox", sn::Airdrop, {170.0f, 170.0f}, {0.0f, 540.0f});

    txt_GunName = &L::AddText(root, "txt_GunName", "", {700.0f, 80.0f}, {0.0f, -300.0f}, 56);
    m_BtnFire = &L::AddButton(root, "m_BtnFire", sn::ButtonYellow, {170.0f, 100.0f}, {430.0f, -300.0f}, "Test", 36);

    // The carousel: a horizontal scroll view the width of the screen.
    ui::Node& scroll = L::Add(root, "Gun_Scroll", {1080.0f, ITEM_SIZE + 20.0f}, {0.0f, -480.0f});
    scroll.AddComponent<ui::Image>().SetSpriteName(std::string(sn::White));
    scroll.GetComponent<ui::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.25f});
    scroll.AddComponent<ui::RectMask2D>();
    ui::Node& content = scroll.AddChild("Content");
    // Anchor and pivot at the top left make positions inside the content count rightwards from the
    // left edge of the viewport.
    content.Transform().SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    content.Transform().SetPivot({0.0f, 1.0f});
    content.Transform().SetSizeDelta({ITEM_SIZE, ITEM_SIZE + 20.0f});
    auto& scrollRect = scroll.AddComponent<ui::ScrollRect>();
    scrollRect.SetContent(&content);
    scrollRect.SetVertical(false);
    scrollRect.SetViewport(&scroll);
    m_GunScrollRect = &scrollRect;
    scroll.AddComponent<LoopScrollList>();
    scroll.AddComponent<UICenterOnChild>();
    Gun_Scroll = &scroll;

    // The cell the carousel copies.
    m_TemplateHolder = ui::Node::Create("GunItemTemplate");
    ui::Node& cell = m_TemplateHolder->AddChild("GunItem");
    cell.Transform().SetSizeDelta({ITEM_SIZE, ITEM_SIZE});
    cell.AddComponent<ui::Image>().SetSpriteName(std::string(sn::White));
    cell.GetComponent<ui::Image>()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});  // takes the touch, shows nothing
    ui::Button& select = cell.AddComponent<ui::Button>();
    // The visible parts hang under this node because the selection pulse scales it; the cell
    // itself keeps its size for the list and for touches.
    ui::Node& whole = L::Stretch(cell, "rect_whole");
    ui::Image& frame = L::AddImage(whole, "Frame", sn::PanelItem, {ITEM_SIZE - 12.0f, ITEM_SIZE - 12.0f});
    frame.SetType(ui::Image::Type::Sliced);
    frame.SetRaycastTarget(false);
    ui::Node& selected = L::Stretch(whole, "Selected");
    ui::Node& iconHolder = L::Stretch(whole, "IconHolder");
    ui::RawImage& icon = L::Add(iconHolder, "Icon", {190.0f, 110.0f}, {0.0f, 18.0f}).AddComponent<ui::RawImage>();
    icon.SetRaycastTarget(false);
    // Disabled until a picture is set, so a cell without a loaded texture shows no blank
    // rectangle.
    icon.SetEnabled(false);
    ui::Image& nameBg = L::AddImage(whole, "m_NameBg", sn::PanelDark, {176.0f, 46.0f}, {0.0f, -76.0f});
    nameBg.SetType(ui::Image::Type::Sliced);
    nameBg.SetRaycastTarget(false);
    ui::Text& name = L::AddText(whole, "Name", "", {176.0f, 46.0f}, {0.0f, -76.0f}, 30);
    ui::Image& lock = L::AddImage(whole, "Lock", sn::Lock, {56.0f, 56.0f}, {72.0f, 72.0f});
    lock.SetRaycastTarget(false);
    ui::Image& badge = L::AddImage(whole, "InUse", sn::Check, {56.0f, 56.0f}, {-72.0f, 72.0f});
    badge.SetRaycastTarget(false);
    // The widgets are wired on the template before it is copied; a copy then remaps these
    // references to its own nodes in OnCloned.
    auto& item = cell.AddComponent<UIMainGunItem>();
    item.SetWidgets({&name, &selected, &lock.GetNode(), &select, &iconHolder, &badge.GetNode(), &badge});
    item.SetGunWidgets(&nameBg, &whole, &icon);
    m_ItemTemplate = &cell;

    // One marker serves the whole carousel: RefreshGunCell passes it to the cells' SetState. It
    // starts inactive because no gun is selected yet.
    ui::Image& marker = L::AddImage(root, "img_select", sn::PanelItemSelected, {ITEM_SIZE, ITEM_SIZE});
    marker.SetType(ui::Image::Type::Sliced);
    marker.SetRaycastTarget(false);
    marker.GetNode().SetActive(false);
    img_select = &marker.GetNode();

    // The battle and refit entries along the bottom, clear of the banner's strip.
    ui::Node& start = L::Add(root, "obj_StartGame", {500.0f, 180.0f}, {-230.0f, -700.0f});
    obj_StartGame = &start;
    m_BtnStartGame =
        &L::AddButton(start, "m_BtnStartGame", sn::ButtonGreen, {480.0f, 170.0f}, {}, Localized(TextId::MainPlay), 64);
    // obj_Refit sits in a row node of its own, so the x that RefreshStartButton gives it counts
    // from this row and not from the form's root.
    ui::Node& refitRow = L::Add(root, "RefitRow", {320.0f, 170.0f}, {230.0f, -700.0f});
    ui::Node& refit = L::Add(refitRow, "obj_Refit", {320.0f, 170.0f});
    obj_Refit = &refit;
    btn_Refit = &L::AddButton(refit, "btn_Refit", sn::ButtonBlue, {300.0f, 150.0f}, {}, "Refit", 52);
}

// Does the work that is needed once per form and not once per opening. The managers fetched here
// are kept as plain pointers and may be null, so later methods test them before use.
void UIMainNewForm::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    m_DataUnlock = GetDataManager<DataUnlock>();
    m_DataAirdrop = GetDataManager<DataUIAirdrop>();
    m_DataOnlineBox = GetDataManager<DataUIOnlineBox>();
    m_DataInstrumen = GetDataManager<DataInstrumen>();
    UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UITipForm);
    if (ui::Node* scroll = Gun_Scroll.Get()) {
        m_LoopList = &scroll->GetOrAddComponent<LoopScrollList>();
        m_CenterOnChild = &scroll->GetOrAddComponent<UICenterOnChild>();
        if (const ui::Node* cell = m_ItemTemplate.Get()) {
            m_ItemWidth = cell->Transform().Size().x;
            // Cells that fit across the scroll view, as a fraction: a width of 1080 and cells 240
            // wide give 4.5. The guard avoids dividing by zero when the template has no width.
            if (m_ItemWidth > 0.0f) m_VisibleCount = scroll->Transform().Size().x / m_ItemWidth;
        }
    }
    // The buttons are bound here, before OnOpen has set m_Navigator, so the handlers look the
    // navigator up at the moment of the tap.
    BindButtons();
    BuildGunList();
    if (ui::Button* gm = m_GM.Get()) {
        const fw::BaseComponent* base = GameManager::Base();
        // Without a base component the GM button is hidden, the same as when GM is closed.
        gm->GetNode().SetActive(base != nullptr && base->IsOpenGM());
    }
}

void UIMainNewForm::BindButtons()
{
    const auto bind = [](const ui::WeakRef<ui::Button>& button, UIExtension::Action action, UISoundId sound) {
        if (ui::Button* b = button.Get()) UIExtension::AddClickListener(*b, std::move(action), sound);
    };
    if (ui::Button* b = m_BtnStartGame.Get()) UIExtension::AddClickListenerSilent(*b, [this] { OnClickStart(); });
    bind(
        btn_Refit, [this] { OnClickRefit(); }, UISoundId::start);
    bind(
        m_BtnFire, [this] { OnClickFire(); }, UISoundId::ui_button);
    bind(
        m_BtnGunShop, [this] { OnClickGunShop(); }, UISoundId::ui_button);
    bind(
        m_BtnShop,
        [this] {
            if (MainUIController* nav = m_Navigator) nav->OpenCoinShop(COIN_SHOP_PLACE);
        },
        UISoundId::ui_button);
    bind(
        m_BtnSign, [] { UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UISignInForm); }, UISoundId::ui_button);
    bind(
        m_BtnTask, [] { UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UITaskForm); }, UISoundId::ui_button);
    bind(
        m_BtnOnlineBox, [this] { OnClickOnlineBox(); }, UISoundId::ui_button);
    bind(
        m_Btn_AirBox, [this] { OnClickAirdrop(); }, UISoundId::ui_button);
    bind(
        m_settingBtn, [] { UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UISettingForm); },
        UISoundId::ui_button);
    bind(
        m_GM, [] { UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIGMForm); }, UISoundId::ui_button);
}

void UIMainNewForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    // A level's loading closes every form, the tip form too, and this form is initialised only
    // once: without this no tip would show after the first level.
    if (!UIExtension::HasUIForm(GameManager::UI(), UIFormId::UITipForm))
        UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UITipForm);
    // Paired with Unsubscribe in OnClose. The handlers capture this form, so they must not outlive
    // the opening, and a second Subscribe without the matching close would run them twice.
    Subscribe();
    m_Dots = {{NoticeType::DailyMissionEnum, object_taskTipsobj},
              {NoticeType::SignInEnum, object_SignInTipsobj},
              {NoticeType::GunShopEnum, object_gunShopTipsobj}};
    // The form is reused between openings, so a dot may still show its state from the last time;
    // the loop brings the dots to a known hidden state before notices arrive.
    for (const auto& [kind, node] : m_Dots) {
        // Hidden whatever they showed: SetNotice moves only on a change.
        NodeVisibility::ShowByMoving(node.Get(), true);
        SetNotice(kind, false);
    }
    // May yield no navigator, which is why the uses below and in the click handlers test it.
    m_Navigator = MainUIController::FromUserData(userData);
    if (MainUIController* nav = m_Navigator) nav->HideSplash();
    if (SplashComponent* splash = GameManager::Splash()) splash->FinishLoading(0.0f);
    RefreshOnOpen();
    ShowEquippedGun();
    RefreshLevelLabel();
    if (MainUIController* nav = m_Navigator) nav->OpenForm(UIFormId::UITopCoinForm, m_Navigator);
    if (ui::ScrollRect* scroll = m_GunScrollRect.Get())
        scroll->SetHorizontal(m_VisibleCount < static_cast<float>(m_GunList.size()));
    RefreshStartButton();
    AnalyticsEvents::Instance().OpenMainForm();
}

// Takes down what an opening set up. The timers, the airdrop tween and the subscriptions have to
// go here because several of their callbacks capture this form and would otherwise run on a closed
// menu.
void UIMainNewForm::OnClose(bool isShutdown, const std::any& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    // The navigator has to be told before the pointer to it is dropped on the next line.
    if (MainUIController* nav = m_Navigator) nav->ForgetForm(UIFormId::UIMainNewForm);
    m_Navigator = nullptr;
    CancelCountdown();
    for (const auto& timer : std::exchange(m_OpenTimers, {})) GameUtility::CancelTimer(timer);
    // The flight's completion callback calls HideAirdrop on this form, so the tween is ended
    // together with the opening.
    m_AirdropTween.Kill();
    m_AirdropTween = {};
    // Otherwise OnUpdate would go on looking for the end of a reward that belongs to the previous
    // opening.
    m_BoxRewardShowing = false;
    Unsubscribe();
}

void UIMainNewForm::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    // The end of the reward form is found by polling, and only while a reward is marked as
    // showing.
    if (m_BoxRewardShowing) FollowBoxListAfterReward();
}

// Null when no cell is bound to the gun at present, or when the bound cell has been destroyed.
// Cells are reused, so a caller should not keep the result across a refill of the list.
UIMainGunItem* UIMainNewForm::CellOf(int gunId) const
{
    const auto it = m_Cells.find(gunId);
    return it != m_Cells.end() ? it->second.Get() : nullptr;
}

// CancelCountdown resets the handle, so a cancelled countdown reads as not running, just like one
// that was never started.
bool UIMainNewForm::IsCountdownRunning() const
{
    return m_CountdownTimer != nullptr && !m_CountdownTimer->IsFinished();
}

void UIMainNewForm::Subscribe()
{
    fw::EventComponent* events = GameManager::Event();
    if (events == nullptr) return;
    m_Subscriptions.push_back(
        events->Subscribe<OnlineBoxCloseEventArgs>([this](const void*, const auto&) { RefreshOnlineBox(); }));
    m_Subscriptions.push_back(
        events->Subscribe<OnlineBoxRewardEventArgs>([this](const void*, const auto&) { OnOnlineBoxReward(); }));
    m_Subscriptions.push_back(events->Subscribe<ItemUnlockEventArgs>([this](const void*, const ItemUnlockEventArgs& e) {
        // The event covers other item kinds as well; an id is looked up in the gun catalogue only
        // when the kind is Gun.
        if (e.Kind() == UnlockType::Gun) OnItemUnlock(e.ItemId(), e.Unlocked());
    }));
    // Whatever changed the coins, the bound cells are repainted from current data; the order of
    // the guns is left alone.
    m_Subscriptions.push_back(
        events->Subscribe<CoinChangedEventArgs>([this](const void*, const auto&) { RefreshGunCells(); }));
    m_Subscriptions.push_back(events->Subscribe<NoticeStateEventArgs>(
        [this](const void*, const NoticeStateEventArgs& e) { SetNotice(e.Kind(), e.Show()); }));
    m_Subscriptions.push_back(
        events->Subscribe<AirdropTimeoutEventArgs>([this](const void*, const auto&) { RefreshAirdrop(); }));
    m_Subscriptions.push_back(events->Subscribe<PurchaseSuccessEventArgs>(
        [this](const void*, const PurchaseSuccessEventArgs& e) { OnPurchaseSuccess(e.Product()); }));
}

void UIMainNewForm::Unsubscribe()
{
    fw::EventComponent* events = GameManager::Event();
    // The list is emptied before the ids are released, and also when the event component is
    // already gone, so a later call cannot release the same id twice.
    for (const fw::SubscriptionId& id : std::exchange(m_Subscriptions, {})) {
        if (events != nullptr) events->Unsubscribe(id);
    }
}

// --- open

void UIMainNewForm::RefreshOnOpen()
{
    if (TimerComponent* timers = GameManager::Timer()) {
        // The handles are collected for OnClose, so a menu closed before the delay ends raises no
        // pop-up. The callbacks capture nothing and look their manager up when they fire.
        m_OpenTimers.push_back(timers->AddTimer(POP_DELAY, [] {
            if (DataUIPop* pops = GetDataManager<DataUIPop>()) pops->DoPopViewPop();
        }));
        if (RemoteSwitches::Instance().IsTaskLevelReached()) {
            m_OpenTimers.push_back(timers->AddTimer(TASK_TIPS_DELAY, [] {
                if (DataUITask* tasks = GetDataManager<DataUITask>()) tasks->FnishShowAssignmentTips();
            }));
        }
    }
    RefreshEntries();
    // Reset before the box is examined: a running or ready box sets the state to 1, and an empty
    // box list leaves it at 0.
    m_BoxAnimatorState = 0;
    if (m_DataOnlineBox == nullptr || m_DataOnlineBox->LineBoxInfoList().empty()) {
        NodeVisibility::SetActive(m_Transform_Box.Get(), false);
    } else {
        RefreshOnlineBox();
    }
    RefreshAirdrop();
}

// The task and hero entries depend on how far the player has got, so they are evaluated again at
// each opening.
void UIMainNewForm::RefreshEntries()
{
    const RemoteSwitches& switches = RemoteSwitches::Instance();
    NodeVisibility::SetActive(obj_task.Get(), switches.IsTaskLevelReached());
    NodeVisibility::SetActive(obj_signIn.Get(), true);
    NodeVisibility::SetActive(obj_RoleShop.Get(), switches.IsGunShowLevelReached());
    NodeVisibility::SetActive(obj_Shop.Get(), false);
}

void UIMainNewForm::ShowEquippedGun()
{
    if (m_DataInstrumen == nullptr) return;
    const int gunId = m_DataInstrumen->EquippedGunId();
    // A stored gun the catalogue lacks reads as the catalogue's first gun.
    PlayerDataCenter* store = GetPlayerData();
    // The mismatch is warned about once per form, since it would otherwise repeat at each opening
    // while the stored id stays the same.
    if (store != nullptr && !m_LoggedMissingEquipped) {
        const int stored = store->GetEquippedGun();
        if (stored != gunId) {
            m_LoggedMissingEquipped = true;
            GameLog::LogWarning("UIMainNewForm: the equipped gun {} is not in the catalogue; gun {} is shown", stored,
                                gunId);
        }
    }
    // The selection is set first: RefreshGunList starts the list at the selected gun, and the
    // cells are painted against m_SelectedGunId.
    SelectGun(gunId);
    m_DataInstrumen->SetRefitGun(gunId);
    if (GunModelComponent* gunModel = GameManager::GunModel()) gunModel->ShowMainMenuGunReset(gunId, nullptr);
    RefreshGunList();
    RefreshGunCells();
    CenterOnSelectedGun();
}

void UIMainNewForm::RefreshLevelLabel()
{
    const DataLevel* level = GetDataManager<DataLevel>();
    // Without level data the label falls back to level 1.
    const int id = level != nullptr ? level->GetCurLevelID() : 1;
    if (ui::Text* label = m_LevelTxt.Get()) label->SetText(FormatLocalized(TextId::LEVEL, std::to_string(id)));
}

// The switch decides both lines together: with the battle button hidden, the refit button moves to
// its lone position, and otherwise it returns to its place beside the battle button.
void UIMainNewForm::RefreshStartButton()
{
    const bool battleOff = RemoteSwitches::Instance().IsMenuSwitchOn();
    NodeVisibility::SetActive(obj_StartGame.Get(), !battleOff);
    NodeVisibility::SetLocalX(obj_Refit.Get(), battleOff ? REFIT_X_ALONE : REFIT_X_WITH_START);
}

// --- carousel

bool UIMainNewForm::CompareGuns(const GunData& a, const GunData& b)
{
    // Unlocked guns come first, then the lower Sort value; a gun without a shop row counts as 0.
    // An unlocked gun with Sort 9 therefore stands before a locked one with Sort 1.
    const bool ua = a.GetRefitGunInfo().IsGunUnlocked();
    const bool ub = b.GetRefitGunInfo().IsGunUnlocked();
    if (ua != ub) return ua;
    const int sa = a.GunShopRow() != nullptr ? a.GunShopRow()->Sort() : 0;
    const int sb = b.GunShopRow() != nullptr ? b.GunShopRow()->Sort() : 0;
    // The strict comparison makes guns with equal Sort compare false both ways, which
    // std::stable_sort requires; such guns keep their previous order.
    return sa < sb;
}

// Fills the list and the id map with the same GunData pointers, which this form does not delete.
// Sorting later moves entries in the list only, so lookups by id go through the map. If an id
// occurred twice, the map would keep the later gun.
void UIMainNewForm::BuildGunList()
{
    m_GunList.clear();
    m_GunMap.clear();
    if (m_DataInstrumen == nullptr) return;
    m_GunList = m_DataInstrumen->GetAllGunData();
    for (GunData* gun : m_GunList) m_GunMap[gun->GetGunId()] = gun;
}

// Searches by pointer because the index of a gun changes with sorting. It returns 0 both for the
// first gun and when the selection is not in the list, so the result alone does not prove that a
// gun is selected.
int UIMainNewForm::IndexOfSelected() const
{
    const auto it = std::find(m_GunList.begin(), m_GunList.end(), m_SelectedGun);
    return it != m_GunList.end() ? static_cast<int>(it - m_GunList.begin()) : 0;
}

// Sorts again and refills the carousel. It is needed after an unlock: with A unlocked and B and C
// locked, at Sort 1, 2 and 3, unlocking C turns A, B, C into A, C, B, and the index of C goes from
// 2 to 1.
void UIMainNewForm::RefreshGunList()
{
    std::stable_sort(m_GunList.begin(), m_GunList.end(),
                     [](const GunData* a, const GunData* b) { return CompareGuns(*a, *b); });
    const int count = static_cast<int>(m_GunList.size());
    ui::Node* cell = m_ItemTemplate.Get();
    if (m_LoopList != nullptr && cell != nullptr) {
        // The old bindings go before Init, whose fill callback records the new ones; clearing
        // afterwards could drop cells that had just been bound.
        m_Cells.clear();
        m_LoopList->Init(
            count, *cell, [this](ui::Node& item, int index) { FillGunCell(item, index); }, LIST_SPACING,
            IndexOfSelected(), 0.0f);
    }
    // One page per gun, each as wide as a cell, so a page index is the same as an index into the
    // sorted list.
    if (m_CenterOnChild != nullptr && count > 0) m_CenterOnChild->SetupPages(m_ItemWidth, count, PAGE_SHIFT);
}

// Binds a list cell to the gun at an index. The cell may have shown another gun before, so its old
// binding and picture are removed before the new ones are set.
void UIMainNewForm::FillGunCell(ui::Node& cellNode, int index)
{
    // The list also fills indexes past its end; those cells stay unbound.
    if (index < 0 || index >= static_cast<int>(m_GunList.size())) return;
    auto* cell = cellNode.GetComponent<UIMainGunItem>();
    if (cell == nullptr) return;
    // A cell must appear in m_Cells once only. If a cell moves from gun 3 to gun 8 and entry 3
    // stayed, RefreshGunCells would paint that cell for both guns, and the last one painted would
    // win.
    for (auto it = m_Cells.begin(); it != m_Cells.end(); ++it) {
        if (it->second.Get() == cell) {
            m_Cells.erase(it);
            break;
        }
    }
    const GunData& gun = *m_GunList[static_cast<std::size_t>(index)];
    const int gunId = gun.GetGunId();
    m_Cells[gunId] = cell;
    cell->SetGun(gunId, gun.GetGunName());
    // Hides the previous gun's picture while the new texture is loading.
    cell->SetIcon(nullptr);
    if (GunModelComponent* gunModel = GameManager::GunModel()) {
        // The cell may be destroyed before the texture arrives, so the callback holds it weakly,
        // and it does not capture the form at all.
        const ui::WeakRef<UIMainGunItem> ref(cell);
        gunModel->LoadGunTexture(gunId, [ref, gunId] {
            // The picture goes on the cell only while the cell still shows that gun.
            UIMainGunItem* target = ref.Get();
            const GunModelComponent* models = GameManager::GunModel();
            if (target == nullptr || models == nullptr || target->Id() != gunId) return;
            target->SetIcon(models->GetGunTexture(gunId));
        });
    }
    // Repaints the bound cells, including the one just added to m_Cells, so the new cell gets its
    // selected, equipped and locked state.
    RefreshGunCells();
}

void UIMainNewForm::RefreshGunCells()
{
    for (const auto& [gunId, ref] : m_Cells) {
        if (UIMainGunItem* cell = ref.Get()) RefreshGunCell(*cell, gunId);
    }
}

void UIMainNewForm::RefreshGunCell(UIMainGunItem& cell, int gunId)
{
    // Without gun data the equipped id is -1, so a gun with a non-negative id is not marked as in
    // use.
    const int equipped = m_DataInstrumen != nullptr ? m_DataInstrumen->EquippedGunId() : -1;
    // Missing unlock data counts as locked, so a gun is not shown as owned without a record of it.
    const bool locked = m_DataUnlock == nullptr || !m_DataUnlock->IsGunUnlocked(gunId);
    cell.SetState(gunId == m_SelectedGunId, gunId == equipped, locked, img_select.Get());
}

// Changes only the selection and the name text. Painting, centring and storing the equipped gun
// are left to the caller. For an id outside the catalogue the id is still kept, while
// m_SelectedGun becomes null and the name empty.
void UIMainNewForm::SelectGun(int gunId)
{
    m_SelectedGunId = gunId;
    const auto it = m_GunMap.find(gunId);
    m_SelectedGun = it != m_GunMap.end() ? it->second : nullptr;
    if (ui::Text* name = txt_GunName.Get()) name->SetText(m_SelectedGun != nullptr ? m_SelectedGun->GetGunName() : "");
}

void UIMainNewForm::CenterOnSelectedGun()
{
    // The index is taken at the time of the call, so this has to run after the list has been
    // sorted. An empty list is skipped because IndexOfSelected would still answer 0.
    if (m_CenterOnChild != nullptr && !m_GunList.empty()) m_CenterOnChild->SetPageIndex(IndexOfSelected());
}

void UIMainNewForm::OnItemUnlock(int id, bool unlocked)
{
    // A fresh unlock first moves the gun to its new place in the carousel. Both cases then go on
    // to OnGunItemClicked, so an unlocked gun is also equipped, while a locked one leads to the
    // form that matches its state.
    if (unlocked) {
        if (!m_GunMap.contains(id)) {
            GameLog::LogError("UIMainNewForm: an unlocked gun {} is not in the catalogue", id);
            // Returning here keeps OnGunItemClicked from logging a second error for the same id.
            return;
        }
        // Selected before the refill, because RefreshGunList passes the selected gun's index to
        // the list as its start.
        SelectGun(id);
        RefreshGunList();
        RefreshGunCells();
        CenterOnSelectedGun();
    }
    OnGunItemClicked(id);
}

void UIMainNewForm::OnGunItemClicked(int id)
{
    const auto it = m_GunMap.find(id);
    if (it == m_GunMap.end()) {
        GameLog::LogError("UIMainNewForm: no gun in the catalogue has the id {}", id);
        return;
    }
    MainUIController* nav = m_Navigator;
    // The gun's ownership state decides what a tap does: equip it, open the buy form, or open the
    // level hint. In the last two cases the selection stays as it was.
    switch (it->second->GetRefitGunInfo().GetGunState()) {
    case OwnershipState::UnlockNotEquip:
        SelectGun(id);
        if (GunModelComponent* gunModel = GameManager::GunModel()) gunModel->ShowMainMenuGun(id, nullptr);
        // Stored before the cells are repainted, since RefreshGunCell asks for the equipped id and
        // would otherwise still mark the old gun.
        if (PlayerDataCenter* store = GetPlayerData()) store->SetEquippedGun(id);
        RefreshGunCells();
        CenterOnSelectedGun();
        break;
    case OwnershipState::ActiveNotUnlock:
        // The arguments are positional: the gun id first, then the navigator. The level hint and
        // refit forms get the same order.
        if (nav != nullptr) nav->OpenForm(UIFormId::UINewBuyGunForm, std::vector<std::any>{id, m_Navigator});
        break;
    case OwnershipState::NoGet:
        if (nav != nullptr) nav->OpenForm(UIFormId::UIPassLevelTipForm, std::vector<std::any>{id, m_Navigator});
        break;
    // Other states leave the menu unchanged; neither the selection nor the stored gun is touched.
    default: break;
    }
}

// --- buttons

void UIMainNewForm::OnClickStart()
{
    if (MainUIController* nav = m_Navigator) nav->StartBattle(BATTLE_PLACE);
    // Runs whether or not there is a navigator. The pointer is still valid if the form has closed
    // by now, since OnClose does not clear it.
    if (m_DataOnlineBox != nullptr) m_DataOnlineBox->EnterBattleSaveBoxTime();
}

void UIMainNewForm::OnClickRefit()
{
    // Copied once, so the refit form and the gun view are given the same gun.
    const int gunId = m_SelectedGunId;
    if (MainUIController* nav = m_Navigator)
        nav->OpenForm(UIFormId::UIRefitGunForm, std::vector<std::any>{gunId, m_Navigator});
    if (GunModelComponent* gunModel = GameManager::GunModel()) gunModel->ShowRefitGunView(gunId, nullptr);
    // Closing comes last because OnClose clears m_Navigator, which opening the refit form needs.
    Close();
}

void UIMainNewForm::OnClickFire()
{
    if (GunModelComponent* gunModel = GameManager::GunModel()) gunModel->ShowFireRangeGun(m_SelectedGunId, nullptr);
    if (MainUIController* nav = m_Navigator)
        nav->OpenForm(UIFormId::UIFireForm, std::vector<std::any>{m_Navigator, m_SelectedGun});
}

void UIMainNewForm::OnClickGunShop()
{
    SplashComponent* splash = GameManager::Splash();
    // The layer goes up before the shop is opened, so it covers the change of form. When the shop
    // does open, this method leaves the layer up.
    if (splash != nullptr) splash->ShowLoading();
    MainUIController* nav = m_Navigator;
    if (nav == nullptr) return;
    nav->OpenForm(UIFormId::UIGunShopForm, m_Navigator);
    // A shop that did not open would leave the loading layer over the menu for good.
    if (!nav->IsFormOpen(UIFormId::UIGunShopForm) && splash != nullptr) splash->FinishLoading(0.0f);
}

// --- online box

void UIMainNewForm::CancelCountdown()
{
    GameUtility::CancelTimer(m_CountdownTimer);
    // Dropping the handle as well makes a repeated cancel harmless for the next countdown and lets
    // IsCountdownRunning answer false.
    m_CountdownTimer.reset();
}

// Brings the box entry to one of three states from the model's list: hidden when no box is left,
// ready when the front box has no time left, or counting down. It runs on opening, when the online
// box closes, and after a reward if boxes remain.
void UIMainNewForm::RefreshOnlineBox()
{
    if (m_DataOnlineBox == nullptr) return;
    m_DataOnlineBox->ReturnMainRefreshBoxTime();
    NodeVisibility::SetActive(obj_boxTime.Get(), false);
    NodeVisibility::SetActive(m_Transform_Box.Get(), true);
    // The tween manager is checked before the scale is set to 0; without it nothing would scale
    // the button up again and it would stay invisible.
    if (ui::Button* button = m_BtnOnlineBox.Get(); button != nullptr && Tweens() != nullptr) {
        ui::Node& node = button->GetNode();
        KillTweens(&node);
        node.Transform().SetLocalScale(0.0f);
        const ui::WeakRef<ui::Node> ref(&node);
        // The button grows from 0 to BOX_POP_SCALE and then settles at 1. The second step checks
        // the node and the tween manager again, as either may be gone by the time the first step
        // ends.
        ScaleTo(node, BOX_POP_SCALE, BOX_POP_TIME).OnComplete([ref] {
            if (ui::Node* n = ref.Get(); n != nullptr && Tweens() != nullptr) ScaleTo(*n, 1.0f, BOX_POP_TIME);
        });
    }
    m_BoxReady = false;
    // The model is brought up to date before the list is read; the decisions below look only at
    // the front box.
    m_DataOnlineBox->UpdateOnlineBoxTime();
    const auto& boxes = m_DataOnlineBox->LineBoxInfoList();
    if (boxes.empty()) {
        // Nothing waits: no entry to tap.
        NodeVisibility::SetActive(m_Transform_Box.Get(), false);
        return;
    }
    if (boxes.front().RemainSeconds <= 0) {
        MarkOnlineBoxReady();
        return;
    }
    m_BoxAnimatorState = 1;
    NodeVisibility::SetActive(obj_boxTime.Get(), true);
    if (ui::Text* text = m_TxtOnlineBox.Get()) text->SetText(GameUtility::FormatMinSec(boxes.front().RemainSeconds));
    // A refresh may come while a countdown is running. Without the cancel, the older timer would
    // go on ticking with no handle left to stop it.
    CancelCountdown();
    if (TimerComponent* timers = GameManager::Timer())
        m_CountdownTimer = timers->AddTimer(
            1.0f, [this] { UpdateTime(); }, nullptr, true);
}

// Runs once a second while a box is counting. It only shows the time that the model holds and does
// not count down itself. At 5 seconds left it updates the text and waits for the next tick; at 0
// it marks the box ready and stops the timer.
void UIMainNewForm::UpdateTime()
{
    if (m_DataOnlineBox != nullptr && !m_DataOnlineBox->LineBoxInfoList().empty()) {
        const int left = m_DataOnlineBox->LineBoxInfoList().front().RemainSeconds;
        if (ui::Text* text = m_TxtOnlineBox.Get()) text->SetText(GameUtility::FormatMinSec(left));
        if (left > 0) return;
        MarkOnlineBoxReady();
    }
    // Reached when the front box is ready, and also when the list has become empty or there is no
    // model; in each case there is nothing left to count.
    CancelCountdown();
}

// m_BoxReady decides what the next tap does: it leads to the reward form when set and to the box
// form otherwise.
void UIMainNewForm::MarkOnlineBoxReady()
{
    m_BoxReady = true;
    NodeVisibility::SetActive(obj_boxTime.Get(), false);
    m_BoxAnimatorState = 1;
}

void UIMainNewForm::OnClickOnlineBox()
{
    // A ready box disappears as it is claimed, and FollowBoxListAfterReward brings the entry back
    // if another box waits. A box still counting stays visible behind the form it opens.
    NodeVisibility::SetActive(m_Transform_Box.Get(), !m_BoxReady);
    if (m_BoxReady) {
        m_BoxRewardShowing = true;
        UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIGetBoxRewardForm, std::vector<std::any>{false, 0});
    } else {
        UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIOnlineBoxForm, std::any(1));
    }
}

// Handles a reward reported by an event, not by a tap on this menu. The entry stays hidden until
// OnUpdate finds the reward form gone.
void UIMainNewForm::OnOnlineBoxReward()
{
    CancelCountdown();
    NodeVisibility::SetActive(m_Transform_Box.Get(), false);
    m_BoxReady = false;
    m_BoxRewardShowing = true;
}

void UIMainNewForm::FollowBoxListAfterReward()
{
    if (UIExtension::HasUIForm(GameManager::UI(), UIFormId::UIGetBoxRewardForm)) return;
    // Cleared before the refresh, so the follow-up runs once per reward and not on each frame.
    m_BoxRewardShowing = false;
    if (m_DataOnlineBox != nullptr && !m_DataOnlineBox->LineBoxInfoList().empty()) {
        RefreshOnlineBox();
        return;
    }
    CancelCountdown();
    m_BoxReady = false;
    NodeVisibility::SetActive(m_Transform_Box.Get(), false);
}

// --- airdrop

void UIMainNewForm::RefreshAirdrop()
{
    if (m_DataAirdrop == nullptr || !m_DataAirdrop->IsShowAirDrop()) {
        HideAirdrop();
        // With no airdrop to show, the model's timer is started, and its timeout event leads back
        // to this method.
        if (m_DataAirdrop != nullptr) m_DataAirdrop->StartTimerUAV();
        return;
    }
    ui::Button* button = m_Btn_AirBox.Get();
    if (button == nullptr) return;
    KillTweens(&button->GetNode());
    // The flight is a plain value tween without a target, so killing by node does not reach it; it
    // has to be ended through its handle.
    m_AirdropTween.Kill();
    if (tween::TweenManager* tweens = Tweens()) {
        const ui::WeakRef<ui::Node> ref(&button->GetNode());
        DataUIAirdrop* airdrop = m_DataAirdrop;
        // The value runs from 0 to 0 because the tween serves only as a clock for AirAnimTime. On
        // its updates the button takes the x that the model reports, and at the end the airdrop is
        // hidden.
        m_AirdropTween =
            tweens
                ->Value(0.0f, 0.0f, airdrop->AirAnimTime(),
                        [ref, airdrop](float) { NodeVisibility::SetLocalX(ref.Get(), airdrop->AirDropPos()); })
                .OnComplete([this] { HideAirdrop(); });
    }
    // The button is shown even without a tween manager; it then stays at its place, without the
    // automatic hiding at the end of the flight.
    NodeVisibility::SetActive(&button->GetNode(), true);
}

// Used before a tap opens the airdrop form, when nothing is due, and as the flight's own
// completion. Clearing the handle keeps later kills from acting on a finished tween.
void UIMainNewForm::HideAirdrop()
{
    if (ui::Button* button = m_Btn_AirBox.Get()) {
        KillTweens(&button->GetNode());
        NodeVisibility::SetActive(&button->GetNode(), false);
    }
    m_AirdropTween.Kill();
    m_AirdropTween = {};
}

void UIMainNewForm::OnClickAirdrop()
{
    // Hidden first, so the same airdrop cannot be tapped again; the model's timer is then
    // cancelled because the drop has been taken up.
    HideAirdrop();
    UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIAirDropForm);
    if (m_DataAirdrop != nullptr) m_DataAirdrop->CancelTimerUAV();
}

// --- dots and tips

void UIMainNewForm::SetNotice(NoticeType kind, bool show)
{
    const auto it = m_Dots.find(kind);
    // Notices of kinds that have no dot on this menu are ignored.
    if (it == m_Dots.end()) return;
    ui::Node* dot = it->second.Get();
    if (dot == nullptr || NodeVisibility::IsShownByMoving(dot) == show) return;
    NodeVisibility::ShowByMoving(dot, show);
}

void UIMainNewForm::OnPurchaseSuccess(PurchaseShopType product)
{
    // A purchase can unlock guns and so change their order, so the list is sorted and refilled
    // before the selected gun is centred at its new index.
    RefreshGunList();
    RefreshGunCells();
    CenterOnSelectedGun();
    const DataUIPurchaseShop* shop = GetDataManager<DataUIPurchaseShop>();
    std::string text;
    switch (product) {
    case PurchaseShopType::SmallCoinGift:
    case PurchaseShopType::MiddleCoinGift:
    case PurchaseShopType::BigCoinGift:
        text =
            FormatLocalized(TextId::SuccessBuyCoin, std::to_string(shop != nullptr ? shop->GetCoinCount(product) : 0));
        break;
    case PurchaseShopType::UnlockAllGun: text = Localized(TextId::SuccessUnlockAllGun); break;
    case PurchaseShopType::UnlockAllSkin: text = Localized(TextId::SuccessUnlockAllHeroSkin); break;
    case PurchaseShopType::BuyEverything: text = Localized(TextId::SuccessBuyEverything); break;
    default: text = std::string(PURCHASE_TIP_DEFAULT); break;
    }
    // The text is sent as an event and not drawn here, which is why OnOpen makes sure that the tip
    // form is open.
    if (fw::EventComponent* events = GameManager::Event())
        events->Fire(this, ShowTipEventArgs::Create(std::move(text), TIP_TIME, TIP_Y));
}

}  // namespace game
