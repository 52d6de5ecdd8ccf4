/*
 * Runs the screen where the player looks over the owned guns, switches between them and tries
 * components on one slot at a time. OnBuild creates the nodes and cell templates, and OnOpen reads
 * the gun and the navigator and fills the tabs. Taps on the gun model and on the recommend button
 * go out as Part events, which OnItemUnlock turns into a chosen tab. The refresh methods redraw
 * from m_CurrentTab, m_SelectedComponentId and the gun's preview parts. Model callbacks that touch
 * the form are guarded by m_OpenToken, which lives from OnOpen to OnClose.
 */
#include "game/ui/menu/UIRefitGunForm.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/CoinChangedEventArgs.h"
#include "game/events/ItemUnlockEventArgs.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/UIExtension.h"
#include "game/frame/widgets/EmptyImage.h"
#include "game/frame/widgets/LoopScrollList.h"
#include "game/frame/widgets/PointerEventHandler.h"
#include "game/frame/widgets/UIChildInterpose.h"
#include "game/models/GunBuildInfo.h"
#include "game/level/GunComponentEntity.h"
#include "game/level/GunModelComponent.h"
#include "game/models/ComponentInfo.h"
#include "game/models/DataInstrumen.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/GunData.h"
#include "game/models/GunPartInfo.h"
#include "game/models/RefitGunInfo.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/RemoteSwitches.h"
#include "game/ui/menu/AttrPanelLayout.h"
#include "game/ui/menu/GunPartKindName.h"
#include "game/ui/menu/GunStateBtn.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/ShopLayout.h"
#include "game/ui/menu/MenuSprites.h"
#include "game/ui/menu/NodeVisibility.h"
#include "game/ui/menu/UIGunInfoShow.h"
#include "game/ui/menu/UIRefitComItem.h"
#include "game/ui/menu/UIRefitPartItem.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

namespace sn = SpriteNames;
using L = ShopLayout;

// The cell heights also set the heights of the two lists in OnBuild, so changing one here resizes
// the template and its list together.
constexpr glm::vec2 kTabCell{160.0f, 170.0f};
constexpr glm::vec2 kComCell{190.0f, 220.0f};
// The lower edge of the coin bar the menus keep at the top left, from the top of the screen.
constexpr float kCoinBarBottom = 420.0f;
constexpr AttrPanelLayout::Size kAttrPanel{460.0f, 150.0f, 66.0f, 36, 26, 24};

// The result can be null, so callers test it and go on without the showcase.
GunModelComponent* Models() { return GameManager::GunModel(); }

// Gives an empty string when there is no localization component, so labels stay blank instead of
// failing.
std::string LocalText(TextId id)
{
    const fw::LocalizationComponent* localization = GameManager::Localization();
    return localization != nullptr ? LocalizationExtension::GetString(*localization, id) : std::string();
}

void PlaySound(UISoundId id)
{
    if (fw::SoundComponent* sound = GameManager::Sound()) SoundExtension::PlayUISound(*sound, id);
}

// One component or part tab picture under a holder that lifts while selected.
ui::Node& AddCellFrame(ui::Node& cell, UIShopItem::Widgets& widgets, glm::vec2 size)
{
    ui::Button& button = cell.AddComponent<ui::Button>();
    cell.AddComponent<EmptyImage>();
    widgets.SelectButton = &button;
    ui::Node& selected = L::AddStretched(cell, "SelectedFrame");
    L::AddImage(selected, sn::PanelItemSelected).SetType(ui::Image::Type::Sliced);
    selected.SetActive(false);
    widgets.SelectedFrame = &selected;
    // What the caller puts under the returned holder moves with it. Names and marks are added to
    // the cell itself and so stay in place.
    ui::Node& icon = L::Add(cell, "IconHolder", L::CENTRE, size);
    widgets.IconHolder = &icon;
    return icon;
}

}  // namespace

UIRefitGunForm::UIRefitGunForm() = default;

// Covers a form destroyed while its marker tween still runs, since that tween loops without end.
UIRefitGunForm::~UIRefitGunForm() { StopMarkerFlicker(); }

// ---------------------------------------------------------------------------------------------
// Layout

