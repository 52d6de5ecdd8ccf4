// The refit form's state button over the real tables, on gun 1 at level 1: what each ownership
// state shows and does, the coin buy at the edge of the balance, the missing video, and the gun
// configuration.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/ShowTipEventArgs.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataInstrumen.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/GunData.h"
#include "game/models/RefitGunInfo.h"
#include "game/services/AdManager.h"
#include "game/ui/menu/GunStateBtn.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using game::CostType;
using game::GunPartKind;
using game::OwnershipState;
using game::TextId;
using game::UISoundId;

constexpr int kGun = 1;
constexpr int kNoStock = 2001;     // the gun's fitted stock
constexpr int kLightStock = 2002;  // 300 coins
constexpr int kBipod = 6002;       // by rewarded video, from level 64 on
constexpr int kBipodLevel = 64;
// What the attachment slot holds while no real attachment is fitted.
constexpr int kNoAttachment = 6001;
constexpr int kScope4x = 5002;  // free: owned from the start

// Expected texts come from the running game's own localization, so the tests hold in whichever
// language it booted. It needs a booted game.
std::string Text(TextId id) { return game::LocalizationExtension::GetString(*game::GameManager::Localization(), id); }

// A booted game and a component state button with one style per state and cost type, named
// "state/cost", the Default one first.
class Bench {
public:
    Bench()
    {
        // ASSERT can't be used in a constructor, as it returns a value-less return from the
        // function, so a failed boot is only recorded here.
        EXPECT_TRUE(test::BootToMenu(game));
        // The player records the sounds in place of playing them, and the one it replaces is kept
        // for the destructor.
        m_PreviousSound = game::UIExtension::SetUISoundPlayer([this](UISoundId id) { sounds.push_back(id); });
        // The root owns the whole widget tree; the raw pointers taken below stay valid just as
        // long as it lives.
        m_Root = ui::Node::Create("StateButton");
        button = &m_Root->AddComponent<ui::Button>();
        bg = &m_Root->AddComponent<ui::Image>();
        top = &m_Root->AddChild("Top").AddComponent<ui::Text>();
        bottom = &m_Root->AddChild("Bottom").AddComponent<ui::Text>();
        btn = &m_Root->AddComponent<game::GunStateBtn>();
        btn->SetWidgets({.btn = button, .txt_top = top, .txt_bottom = bottom, .img_Bg = bg});
        const std::vector<std::pair<OwnershipState, CostType>> looks{
            {OwnershipState::Default, CostType::None},
            {OwnershipState::NoGet, CostType::None},
            {OwnershipState::ActiveNotUnlock, CostType::CostCoin},
            {OwnershipState::ActiveNotUnlock, CostType::ShowAds},
            {OwnershipState::ActiveNotUnlock, CostType::None},
            {OwnershipState::UnlockNotEquip, CostType::None},
            {OwnershipState::Equiped, CostType::None}};
        for (const auto& [state, cost] : looks) {
            game::GunStateBtnStyle style;
            // The name is built from the enums' numbers, so a case can name the look it expects:
            // "2/2" is ActiveNotUnlock for coins, "2/1" the same state for a video.
            style.Name = std::to_string(static_cast<int>(state)) + "/" + std::to_string(static_cast<int>(cost));
            style.BtnState = state;
            style.CostType = cost;
            // The sprite carries the style's name, which lets a test see that the style was really
            // applied and not only chosen.
            style.BtnDefaultSpr = "bg_" + style.Name;
            // The tests compare the bottom text with the first colour; the other two differ from
            // it, so a wrong index shows.
            style.BottomTxtColor = {glm::vec4(0.1f, 0.2f, 0.3f, 1.0f), glm::vec4(0.4f), glm::vec4(0.5f)};
            btn->m_ShowGunStateBtn.push_back(style);
        }
        btn->RefreshItemAction = [this] { ++refreshed; };
        // The ad manager is shared between benches. Videos start as not skipped, and a case that
        // wants them to pay at once turns that on itself.
        game::AdManager::Instance().SetAdsOff(false);
    }
    ~Bench()
    {
        game::UIExtension::SetUISoundPlayer(m_PreviousSound);
        game::AdManager::Instance().SetAdsOff(false);
    }

    // The button takes its context as loose values: the gun's id first, then the part kind. Order
    // and exact types both matter, since std::any gives a value back only as the type it was
    // stored with.
    void Refresh(int componentId, GunPartKind kind) { btn->Refresh(componentId, std::vector<std::any>{kGun, kind}); }
    void Press() { button->OnClick().Invoke(); }
    game::PlayerDataCenter& Player() { return *game::GetPlayerData(); }
    game::RefitGunInfo& Refit()
    {
        return game::GetDataManager<game::DataInstrumen>()->GetGunData(kGun)->GetRefitGunInfo();
    }
    bool Unlocked(int componentId)
    {
        return game::GetDataManager<game::DataUnlock>()->IsComponentUnlocked(componentId);
    }