void UIRefitGunForm::OnBuild(ui::Node& root)
{
    SetIsNeedAnim(true);
    // The gun area behind every control: taps and swipes over the showcase.
    ui::Node& area = L::AddStretched(root, "GunArea");
    area.AddComponent<EmptyImage>();
    m_GunArea = &area.AddComponent<PointerEventHandler>();

    ui::Text* label = nullptr;
    m_CloseButton = &L::AddButton(root, "CloseButton", sn::ButtonBack, L::TOP_LEFT, {120.0f, 120.0f}, {90.0f, -100.0f});
    ui::Node& level = L::Add(root, "LevelText", L::TOP, {600.0f, 70.0f}, {0.0f, -100.0f});
    m_LevelText = &L::AddText(level, 44);

    // The gun switcher: the shop number of the gun in hand and of its neighbours.
    ui::Node& switcher = L::Add(root, "Switcher", L::TOP, {1080.0f, 140.0f}, {0.0f, -230.0f});
    ui::Node& centre = L::Add(switcher, "CentreNumber", L::CENTRE, {200.0f, 100.0f});
    m_CentreNumber = &L::AddText(centre, 72);
    // Builds one side of the switcher, with the two sides mirrored. The left side at x -300 has
    // its number and lock at -270 and its arrow at -340, and the right side has them at 270 and
    // 340. The number and the lock hang on the switcher and not on the side's node, because
    // RefreshGunLabels shows and hides the three separately.
    const auto side = [&](const char* name, float x, bool left, ui::WeakRef<ui::Node>& sw,
                          ui::WeakRef<ui::Text>& number, ui::WeakRef<ui::Node>& lock) {
        ui::Node& node = L::Add(switcher, name, L::CENTRE, {150.0f, 120.0f}, {x, 0.0f});
        ui::Node& arrow = L::Add(node, "Arrow", L::CENTRE, {60.0f, 60.0f}, {left ? -40.0f : 40.0f, 0.0f});
        L::AddImage(arrow, MenuSprites::ArrowLeft);
        // There is one arrow picture, which points left, so the right side flips it.
        if (!left) arrow.Transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
        sw = &node;
        ui::Node& num = L::Add(switcher, std::string(name) + "Number", L::CENTRE, {120.0f, 80.0f},
                               {x + (left ? 30.0f : -30.0f), 0.0f});
        number = &L::AddText(num, 48, glm::vec4(1.0f, 1.0f, 1.0f, 0.75f));
        ui::Node& lk = L::Add(switcher, std::string(name) + "Lock", L::CENTRE, {64.0f, 64.0f},
                              {x + (left ? 30.0f : -30.0f), 0.0f});
        L::AddImage(lk, sn::Lock);
        lock = &lk;
    };
    side("Left", -300.0f, true, m_LeftSwitch, m_LeftNumber, m_LeftLock);
    side("Right", 300.0f, false, m_RightSwitch, m_RightNumber, m_RightLock);

    // The attribute panel and the two places it takes. The coin bar stays over this form, so the
    // panel starts under it; a compact panel keeps clear of the gun below it and of the candidate
    // list in refit mode.
    const float panelTop = kCoinBarBottom + 20.0f;
    // The height is the header plus five rows, and has to match the row count given to
    // AttrPanelLayout::Add below.
    const float panelHeight = kAttrPanel.HeaderHeight + kAttrPanel.RowHeight * 5.0f;
    const glm::vec2 panelAt{260.0f, -panelTop - panelHeight / 2.0f};
    // Both anchors get the same point here, so a change of mode leaves the panel where it is.
    // SetRefitMode copies the position of the chosen anchor to the holder, so moving one anchor is
    // enough to give a mode its own place.
    m_OverviewAnchor = &L::Add(root, "OverviewAnchor", L::TOP_LEFT, {0.0f, 0.0f}, panelAt);
    m_RefitAnchor = &L::Add(root, "RefitAnchor", L::TOP_LEFT, {0.0f, 0.0f}, panelAt);
    ui::Node& holder = L::Add(root, "AttrHolder", L::TOP_LEFT, {0.0f, 0.0f}, panelAt);
    m_AttrHolder = &holder;
    m_AttrPanel = &AttrPanelLayout::Add(holder, "AttrPanel", 5, kAttrPanel);

    // The part tabs.
    const L::List tabs = L::AddHorizontalList(root, "TabList", L::BOTTOM, {1000.0f, kTabCell.y}, {0.0f, 600.0f});
    m_TabList = tabs.Loop;
    m_TabPager = tabs.Pager;
    // The template is a complete cell with its widgets registered on the item component. It stays
    // inactive and is handed to the list in BuildTabList, whose cells are then filled by
    // FillTabCell.
    ui::Node& tabTemplate = tabs.View->AddChild("TabTemplate");
    tabTemplate.Transform().SetSizeDelta(kTabCell);
    {
        UIShopItem::Widgets cells;
        ui::Node& icon = AddCellFrame(tabTemplate, cells, {110.0f, 110.0f});
        L::AddImage(L::AddStretched(icon, "Back"), sn::TabOff).SetType(ui::Image::Type::Sliced);
        ui::Image& tabIcon = L::AddImage(L::Add(icon, "TabIcon", L::CENTRE, {80.0f, 80.0f}), "");
        ui::Node& nameBg = L::Add(tabTemplate, "NameBackground", L::BOTTOM, {150.0f, 40.0f}, {0.0f, 22.0f});
        L::AddImage(nameBg, sn::PanelTitle).SetType(ui::Image::Type::Sliced);
        ui::Node& name = L::Add(tabTemplate, "Name", L::BOTTOM, {150.0f, 40.0f}, {0.0f, 22.0f});
        cells.NameText = &L::AddText(name, 24);
        ui::Node& mark = L::Add(tabTemplate, "NewMark", L::TOP_RIGHT, {28.0f, 28.0f}, {-18.0f, -18.0f});
        L::AddImage(mark, sn::RedDot);
        UIRefitPartItem& item = tabTemplate.AddComponent<UIRefitPartItem>();
        item.SetWidgets(cells);
        item.SetTabWidgets({&tabIcon, &mark, &nameBg});
    }
    tabTemplate.SetActive(false);
    m_TabTemplate = &tabTemplate;
    // One marker serves the whole list. RefreshTabStates passes it to the cells' SetState along
    // with whether each is selected.
    ui::Node& tabMarker = tabs.View->AddChild("TabMarker");
    tabMarker.Transform().StretchToParent();
    L::AddImage(tabMarker, sn::PanelItemSelected, glm::vec4(1.0f, 0.85f, 0.2f, 0.6f)).SetType(ui::Image::Type::Sliced);
    tabMarker.SetActive(false);
    m_TabMarker = &tabMarker;
    ui::Node& arrow = L::Add(root, "SelectArrow", L::BOTTOM, {60.0f, 40.0f}, {0.0f, 705.0f});
    L::AddImage(arrow, MenuSprites::ArrowDown);
    m_SelectArrow = &arrow;
    // Walks the enum by number, so the kinds from GunFrame to Bolt must stay consecutive, and a
    // kind added outside that range would get no tab sprite.
    for (int k = static_cast<int>(GunPartKind::GunFrame); k <= static_cast<int>(GunPartKind::Bolt); ++k) {
        const auto kind = static_cast<GunPartKind>(k);
        m_TabSprites.push_back(
            {kind, std::string(MenuSprites::PartTab(kind, false)), std::string(MenuSprites::PartTab(kind, true))});
    }

    // Refit mode: the candidates of the slot and the state button.
    ui::Node& refitGroup = L::AddStretched(root, "RefitGroup");
    const L::List coms =
        L::AddHorizontalList(refitGroup, "ComponentList", L::BOTTOM, {1000.0f, kComCell.y}, {0.0f, 850.0f});
    m_ComList = coms.Loop;
    m_ComPager = coms.Pager;
    ui::Node& comTemplate = coms.View->AddChild("ComponentTemplate");
    comTemplate.Transform().SetSizeDelta(kComCell);
    {
        UIShopItem::Widgets cells;
        ui::Node& icon = AddCellFrame(comTemplate, cells, {170.0f, 170.0f});
        ui::Image& background = L::AddImage(L::AddStretched(icon, "Background"), sn::PanelItem);
        background.SetType(ui::Image::Type::Sliced);
        ui::Node& content = L::AddStretched(icon, "NormalContent");
        ui::RawImage& picture = L::Add(content, "Picture", L::CENTRE, {150.0f, 110.0f}).AddComponent<ui::RawImage>();
        // The picture does not take pointer hits, so it cannot keep a tap from the cell's button.
        picture.SetRaycastTarget(false);
        ui::Image& grade = L::AddImage(L::Add(content, "Grade", L::TOP_LEFT, {44.0f, 44.0f}, {26.0f, -26.0f}), "");
        ui::Node& lock = L::Add(icon, "LockIcon", L::CENTRE, {64.0f, 64.0f});
        L::AddImage(lock, sn::Lock);
        ui::Node& badge = L::Add(comTemplate, "InUse", L::BOTTOM_RIGHT, {44.0f, 44.0f}, {-26.0f, 46.0f});
        cells.InUseBadgeImage = &L::AddImage(badge, sn::Check);
        cells.InUseBadge = &badge;
        ui::Node& locked = L::Add(comTemplate, "LockMark", L::TOP_RIGHT, {36.0f, 36.0f}, {-24.0f, -24.0f});
        L::AddImage(locked, sn::Lock, glm::vec4(1.0f, 1.0f, 1.0f, 0.8f));
        cells.LockMark = &locked;
        ui::Node& name = L::Add(comTemplate, "Name", L::BOTTOM, {190.0f, 34.0f}, {0.0f, 17.0f});
        cells.NameText = &L::AddText(name, 22);
        ui::Node& mark = L::Add(comTemplate, "NewMark", L::TOP_RIGHT, {28.0f, 28.0f}, {-14.0f, -14.0f});
        L::AddImage(mark, sn::RedDot);
        UIRefitComItem& item = comTemplate.AddComponent<UIRefitComItem>();
        item.SetWidgets(cells);
        item.SetComWidgets({&picture, &lock, &background, &grade, &content, &mark});
    }
    comTemplate.SetActive(false);
    m_ComTemplate = &comTemplate;
    ui::Node& comMarker = coms.View->AddChild("ComponentMarker");
    comMarker.Transform().StretchToParent();
    // The image is kept as well as the node, because StartMarkerFlicker animates its colour.
    m_ComMarkerImage = &L::AddImage(comMarker, sn::PanelItemSelected);
    m_ComMarkerImage->SetType(ui::Image::Type::Sliced);
    comMarker.SetActive(false);
    m_ComMarker = &comMarker;
    // Rank is the index into both tables. The count comes from Grades, so GradeBackgrounds needs
    // at least as many entries.
    for (int rank = 0; rank < static_cast<int>(sn::Grades.size()); ++rank) {
        m_GradeSprites.push_back({rank, std::string(MenuSprites::GradeBackgrounds[static_cast<std::size_t>(rank)]),
                                  std::string(sn::Grades[static_cast<std::size_t>(rank)])});
    }

    // The state button: a style for every state and cost type.
    ui::Node& stateNode = L::Add(refitGroup, "StateButton", L::BOTTOM, {480.0f, 150.0f}, {0.0f, 260.0f});
    ui::Image& stateBg = L::AddImage(stateNode, sn::ButtonGray);
    stateBg.SetType(ui::Image::Type::Sliced);
    stateBg.SetRaycastTarget(true);
    ui::Button& stateButton = stateNode.AddComponent<ui::Button>();
    ui::Text& topText = L::AddText(L::Add(stateNode, "Top", L::TOP, {440.0f, 40.0f}, {0.0f, -32.0f}), 10);
    ui::Text& bottomText = L::AddText(L::Add(stateNode, "Bottom", L::CENTRE, {360.0f, 60.0f}, {0.0f, -16.0f}), 30);
    // The icons share one spot on the button, so a style should show at most one of them. They
    // start hidden until a style is applied.
    const auto icon = [&](const char* name, std::string_view sprite) {
        ui::Node& node = L::Add(stateNode, name, L::CENTRE, {56.0f, 56.0f}, {-150.0f, -16.0f});
        L::AddImage(node, sprite);
        node.SetActive(false);
        return ui::WeakRef<ui::Node>(&node);
    };
    const auto coinIcon = icon("CoinIcon", sn::Coin), videoIcon = icon("VideoIcon", sn::Video),
               lockIcon = icon("LockIcon", sn::Lock), checkIcon = icon("CheckIcon", sn::Check);
    GunStateBtn& state = stateNode.AddComponent<GunStateBtn>();
    state.SetWidgets({.btn = &stateButton, .txt_top = &topText, .txt_bottom = &bottomText, .img_Bg = &stateBg});
    const std::vector<ui::WeakRef<ui::Node>> allIcons{coinIcon, videoIcon, lockIcon, checkIcon};
    // Builds one entry of the style table. The icon passed in goes to the show list and the others
    // to the hide list, so "coins" shows the coin and hides three icons, while an empty reference
    // matches none and hides all four.
    const auto style = [&](const char* name, OwnershipState s, CostType cost, std::string_view sprite,
                           ui::WeakRef<ui::Node> shown, float bottomX) {
        GunStateBtnStyle st;
        st.Name = name;
        st.BtnState = s;
        st.CostType = cost;
        st.BtnDefaultSpr = std::string(sprite);
        for (const auto& n : allIcons) (n == shown ? st.obj_show : st.obj_hide).push_back(n);
        st.TopTxtFontSize = 28;
        st.TopTxtColor = {glm::vec4(1.0f, 1.0f, 1.0f, 0.9f), glm::vec4(0.0f), glm::vec4(0.0f)};
        st.BottomTxtFontSize = 46;
        st.BotTxtPosX = bottomX;
        return st;
    };
    // State and cost together identify an entry. ActiveNotUnlock appears three times, for coins,
    // video and no cost, so the state alone would not be enough to pick one.
    state.m_ShowGunStateBtn = {
        style("default", OwnershipState::Default, CostType::None, sn::ButtonGray, {}, 0.0f),
        style("level lock", OwnershipState::NoGet, CostType::None, sn::ButtonGray, lockIcon, 30.0f),
        style("coins", OwnershipState::ActiveNotUnlock, CostType::CostCoin, sn::ButtonYellow, coinIcon, 30.0f),
        style("video", OwnershipState::ActiveNotUnlock, CostType::ShowAds, sn::ButtonGreen, videoIcon, 30.0f),
        style("free", OwnershipState::ActiveNotUnlock, CostType::None, sn::ButtonGray, {}, 0.0f),
        style("equip", OwnershipState::UnlockNotEquip, CostType::None, sn::ButtonBlue, {}, 0.0f),
        style("equipped", OwnershipState::Equiped, CostType::None, sn::ButtonGray, checkIcon, 30.0f),
    };
    m_StateBtn = &state;

    // Overview: battle, test fire and the recommended part.
    ui::Node& overview = L::AddStretched(root, "OverviewGroup");
    ui::Node& startGame = L::Add(overview, "StartGame", L::BOTTOM_RIGHT, {440.0f, 160.0f}, {-260.0f, 230.0f});
    // AddButton hands back the caption through the label pointer, which is null until this call,
    // so the text can be set only after it.
    m_BattleButton = &L::AddButton(startGame, "BattleButton", sn::ButtonGreen, L::CENTRE, {440.0f, 160.0f},
                                   {0.0f, 0.0f}, &label, 56);
    label->SetText(LocalText(TextId::BATTLE));
    m_StartGameObject = &startGame;
    ui::Node& fire = L::Add(overview, "Fire", L::BOTTOM_RIGHT, {150.0f, 150.0f}, {-139.2f, 400.0f});
    m_FireButton = &L::AddButton(fire, "FireButton", sn::HudFire, L::CENTRE, {150.0f, 150.0f}, {0.0f, 0.0f});
    m_FireObject = &fire;
    m_RecommendButton = &L::AddButton(overview, "RecommendButton", MenuSprites::Recommend, L::BOTTOM_LEFT,
                                      {150.0f, 150.0f}, {120.0f, 400.0f});

    // SetRefitMode toggles these two sets against each other. The tab list is in neither, so it
    // stays usable in both modes and can lead from the overview into refit mode.
    m_RefitOnly = {&refitGroup};
    m_OverviewOnly = {&overview, &switcher};
}

// Gives plain pointers resolved from the weak references at the moment of the call. Any of them
// can be null, and they should not be stored.
UIRefitGunForm::Switcher UIRefitGunForm::GunSwitcher() const
{
    return {m_CentreNumber.Get(), m_LeftNumber.Get(), m_RightNumber.Get(), m_LeftLock.Get(),
            m_RightLock.Get(),    m_LeftSwitch.Get(), m_RightSwitch.Get()};
}

// ---------------------------------------------------------------------------------------------
// Hooks

void UIRefitGunForm::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    if (ui::Button* b = m_CloseButton.Get())
        UIExtension::AddClickListener(
            *b, [this] { OnCloseClick(); }, UISoundId::ui_button);
    if (ui::Button* b = m_FireButton.Get())
        UIExtension::AddClickListener(
            *b, [this] { OnFireClick(); }, UISoundId::start);
    if (ui::Button* b = m_BattleButton.Get()) UIExtension::AddClickListenerSilent(*b, [this] { OnBattleClick(); });
    if (ui::Button* b = m_RecommendButton.Get())
        UIExtension::AddClickListener(
            *b, [this] { OnRecommendClick(); }, UISoundId::ui_button);
    m_Catalogue = GetDataManager<DataInstrumen>();
    if (PointerEventHandler* area = m_GunArea.Get()) {
        // Press and release positions are both passed on, because OnGunAreaClick tells a tap from
        // a swipe by the distance between them.
        area->ActionPointerUp = [this](ui::PointerEventData& e) { OnGunAreaClick(e.PressPosition(), e.Position()); };
    }
    if (GunStateBtn* state = m_StateBtn.Get()) state->RefreshItemAction = [this] { OnEquipped(); };
}

void UIRefitGunForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    // A new token for each opening. Callbacks keep weak copies, so those started by an earlier
    // opening find theirs expired and leave the form alone.
    m_OpenToken = std::make_shared<int>(0);
    SubscribeEvents();
    // Reset before the user data is read, so data of another shape leaves gun -1 and no navigator
    // instead of the values of the last opening.
    m_GunId = -1;
    m_Owner = nullptr;
    if (const auto* array = std::any_cast<std::vector<std::any>>(&userData)) {
        // The expected shape is [gun id, MainUIController*]. Each element is taken on its own, so
        // a missing or mistyped navigator does not lose the gun id.
        if (!array->empty()) {
            if (const int* id = std::any_cast<int>(&(*array)[0])) m_GunId = *id;
        }
        if (array->size() > 1) {
            if (MainUIController* const* owner = std::any_cast<MainUIController*>(&(*array)[1])) m_Owner = *owner;
        }
    }
    if (GunStateBtn* state = m_StateBtn.Get()) state->SetOwner(m_Owner);
    m_Catalogue = GetDataManager<DataInstrumen>();
    // The catalogue is asked whether it has the gun before the data is fetched. A non-null m_Gun
    // therefore implies a non-null m_Catalogue, which later methods rely on when they use the
    // catalogue without a test.
    m_Gun = m_Catalogue != nullptr && m_Catalogue->CheckIsHasGunConfig(m_GunId) ? m_Catalogue->GetGunData(m_GunId)
                                                                                : nullptr;
    // The form stays open without a gun. The event handlers, RefreshTabs and RefreshSelection test
    // m_Gun and do nothing for it.
    if (m_Gun == nullptr) GameLog::LogError("UIRefitGunForm: opened for gun {}, which the catalogue has not", m_GunId);
    if (m_Catalogue != nullptr) m_Catalogue->SetRefitGun(m_GunId);
    SetRefitMode(false);
    if (UIGunInfoShow* panel = m_AttrPanel.Get()) panel->ClearAttrItems();
    // Comes after m_Gun is set, because it ends in RefreshGunLabels, which writes that gun's
    // number in the centre.
    RefreshOwnedGuns();
    ResetSelection();
    // The cells of the last opening may belong to another gun, so the map is emptied before
    // BuildTabList fills it again.
    m_TabCells.clear();
    if (UIGunInfoShow* panel = m_AttrPanel.Get(); panel != nullptr && m_Catalogue != nullptr && m_Gun != nullptr) {
        panel->ShowGunInfo(m_Catalogue->EquippedGunComInfo(), 0.0f);
    }
    BuildTabList();
    StartMarkerFlicker();
    if (ui::Text* text = m_LevelText.Get()) {
        const DataLevel* level = GetDataManager<DataLevel>();
        const fw::LocalizationComponent* localization = GameManager::Localization();
        if (localization != nullptr) {
            // Level 1 is shown when there is no level data.
            text->SetText(LocalizationExtension::GetString(*localization, TextId::LEVEL,
                                                           level != nullptr ? level->GetCurLevelID() : 1));
        }
    }
    ApplyMenuSwitch();
    AnalyticsEvents::Instance().OpenRefitForm();
}

void UIRefitGunForm::OnClose(bool isShutdown, const std::any& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    // The navigator has to be told before the pointer is cleared on the next line.
    if (m_Owner != nullptr) m_Owner->ForgetForm(UIFormId::UIRefitGunForm);
    m_Owner = nullptr;
    if (GunStateBtn* state = m_StateBtn.Get()) state->SetOwner(nullptr);
    UnsubscribeEvents();
    StopMarkerFlicker();
    // From here on a model callback that arrives late finds its token expired and does nothing.
    m_OpenToken.reset();
    // The button handlers report their own closing, so reporting here without the shutdown test
    // would count those twice.
    if (isShutdown) ReportClose("shutdown", true);
}

void UIRefitGunForm::OnCover()
{
    UGuiForm::OnCover();
    if (m_Owner != nullptr) m_Owner->ForgetForm(UIFormId::UIRefitGunForm);
}

void UIRefitGunForm::OnReveal()
{
    UGuiForm::OnReveal();
    // The time reported by ReportClose and the tap counts both start again at each reveal.
    m_RevealTime = GameUtility::GetNowMilliseconds();
    m_ClickCounts.clear();
}

void UIRefitGunForm::SubscribeEvents()
{
    fw::EventComponent* events = GameManager::Event();
    if (events == nullptr) return;
    // Dropping earlier subscriptions first keeps a repeated call from handling one event twice.
    UnsubscribeEvents();
    m_ItemUnlockSubscription =
        events->Subscribe<ItemUnlockEventArgs>([this](const void*, const ItemUnlockEventArgs& e) { OnItemUnlock(e); });
    m_CoinChangedSubscription = events->Subscribe<CoinChangedEventArgs>(
        [this](const void*, const CoinChangedEventArgs& e) { OnCoinChanged(e); });
}

void UIRefitGunForm::UnsubscribeEvents()
{
    fw::EventComponent* events = GameManager::Event();
    if (events == nullptr) return;
    events->Unsubscribe(m_ItemUnlockSubscription);
    events->Unsubscribe(m_CoinChangedSubscription);
    // The handles are emptied so that a later call does not pass on old ones.
    m_ItemUnlockSubscription = {};
    m_CoinChangedSubscription = {};
}

// Turns an event into a choice on this screen. For a Part event the item id is the number of a
// GunPartKind and not a component id, as the Fire calls in OnGunAreaClick and OnRecommendClick
// show.
void UIRefitGunForm::OnItemUnlock(const ItemUnlockEventArgs& e)
{
    if (m_Gun == nullptr) return;
    if (e.Kind() == UnlockType::Part) {
        ChooseTab(static_cast<GunPartKind>(e.ItemId()));
    } else if (e.Kind() == UnlockType::Component) {
        TryComponent(e.ItemId(), e.Unlocked());
    }
}

// The balance affects which components can be bought, so cell states and the state button follow
// each event, while the new-item marks are recomputed only for a settled one.
void UIRefitGunForm::OnCoinChanged(const CoinChangedEventArgs& e)
{
    if (m_Gun == nullptr) return;
    RefreshComponentStates();
    RefreshSelection();
    if (e.Settled()) RefreshMarks();
}

// Recomputes the marks on cells that already exist, without rebuilding the lists. Callers must
// make sure that m_Gun is set.
void UIRefitGunForm::RefreshMarks()
{
    const RefitGunInfo& refit = m_Gun->GetRefitGunInfo();
    for (const auto& [kind, cell] : m_TabCells) {
        if (GunPartInfo* slot = refit.GetPartInfo(kind)) {
            slot->RefreshRedDot();
            // The first tab gets no mark, because it is the one drawn as selected while no tab is
            // chosen.
            cell->SetNotice(HasTabNotice(kind) && kind != FirstTab());
        }
    }
    for (const auto& [id, cell] : m_ComponentCells) {
        // A cell has no component between being cloned and being filled.
        if (cell->ComInfo == nullptr) continue;
        cell->ComInfo->RefreshRedDot();
        cell->SetNotice(cell->ComInfo->HasRedDot());
    }
}

// ---------------------------------------------------------------------------------------------
// Modes and guns

void UIRefitGunForm::SetRefitMode(bool on)
{
    // Switches only what is shown. Choosing a component on the way in and dropping the preview on
    // the way out are left to ChooseTab and LeaveRefitMode.
    m_RefitMode = on;
    NodeVisibility::SetActive(m_SelectArrow.Get(), on);
    if (ui::Node* holder = m_AttrHolder.Get()) {
        if (ui::Node* anchor = (on ? m_RefitAnchor : m_OverviewAnchor).Get()) {
            holder->Transform().SetLocalPosition(anchor->Transform().LocalPosition());
        }
    }
    if (!on) {
        // The tab is cleared before RefreshTabStates, which then draws the first tab as selected.
        m_CurrentTab = GunPartKind::Default;
        if (GunModelComponent* models = Models()) models->ResetRefitCamera(m_GunId);
        RefreshTabStates();
    }
    for (const auto& node : m_RefitOnly) NodeVisibility::SetActive(node.Get(), on);
    for (const auto& node : m_OverviewOnly) NodeVisibility::SetActive(node.Get(), !on);
}

void UIRefitGunForm::ResetSelection()
{
    if (GunModelComponent* models = Models()) models->ResetRefitCamera(m_GunId);
    m_CurrentTab = GunPartKind::Default;
    m_SelectedComponentId = -1;
}

// Rebuilds the list that the switcher walks, so it has to run again after a gun is unlocked, and
// the neighbour numbers are redrawn with it.
void UIRefitGunForm::RefreshOwnedGuns()
{
    m_OwnedGuns.clear();
    if (m_Catalogue != nullptr) {
        for (GunData* gun : m_Catalogue->GetAllGunData()) {
            if (gun->GetRefitGunInfo().IsGunUnlocked()) m_OwnedGuns.push_back(gun);
        }
    }
    // A gun without a shop row sorts as 0. The stable sort keeps guns with equal values in
    // catalogue order, so the switching order does not change between rebuilds.
    const auto sortOf = [](const GunData* gun) { return gun->GunShopRow() != nullptr ? gun->GunShopRow()->Sort() : 0; };
    std::stable_sort(m_OwnedGuns.begin(), m_OwnedGuns.end(),
                     [&](const GunData* a, const GunData* b) { return sortOf(a) < sortOf(b); });
    RefreshGunLabels();
}