    // Declared first and so destroyed last: the widget tree goes while the game it runs in still
    // exists.
    test::TestGame game;
    ui::Button* button = nullptr;
    ui::Image* bg = nullptr;
    ui::Text* top = nullptr;
    ui::Text* bottom = nullptr;
    game::GunStateBtn* btn = nullptr;
    std::vector<UISoundId> sounds;
    int refreshed = 0;

private:
    std::unique_ptr<ui::Node> m_Root;
    game::UIExtension::UISoundPlayer m_PreviousSound;
};

// One row per look of the button. Each row gives the state to set up, what the button then shows,
// and what a press changes.
TEST(StateButton, EachStateShowsItsTextsStyleAndSoundAndTakesItsStep)
{
    struct Case {
        const char* name;
        // May be empty when the state of a new game already fits the case; the same goes for
        // afterPress.
        std::function<void(Bench&)> arrange;
        int component;
        GunPartKind kind;
        // The texts are functions because the table is built before any game is booted. They are
        // called only once the row's Bench exists.
        std::function<std::string()> top;
        std::function<std::string()> bottom;
        std::string style;
        UISoundId sound;
        bool hasAction;
        std::function<void(Bench&)> afterPress;
    };
    const auto text = [](TextId id) { return [id] { return Text(id); }; };
    const std::vector<Case> cases{
        {"level-locked",
         {},
         kBipod,
         GunPartKind::Attachments,
         [] {
             // The text has the required level, 64, put into it.
             return game::LocalizationExtension::GetString(*game::GameManager::Localization(), TextId::UnlockLevel,
                                                           kBipodLevel);
         },
         text(TextId::Lock),
         "1/0",
         UISoundId::ui_button,
         false,
         [](Bench& b) { EXPECT_FALSE(b.Unlocked(kBipod)); }},
        {"for coins", [](Bench& b) { b.Player().SetCoin(1000.0f); }, kLightStock, GunPartKind::GunStock,
         text(TextId::NotOwned), [] { return game::GameUtility::FormatNumberWithUnit(300.0f); }, "2/2",
         UISoundId::ui_button, true,
         [](Bench& b) {
             // 1000 coins less the price of 300; the same press unlocks the stock and fits it.
             EXPECT_FLOAT_EQ(b.Player().GetCoin(), 700.0f);
             EXPECT_TRUE(b.Unlocked(kLightStock));
             EXPECT_EQ(b.Refit().GetEquippedComponentId(GunPartKind::GunStock), kLightStock);
             EXPECT_EQ(b.refreshed, 1);
         }},
        {"for a video",
         [](Bench& b) {
             // Two conditions are needed: the level at which the bipod is offered, and a video
             // that pays without being shown.
             b.Player().SetCurLevel(kBipodLevel);
             game::AdManager::Instance().SetAdsOff(true);
         },
         kBipod, GunPartKind::Attachments, text(TextId::NotOwned), text(TextId::MainClaim), "2/1", UISoundId::ui_button,
         true,
         [](Bench& b) {
             EXPECT_TRUE(b.Unlocked(kBipod));
             EXPECT_EQ(b.Refit().GetEquippedComponentId(GunPartKind::Attachments), kBipod);
         }},
        {"owned",
         {},
         kScope4x,
         GunPartKind::GunSight,
         text(TextId::AlreadyOwned),
         text(TextId::MainEquipment),
         "3/0",
         UISoundId::ui_button,
         true,
         [](Bench& b) {
             // The scope is already owned, so the press only fits it and refreshes the form.
             EXPECT_EQ(b.Refit().GetEquippedComponentId(GunPartKind::GunSight), kScope4x);
             EXPECT_EQ(b.refreshed, 1);
         }},
        {"fitted",
         {},
         kNoStock,
         GunPartKind::GunStock,
         text(TextId::AlreadyOwned),
         text(TextId::MainEquipped),
         "4/0",
         UISoundId::start,
         false,
         {}},
        {"no such component",
         {},
         999999,
         GunPartKind::GunStock,
         [] { return std::string(); },
         [] { return std::string(); },
         "0/0",
         UISoundId::ui_button,
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row boots a game of its own, so a purchase in one row does not count as owned in
        // the next.
        Bench b;
        // Calling an empty std::function throws, hence the test.
        if (c.arrange) c.arrange(b);
        b.Refresh(c.component, c.kind);
        EXPECT_EQ(b.top->GetText(), c.top());
        EXPECT_EQ(b.bottom->GetText(), c.bottom());
        // A failure here ends the whole test, rows still to come included, as the next lines read
        // through the pointer.
        ASSERT_NE(b.btn->CurrentStyle(), nullptr);
        EXPECT_EQ(b.btn->CurrentStyle()->Name, c.style);
        EXPECT_EQ(b.bg->SpriteName(), "bg_" + c.style);
        // The coin row also expects the style's own colour, because its 1000 coins cover the
        // price.
        EXPECT_EQ(b.bottom->Color(), b.btn->CurrentStyle()->BottomTxtColor[0]);
        EXPECT_EQ(b.btn->HasClickAction(), c.hasAction);
        b.Press();
        ASSERT_EQ(b.sounds.size(), 1u) << "a button without an action still clicks";
        EXPECT_EQ(b.sounds[0], c.sound);
        if (c.afterPress) c.afterPress(b);
        // Without an action a press makes its sound but must not ask the form to refresh.
        if (!c.hasAction) {
            EXPECT_EQ(b.refreshed, 0);
        }
    }
}

TEST(StateButton, ACoinPartOneCoinShortShowsTheShortfallAndSpendsNothingAtItsPriceItPaysAll)
{
    Bench b;
    // One coin below the price of 300.
    b.Player().SetCoin(299.0f);
    b.Refresh(kLightStock, GunPartKind::GunStock);
    EXPECT_EQ(b.bottom->Color(), game::GunStateBtn::NOT_ENOUGH_COLOURS[0]);
    b.Press();
    // The frames give a late purchase the chance to show up before the balance is read.
    b.game.Step(2);
    EXPECT_FLOAT_EQ(b.Player().GetCoin(), 299.0f);
    EXPECT_FALSE(b.Unlocked(kLightStock));
    EXPECT_EQ(b.refreshed, 0);

    b.Player().SetCoin(300.0f);
    // The button is refreshed again after the balance changes, so that its colour is worked out
    // from 300 coins and not from 299.
    b.Refresh(kLightStock, GunPartKind::GunStock);
    EXPECT_EQ(b.bottom->Color(), b.btn->CurrentStyle()->BottomTxtColor[0]) << "a balance equal to the price pays";
    b.Press();
    EXPECT_FLOAT_EQ(b.Player().GetCoin(), 0.0f);
    EXPECT_TRUE(b.Unlocked(kLightStock)) << "stored even though no unlock pop-up could open";
    EXPECT_EQ(b.Refit().GetEquippedComponentId(GunPartKind::GunStock), kLightStock) << "fitted in the same press";
    EXPECT_EQ(b.refreshed, 1);
}

TEST(StateButton, WithoutAVideoReadyTheNoAdsTipShowsAndNothingIsUnlocked)
{
    Bench b;
    std::vector<std::string> tips;
    fw::EventComponent& events = *game::GameManager::Event();
    const auto token = events.Subscribe<game::ShowTipEventArgs>(
        [&](const void*, const game::ShowTipEventArgs& e) { tips.push_back(e.Text()); });
    // The level is high enough and the bench leaves videos switched on, so the missing video is
    // the only thing in the way.
    b.Player().SetCurLevel(kBipodLevel);
    b.Refresh(kBipod, GunPartKind::Attachments);
    b.Press();
    // The tip arrives as an event, so frames have to pass before the handler is removed.
    b.game.Step(2);
    events.Unsubscribe(token);
    EXPECT_EQ(tips, std::vector<std::string>{Text(TextId::NoAds)});
    EXPECT_FALSE(b.Unlocked(kBipod));
    // The slot still holds the entry for no attachment: the failed video fits nothing either.
    EXPECT_EQ(b.Refit().GetEquippedComponentId(GunPartKind::Attachments), kNoAttachment);
}

TEST(StateButton, AGunButtonBuysAGunWithEnoughCoinsAndNotWithTooFew)
{
    // Only the bench's game and player data are used here; its own button is set up for
    // components.
    Bench b;
    auto root = ui::Node::Create("GunButton");
    ui::Button& button = root->AddComponent<ui::Button>();
    game::GunStateBtn& btn = root->AddComponent<game::GunStateBtn>();
    // Makes Refresh take the id as a gun's, where the bench's button takes it as a component's.
    btn.InstrumenType = game::UnlockType::Gun;
    // Only the button itself is given; the text and image widgets keep their default values, so
    // this button has nothing to show.
    btn.SetWidgets({.btn = &button});
    // A single style with default values is enough, as this test does not look at the appearance.
    btn.m_ShowGunStateBtn.push_back({});
    game::DataUnlock& unlock = *game::GetDataManager<game::DataUnlock>();
    b.Player().SetCurLevel(10);
    constexpr int kGun3 = 3;  // 600 coins

    b.Player().SetCoin(599.0f);
    // A gun needs no context, so the list of values is empty.
    btn.Refresh(kGun3, {});
    button.OnClick().Invoke();
    EXPECT_FLOAT_EQ(b.Player().GetCoin(), 599.0f);
    EXPECT_FALSE(unlock.IsGunUnlocked(kGun3));

    b.Player().SetCoin(600.0f);
    btn.Refresh(kGun3, {});
    button.OnClick().Invoke();
    // 600 less 600: the purchase is complete when the press returns, with no frame stepped in
    // between.
    EXPECT_FLOAT_EQ(b.Player().GetCoin(), 0.0f);
    EXPECT_TRUE(unlock.IsGunUnlocked(kGun3));
}

}  // namespace