// Gives -1 when the gun in hand is not among the owned ones. The callers accept that value:
// PrevGun then goes to the last gun and NextGun to the first.
int UIRefitGunForm::GetGunIndex() const
{
    for (std::size_t i = 0; i < m_OwnedGuns.size(); ++i) {
        if (m_OwnedGuns[i]->GetGunId() == m_GunId) return static_cast<int>(i);
    }
    return -1;
}

void UIRefitGunForm::RefreshGunLabels()
{
    // With one gun or none, both sides show a lock and no arrow. With two, both arrows work, but
    // only the right side shows a number, since both neighbours are the same gun, and the left
    // keeps its lock. From three on, both numbers show and no lock.
    const int n = static_cast<int>(m_OwnedGuns.size());
    NodeVisibility::SetActive(m_LeftNumber ? &m_LeftNumber->GetNode() : nullptr, n > 2);
    NodeVisibility::SetActive(m_LeftSwitch.Get(), n >= 2);
    NodeVisibility::SetActive(m_LeftLock.Get(), n < 3);
    NodeVisibility::SetActive(m_RightNumber ? &m_RightNumber->GetNode() : nullptr, n >= 2);
    NodeVisibility::SetActive(m_RightSwitch.Get(), n >= 2);
    NodeVisibility::SetActive(m_RightLock.Get(), n < 2);
    const auto number = [](const GunData* gun) {
        // Sort values count from 0 and the shown numbers from 1, so a Sort of 4 reads "5".
        const int sort = gun != nullptr && gun->GunShopRow() != nullptr ? gun->GunShopRow()->Sort() : 0;
        return std::to_string(sort + 1);
    };
    if (ui::Text* text = m_CentreNumber.Get()) text->SetText(number(m_Gun));
    // Without owned guns there are no neighbours, and the lookups below would index an empty list.
    if (n == 0) return;
    const int i = GetGunIndex();
    // The neighbours wrap around. With three guns and index 0, the previous is 2 and the next is
    // 1.
    const int previous = i < 1 ? n - 1 : i - 1;
    const int next = i >= n - 1 ? 0 : i + 1;
    if (ui::Text* text = m_LeftNumber.Get()) text->SetText(number(m_OwnedGuns[static_cast<std::size_t>(previous)]));
    if (ui::Text* text = m_RightNumber.Get()) text->SetText(number(m_OwnedGuns[static_cast<std::size_t>(next)]));
}

void UIRefitGunForm::PrevGun()
{
    const int n = static_cast<int>(m_OwnedGuns.size());
    if (n <= 1) return;
    const int i = GetGunIndex();
    CutGun(i <= 0 ? n - 1 : i - 1);
}

void UIRefitGunForm::NextGun()
{
    const int n = static_cast<int>(m_OwnedGuns.size());
    if (n <= 1) return;
    const int i = GetGunIndex();
    CutGun(i >= n - 1 ? 0 : i + 1);
}

// Makes another owned gun the current one everywhere: in the showcase, the player's data, the
// catalogue and this form. An index outside the list is ignored.
void UIRefitGunForm::CutGun(int index)
{
    if (index < 0 || index >= static_cast<int>(m_OwnedGuns.size())) return;
    m_Gun = m_OwnedGuns[static_cast<std::size_t>(index)];
    m_GunId = m_Gun->GetGunId();
    if (GunModelComponent* models = Models()) models->ShowRefitGun(m_GunId, {});
    if (PlayerDataCenter* player = GetPlayerData()) player->SetEquippedGun(m_GunId);
    // The player's gun and the refit gun are both set before the panel below asks the catalogue
    // for the equipped build. The catalogue needs no test, because the list has entries only when
    // there is one.
    m_Catalogue->SetRefitGun(m_GunId);
    RefreshTabs();
    if (UIGunInfoShow* panel = m_AttrPanel.Get())
        panel->ShowGunInfo(m_Catalogue->EquippedGunComInfo(), GUN_SWITCH_BARS);
    RefreshGunLabels();
    // Rebuilds the tab list from the m_Tabs that RefreshTabs has just read for the new gun.
    RefreshLists();
    PlaySound(UISoundId::tab);
    AnalyticsEvents::Instance().CutGun("refit_switch", m_GunId);
}

// Sorts a release over the showcase into four results. A tap on a shown part asks for its tab, and
// any other tap or a swipe leaves refit mode if it is on. In the overview, a tap goes by screen
// half and a swipe by direction.
void UIRefitGunForm::OnGunAreaClick(glm::vec2 pressPosition, glm::vec2 position)
{
    const float dx = position.x - pressPosition.x;
    // Only the horizontal distance counts, so a vertical drag is treated as a tap.
    if (std::abs(dx) <= TAP_SLOP) {
        GunModelComponent* models = Models();
        if (const GunComponentEntity* part = models != nullptr ? models->GetFirstShownComponent(position) : nullptr) {
            const ComponentInfo* info = part->GetComponentInfo();
            if (info != nullptr && m_Gun != nullptr) {
                const auto& kinds = m_Gun->GetRefitGunInfo().RefitPartKinds();
                const GunPartKind kind = info->PartKind();
                // A model can show parts whose kind is not among the gun's refit slots, and those
                // must not ask for a tab.
                if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) {
                    if (fw::EventComponent* events = GameManager::Event()) {
                        // The choice goes through the event rather than a direct ChooseTab call,
                        // so OnItemUnlock handles it like a tap on a tab.
                        events->Fire(this,
                                     ItemUnlockEventArgs::Create(static_cast<int>(kind), UnlockType::Part, false));
                    }
                    AnalyticsEvents::Instance().SeletGunPart("refit_model", GunPartKindName(kind));
                }
            }
            // A tap that hit a part ends here even if it chose nothing, so it does not also switch
            // the gun or leave refit mode.
            return;
        }
        if (m_RefitMode) {
            LeaveRefitMode();
            return;
        }
        const float width = CachedTransform().Transform().Size().x;
        // Before layout the width can be 0, and 1080 stands in for it. At that width, a tap at x
        // 300 goes to the previous gun and one at 800 to the next.
        if (position.x < (width > 0.0f ? width : 1080.0f) * 0.5f) {
            PrevGun();
        } else {
            NextGun();
        }
        return;
    }
    if (m_RefitMode) {
        LeaveRefitMode();
    } else if (dx > 0.0f) {
        PrevGun();
    } else {
        NextGun();
    }
}

// ---------------------------------------------------------------------------------------------
// Tabs

void UIRefitGunForm::RefreshTabs()
{
    // Cleared first, so that without a gun the tab list becomes empty instead of keeping the slots
    // of the last one.
    m_Tabs.clear();
    if (m_Gun == nullptr) return;
    RefitGunInfo& refit = m_Gun->GetRefitGunInfo();
    refit.RefreshPartRedDots();
    m_Tabs = refit.RefitPartKinds();
}

void UIRefitGunForm::BuildTabList()
{
    // Reads the slots again and rebuilds the list so that it starts at the chosen tab, or at the
    // first when none is chosen or the gun lacks that slot.
    RefreshTabs();
    int start = 0;
    if (m_CurrentTab != GunPartKind::Default) {
        const auto it = std::find(m_Tabs.begin(), m_Tabs.end(), m_CurrentTab);
        start = it != m_Tabs.end() ? static_cast<int>(it - m_Tabs.begin()) : 0;
    }
    const int count = static_cast<int>(m_Tabs.size());
    if (LoopScrollList* list = m_TabList.Get(); list != nullptr && m_TabTemplate) {
        // The list calls FillTabCell for the cells it shows, and that is how m_TabCells gets its
        // entries.
        list->Init(
            count, *m_TabTemplate.Get(), [this](ui::Node& cell, int index) { FillTabCell(cell, index); }, 0.0f, start,
            LIST_EXTRA);
    }
    if (UIChildInterpose* pager = m_TabPager.Get()) {
        pager->SetPageCount(count);
        pager->SetPageIndex(start);
    }
    const GunPartKind first = FirstTab();
    // Sets the marks and drops entries whose cell has no slot or now shows another one. Such an
    // entry would let later refreshes draw one slot's state on another slot's cell.
    for (auto it = m_TabCells.begin(); it != m_TabCells.end();) {
        it->second->SetNotice(HasTabNotice(it->first) && it->first != first);
        const GunPartInfo* info = it->second->PartInfo;
        if (info == nullptr || info->PartKind() != it->first) {
            it = m_TabCells.erase(it);
        } else {
            ++it;
        }
    }
}

void UIRefitGunForm::FillTabCell(ui::Node& cell, int index)
{
    // The list can ask for an index that the current gun does not have, and such a cell is left as
    // it was.
    if (index < 0 || index >= static_cast<int>(m_Tabs.size()) || m_Gun == nullptr) return;
    UIRefitPartItem* item = cell.GetComponent<UIRefitPartItem>();
    if (item == nullptr) return;
    const GunPartKind kind = m_Tabs[static_cast<std::size_t>(index)];
    item->Bind(static_cast<int>(kind), GetPartName(kind), UnlockType::Part, {});
    cell.SetName(std::string(GunPartKindName(kind)));
    const std::string* normal = GetTabSprite(kind, false);
    const std::string* selected = GetTabSprite(kind, true);
    // A kind without a sprite entry, already logged by GetTabSprite, gets empty names instead of a
    // null dereference.
    item->SetSprites(normal != nullptr ? *normal : std::string(), selected != nullptr ? *selected : std::string());
    // A cell reused for another slot drops its old key.
    for (auto it = m_TabCells.begin(); it != m_TabCells.end();) {
        it = it->second == item && it->first != kind ? m_TabCells.erase(it) : std::next(it);
    }
    m_TabCells[kind] = item;
    // BuildTabList compares this slot with the key of the cell, so it must be set together with
    // the map entry.
    item->PartInfo = m_Gun->GetRefitGunInfo().GetPartInfo(kind);
    RefreshTabStates();
}

// Draws the selection on the known tabs. In the overview no tab is chosen, so the first one is
// drawn as selected although m_CurrentTab stays Default.
void UIRefitGunForm::RefreshTabStates()
{
    const GunPartKind first = FirstTab();
    for (const auto& [kind, cell] : m_TabCells) {
        const bool selected = kind == m_CurrentTab || (m_CurrentTab == GunPartKind::Default && kind == first);
        cell->SetState(selected, false, false, m_TabMarker.Get());
    }
}

bool UIRefitGunForm::HasTabNotice(GunPartKind kind) const
{
    const GunPartInfo* slot = m_Gun != nullptr ? m_Gun->GetRefitGunInfo().GetPartInfo(kind) : nullptr;
    return slot != nullptr && slot->HasRedDot();
}

// Gives the localized name of a slot, or an empty string for a kind without a case.
std::string UIRefitGunForm::GetPartName(GunPartKind kind)
{
    switch (kind) {
    case GunPartKind::GunFrame: return LocalText(TextId::GunFrameName);
    case GunPartKind::GunStock: return LocalText(TextId::GunStockName);
    case GunPartKind::GunBarrel: return LocalText(TextId::GunBarrelName);
    case GunPartKind::Magazine: return LocalText(TextId::MagazineName);
    case GunPartKind::GunSight: return LocalText(TextId::GunSightName);
    case GunPartKind::Attachments: return LocalText(TextId::AttachmentsName);
    default: return {};
    }
}

// The pointer leads into m_TabSprites, which is filled in OnBuild, so it holds as long as that
// vector is not changed.
const std::string* UIRefitGunForm::GetTabSprite(GunPartKind kind, bool selected) const
{
    for (const TabSprite& entry : m_TabSprites) {
        if (entry.PartType == kind) return selected ? &entry.clickIcon : &entry.defalutIcon;
    }
    GameLog::LogError("UIRefitGunForm: no tab sprite for part kind {}", GunPartKindName(kind));
    return nullptr;
}

// Gives null for a rank outside the grade table, and FillComponentCell then falls back to empty
// sprites.
const UIRefitGunForm::GradeSprite* UIRefitGunForm::GetGradeSprites(int rank) const
{
    for (const GradeSprite& entry : m_GradeSprites) {
        if (entry.Level == rank) return &entry;
    }
    return nullptr;
}

// A slot that the gun lacks leaves the pager where it is.
void UIRefitGunForm::SetTabPage(GunPartKind kind)
{
    const auto it = std::find(m_Tabs.begin(), m_Tabs.end(), kind);
    if (UIChildInterpose* pager = m_TabPager.Get(); pager != nullptr && it != m_Tabs.end()) {
        pager->SetPageIndex(static_cast<int>(it - m_Tabs.begin()));
    }
}

// ---------------------------------------------------------------------------------------------
// Components

void UIRefitGunForm::ChooseTab(GunPartKind kind)
{
    // Choosing the open tab again only redraws the tabs, so a component being tried on stays on
    // the gun.
    if (kind == m_CurrentTab) {
        RefreshTabStates();
        return;
    }
    RefitGunInfo& refit = m_Gun->GetRefitGunInfo();
    // Checked before anything changes, so a slot the gun does not have leaves the current tab and
    // preview intact.
    if (refit.GetPartComponentIds(kind) == nullptr) {
        GameLog::LogError("UIRefitGunForm: gun {} has no {} slot", m_GunId, GunPartKindName(kind));
        return;
    }
    // Set before the loading below, since LoadTabComponents and GetInitialComponentIndex read the
    // slot from here.
    m_CurrentTab = kind;
    if (GunModelComponent* models = Models()) models->ShowRefitGunModel(m_GunId, {});
    // Another tab drops the parts tried on this one.
    refit.ResetPreview();
    LoadTabComponents();
    if (m_ComponentList.empty()) {
        GameLog::LogWarning("UIRefitGunForm: the {} slot of gun {} has no component to show", GunPartKindName(kind),
                            m_GunId);
        // The tab goes back to Default, because the same-tab test above would otherwise swallow
        // the next try on this slot.
        m_CurrentTab = GunPartKind::Default;
        RefreshTabStates();
        return;
    }
    // With nothing to unlock and the slot's part not among its candidates, the first candidate.
    const int p = std::max(0, GetInitialComponentIndex());
    // The id is kept and not the index, because BuildComponentList sorts the list later and an
    // index would then point to another component.
    m_SelectedComponentId = m_ComponentList[static_cast<std::size_t>(p)]->ComponentId();
    // The preview is recorded before RefreshSelection, which computes the panel's values from the
    // preview parts.
    refit.SetPreviewComponent(kind, m_SelectedComponentId);
    if (GunModelComponent* models = Models()) models->ChangeComponent(m_GunId, kind, m_SelectedComponentId, {});
    ShowTabComponents();
    // Refit mode comes on after the list is filled, so the group does not appear with the previous
    // slot's candidates.
    SetRefitMode(true);
    RefreshTabStates();
    RefreshSelection();
}

void UIRefitGunForm::LoadTabComponents()
{
    // The cells are forgotten together with the list, so a refresh does not treat cells of the
    // last slot as candidates of this one.
    m_ComponentCells.clear();
    m_ComponentList.clear();
    const std::vector<int>* ids = m_Gun->GetRefitGunInfo().GetPartComponentIds(m_CurrentTab);
    if (ids == nullptr) return;
    for (int id : *ids) {
        // An id that the catalogue does not know is skipped, so the list holds no null pointers
        // and can be shorter than the slot's id list.
        if (ComponentInfo* info = m_Catalogue->GetComponentInfo(id)) m_ComponentList.push_back(info);
    }
}

// Prefers the first component that can be unlocked on this gun, then the one the slot previews,
// and gives -1 if neither is in the list. The result depends on the current order, so it is valid
// only until the list is sorted or reloaded.
int UIRefitGunForm::GetInitialComponentIndex()
{
    for (std::size_t i = 0; i < m_ComponentList.size(); ++i) {
        ComponentInfo* component = m_ComponentList[i];
        component->RefreshRedDot();
        if (component->CanUnlock(m_GunId)) return static_cast<int>(i);
    }
    const int previewed = m_Gun->GetRefitGunInfo().GetPreviewComponentId(m_CurrentTab);
    for (std::size_t i = 0; i < m_ComponentList.size(); ++i) {
        if (m_ComponentList[i]->ComponentId() == previewed) return static_cast<int>(i);
    }
    return -1;
}

// Fills the candidate list of the chosen slot and counts the slot's mark as seen, since opening
// the tab shows what the mark announced.
void UIRefitGunForm::ShowTabComponents()
{
    BuildComponentList();
    SetTabPage(m_CurrentTab);
    RefitGunInfo& refit = m_Gun->GetRefitGunInfo();
    if (GunPartInfo* slot = refit.GetPartInfo(m_CurrentTab)) slot->MarkRedDotSeen();
    if (const auto it = m_TabCells.find(m_CurrentTab); it != m_TabCells.end()) it->second->SetNotice(false);
}

// Sorts the candidates by rank and rebuilds their cells. Sorting must come before Init, because
// FillComponentCell finds its component by position, and the stable sort keeps components of equal
// rank in the slot's own order.
void UIRefitGunForm::BuildComponentList()
{
    std::stable_sort(m_ComponentList.begin(), m_ComponentList.end(),
                     [](const ComponentInfo* a, const ComponentInfo* b) { return a->Row().Rank() < b->Row().Rank(); });
    const int count = static_cast<int>(m_ComponentList.size());
    if (LoopScrollList* list = m_ComList.Get(); list != nullptr && m_ComTemplate) {
        list->Init(
            count, *m_ComTemplate.Get(), [this](ui::Node& cell, int index) { FillComponentCell(cell, index); },
            COMPONENT_SPACING, 0, LIST_EXTRA);
    }
    if (UIChildInterpose* pager = m_ComPager.Get()) pager->SetPageCount(count);
    CenterComponentList(GetInitialComponentIndex());
    for (const auto& [id, cell] : m_ComponentCells) {
        if (cell->ComInfo != nullptr) cell->SetNotice(cell->ComInfo->HasRedDot());
    }
}

// Turns a list index into a pager page that snaps to the ends. With 10 entries, index 1 gives page
// 0, index 4 stays 4, and index 7 gives 9. Lists shorter than 5 skip the snap to the start, so
// with 4 entries index 1 gives 3.
int UIRefitGunForm::CenterPage(int index, int count)
{
    int i = index;
    if (i >= count - 3) i = count - 1;
    const int page = i > 1 || count < 5 ? i : 0;
    // An index of -1 (nothing selected) would page before the first entry.
    return std::max(0, page);
}

void UIRefitGunForm::CenterComponentList(int index)
{
    if (UIChildInterpose* pager = m_ComPager.Get()) {
        pager->SetPageIndex(CenterPage(index, static_cast<int>(m_ComponentList.size())));
    }
}

// Looks the selected id up in the current order, which sorting may have changed, and gives -1 if
// it is not in the list.
int UIRefitGunForm::GetSelectedIndex() const
{
    for (std::size_t i = 0; i < m_ComponentList.size(); ++i) {
        if (m_ComponentList[i]->ComponentId() == m_SelectedComponentId) return static_cast<int>(i);
    }
    return -1;
}

void UIRefitGunForm::CenterOnSelected() { CenterComponentList(GetSelectedIndex()); }

// Binds a cell to the component at an index, asks for its picture and records the cell under the
// component's id. Cells are reused while scrolling, so both the map and the late picture have to
// allow for a cell that has moved on to another component.
void UIRefitGunForm::FillComponentCell(ui::Node& cell, int index)
{
    // Without a chosen slot there are no candidates to show, although the list may still ask for
    // cells.
    if (m_CurrentTab == GunPartKind::Default) return;
    UIRefitComItem* item = cell.GetComponent<UIRefitComItem>();
    if (item != nullptr && index >= 0 && index < static_cast<int>(m_ComponentList.size())) {
        ComponentInfo* component = m_ComponentList[static_cast<std::size_t>(index)];
        const int id = component->ComponentId();
        const GradeSprite* grade = GetGradeSprites(component->Row().Rank());
        static const GradeSprite kNoGrade;
        const GradeSprite& sprites = grade != nullptr ? *grade : kNoGrade;
        // Bound before its picture is asked for: a picture loaded before comes back at once, and
        // goes only on a cell that shows its component.
        item->Bind(id, component->ComponentName(), UnlockType::Component, [this, id] { ++m_ClickCounts[id]; });
        if (component->Row().IsEmpty()) {
            // An empty row has no picture to load, so the cell shows its lock at once.
            item->SetIcon(nullptr, true, sprites.ItemBg, sprites.LevelIcon);
        } else if (GunModelComponent* models = Models()) {
            const std::weak_ptr<int> open = m_OpenToken;
            const ui::WeakRef<UIRefitComItem> ref(item);
            // The sprites are captured by value, so the callback does not depend on the grade
            // table or on this call still being alive.
            models->LoadComponentTexture(id, [open, ref, id, sprites] {
                UIRefitComItem* shown = ref.Get();
                // The picture goes on the cell only while it still shows that component.
                if (open.expired() || shown == nullptr || shown->Id() != id) return;
                const GunModelComponent* m = GameManager::GunModel();
                shown->SetIcon(m != nullptr ? m->GetComponentTexture(id) : nullptr, false, sprites.ItemBg,
                               sprites.LevelIcon);
            });
        }
        for (auto it = m_ComponentCells.begin(); it != m_ComponentCells.end();) {
            // Removes the cell's entry under its former component, or a refresh of that id would
            // draw the wrong state here.
            it = it->second == item && it->first != id ? m_ComponentCells.erase(it) : std::next(it);
        }
        m_ComponentCells[id] = item;
        item->ComInfo = component;
    }
    // Runs after the map entry and ComInfo are set, so the new cell gets its selected, in-use and
    // locked state in this pass.
    RefreshComponentStates();
}

// Draws three independent facts on each known cell: the component being tried, the one fitted to
// the slot, and whether it is still locked for this gun. The tried one and the fitted one can
// differ until the player equips it.
void UIRefitGunForm::RefreshComponentStates()
{
    if (m_Gun == nullptr) return;
    const int equipped = m_Gun->GetRefitGunInfo().GetEquippedComponentId(m_CurrentTab);
    for (const auto& [id, cell] : m_ComponentCells) {
        const bool locked = cell->ComInfo != nullptr && !cell->ComInfo->IsUnlocked(m_GunId);
        cell->SetState(id == m_SelectedComponentId, id == equipped, locked, m_ComMarker.Get());
    }
}

// Puts a tapped component on the model. The selection moves in OnComponentShown, once the model
// reports back, so the cells do not run ahead of the gun on show.
void UIRefitGunForm::TryComponent(int componentId, bool unlocked)
{
    // An unlock changes ownership and marks, so everything is rebuilt before the test below, which
    // would otherwise skip it for the component already selected.
    if (unlocked) RefreshAll();
    if (m_CurrentTab == GunPartKind::Default || componentId == m_SelectedComponentId) return;
    const std::weak_ptr<int> open = m_OpenToken;
    if (GunModelComponent* models = Models()) {
        // The token is tested before the form is touched, because the model can finish after the
        // form has closed.
        models->ChangeComponent(m_GunId, m_CurrentTab, componentId, [this, open, componentId] {
            if (!open.expired()) OnComponentShown(componentId);
        });
    }
    if (const auto it = m_ComponentCells.find(componentId); it != m_ComponentCells.end()) it->second->SetNotice(false);
}

// The id is stored first, because centring, cell states and the state button all read it.
void UIRefitGunForm::OnComponentShown(int componentId)
{
    m_SelectedComponentId = componentId;
    CenterOnSelected();
    RefreshComponentStates();
    RefreshSelection();
}

// Refreshes everything an unlock can change. Guns and slots are read again before the lists, which
// are built from them.
void UIRefitGunForm::RefreshAll()
{
    RefreshOwnedGuns();
    RefreshTabs();
    RefreshSelection();
    BuildComponentList();
    RefreshLists();
}

void UIRefitGunForm::RefreshLists()
{
    RefreshTabStates();
    RefreshComponentStates();
    BuildTabList();
}

// Brings the state button and the attribute panel in line with the selected component. It does
// nothing while none is selected.
void UIRefitGunForm::RefreshSelection()
{
    if (m_SelectedComponentId < 0 || m_Gun == nullptr) return;
    if (GunStateBtn* state = m_StateBtn.Get()) {
        // The button gets the gun id and the slot in this order as its user data.
        state->Refresh(m_SelectedComponentId, std::vector<std::any>{m_GunId, m_CurrentTab});
    }
    if (UIGunInfoShow* panel = m_AttrPanel.Get()) {
        // The panel shows the gun as built from the preview parts, not from the equipped ones, so
        // the player sees what the tried component would change.
        std::vector<int> previewed;
        for (const auto& [kind, id] : m_Gun->GetRefitGunInfo().PreviewComponents()) previewed.push_back(id);
        panel->ShowGunInfo(GunBuildInfo(m_GunId, std::move(previewed)), PREVIEW_BARS);
    }
}

// The selection stays the same, but the in-use badge moves and the state button needs its new
// style.
void UIRefitGunForm::OnEquipped()
{
    RefreshComponentStates();
    RefreshSelection();
}

// Returns to the overview and takes back what was only tried. The equipped build is shown again on
// the model and the panel, and the tab list goes back to its first slot.
void UIRefitGunForm::LeaveRefitMode()
{
    SetRefitMode(false);
    if (GunModelComponent* models = Models()) models->ShowRefitGunModel(m_GunId, {});
    if (m_Gun != nullptr) {
        // The tried parts come off the model and off the panel.
        m_Gun->GetRefitGunInfo().ResetPreview();
        if (UIGunInfoShow* panel = m_AttrPanel.Get())
            panel->ShowGunInfo(m_Catalogue->EquippedGunComInfo(), PREVIEW_BARS);
    }
    const GunPartKind first = FirstTab();
    if (const auto it = m_TabCells.find(first); it != m_TabCells.end()) {
        it->second->SetState(true, false, false, m_TabMarker.Get());
    }
    SetTabPage(first);
}

// ---------------------------------------------------------------------------------------------
// Buttons

void UIRefitGunForm::OnCloseClick()
{
    // In refit mode the close button steps back to the overview, so leaving the screen from there
    // takes a second press.
    if (m_RefitMode) {
        LeaveRefitMode();
    } else {
        // The main form is opened while m_Owner is still set, since OnClose clears it.
        if (m_Owner != nullptr) m_Owner->OpenForm(UIFormId::UIMainNewForm, m_Owner);
        if (GunModelComponent* models = Models()) {
            models->ReleaseUnusedModels();
            models->ShowMainMenuGunReset(m_GunId, {});
        }
        // Marks seen during this visit come back next time while they still apply.
        if (m_Catalogue != nullptr) {
            for (ComponentInfo* component : m_Catalogue->GetAllComInfo()) component->ResetRedDot();
            for (GunPartInfo* slot : m_Catalogue->GetAllGunPartInfo()) slot->ResetRedDot();
        }
        Close();
        // Reported by hand, because OnClose reports only a shutdown.
        ReportClose("close", false);
    }
    ResetSelection();
}

// Moves to the firing range with the gun in hand. The range form gets [navigator, gun data], which
// is not the order this form expects in its own OnOpen.
void UIRefitGunForm::OnFireClick()
{
    if (GunModelComponent* models = Models()) models->ShowFireRangeGun(m_GunId, {});
    if (m_Owner != nullptr) {
        m_Owner->OpenForm(UIFormId::UIFireForm, std::vector<std::any>{m_Owner, m_Gun});
    }
    Close();
    ReportClose("fire", false);
}

// Hands over to the navigator without calling Close here, so ReportClose is the form's only own
// step.
void UIRefitGunForm::OnBattleClick()
{
    if (m_Owner != nullptr) m_Owner->StartBattle("refit");
    ReportClose("battle", false);
}

// Opens the first slot through the same Part event as a tap on the model, so the recommended part
// is the first tab.
void UIRefitGunForm::OnRecommendClick()
{
    const GunPartKind first = FirstTab();
    if (fw::EventComponent* events = GameManager::Event()) {
        events->Fire(this, ItemUnlockEventArgs::Create(static_cast<int>(first), UnlockType::Part, false));
    }
    AnalyticsEvents::Instance().SeletGunPart("refit_recommend", GunPartKindName(first));
}

// Writes the counts as one text for the report. Three taps on component 12 add "[12:3]", and
// without taps the text is empty.
std::string UIRefitGunForm::GetClickCountText() const
{
    std::string text;
    for (const auto& [id, count] : m_ClickCounts) text += "[" + std::to_string(id) + ":" + std::to_string(count) + "]";
    return text;
}

// Sends the visit's length in seconds since the last reveal, so 4500 milliseconds become 4.5.
// Dividing by 1000.0 keeps the fraction.
void UIRefitGunForm::ReportClose(const char* place, bool isShutdown)
{
    const double seconds = (GameUtility::GetNowMilliseconds() - m_RevealTime) / 1000.0;
    AnalyticsEvents::Instance().CloseRefitForm(place, m_GunId, GetClickCountText(), seconds, isShutdown);
}

// Hides the battle button while the remote switch is on and shows it otherwise. It runs at each
// opening, so a changed switch takes effect the next time the form opens.
void UIRefitGunForm::ApplyMenuSwitch()
{
    if (RemoteSwitches::Instance().IsMenuSwitchOn()) {
        NodeVisibility::SetActive(m_StartGameObject.Get(), false);
        if (ui::Node* fire = m_FireObject.Get()) fire->Transform().SetAnchoredPosition(MENU_SWITCH_FIRE_POSITION);
    } else {
        NodeVisibility::SetActive(m_StartGameObject.Get(), true);
    }
}

void UIRefitGunForm::StartMarkerFlicker()
{
    ui::Image* image = m_ComMarkerImage.Get();
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (image == nullptr) return;
    // A second tween on the same image would compete for its colour, so the old one is stopped
    // before the colour is reset to white.
    StopMarkerFlicker();
    image->SetColor(glm::vec4(1.0f));
    // Without a tween manager the marker stays plain white and still shows the selection.
    if (tweens == nullptr) return;
    const ui::WeakRef<ui::Image> ref(image);
    // Fades the marker to the flicker colour and back without end. The callbacks hold a weak
    // reference, so a step after the image is gone does nothing, and naming the image as the
    // target lets StopMarkerFlicker find the tween.
    tweens
        ->ToVec4([ref] { return ref ? ref->Color() : glm::vec4(1.0f); },
                 [ref](glm::vec4 c) {
                     if (ui::Image* i = ref.Get()) i->SetColor(c);
                 },
                 m_FlickerColour, MARKER_FLICKER_TIME)
        .SetLoops(-1, tween::LoopType::Yoyo)
        .SetUnscaled()
        .SetTarget(image);
}

// Stops the tweens registered for the marker image. It can be called when none runs, as the
// destructor does after OnClose has already stopped it.
void UIRefitGunForm::StopMarkerFlicker()
{
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (tweens != nullptr && m_ComMarkerImage) tweens->KillTarget(m_ComMarkerImage.Get());
}

}  // namespace game
