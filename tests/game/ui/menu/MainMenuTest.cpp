// The main menu as a player meets it: what the start shows, the road into level 1 and back, the
// carousel's taps, and the navigator's rules behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/ItemUnlockEventArgs.h"
#include "game/events/ShowTipEventArgs.h"
#include "game/frame/ui/SplashComponent.h"
#include "game/frame/widgets/UICenterOnChild.h"
#include "game/level/GunModelComponent.h"
#include "game/models/DataInstrumen.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/GunData.h"
#include "game/models/RefitGunInfo.h"
#include "game/core/ProcedureFlags.h"
#include "game/procedures/ProcedureLevel.h"
#include "game/services/RemoteSwitches.h"
#include "game/ui/menu/MainUIController.h"
#include "game/level/ShopCameraEntity.h"
#include "game/ui/menu/UIMainGunItem.h"
#include "game/ui/menu/UIMainNewForm.h"
#include "game/ui/menu/UINewBuyGunForm.h"
#include "game/services/AnalyticsEvents.h"
#include "game/frame/ui/UIExtension.h"
#include "platform/framework/base/LogCapture.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/menu/MenuFixture.h"
#include "tests/support/GunCatalogueAssets.h"
#include "tests/support/RoadPlayer.h"
#include "tests/support/ScopePlayer.h"

namespace {

using game::UIFormId;
using game::UIMainNewForm;

// Looks the form up afresh on each call, because playing a level or restarting the game replaces
// the form object and a kept pointer would go stale. The answer is null when the form is not open
// or has another class, so a test first makes sure it is in the menu before it dereferences the
// result.
UIMainNewForm* MainMenu(menu_test::MenuGame& menu) { return menu.Form<UIMainNewForm>(UIFormId::UIMainNewForm); }

// A missing label node gives an empty string, so a comparison with "LEVEL 1" fails with a readable
// difference instead of a crash. The menu form itself must be open.
std::string LevelLabel(menu_test::MenuGame& menu)
{
    const ui::Node* node = menu_test::MenuGame::Find(*MainMenu(menu), "m_LevelTxt");
    return node != nullptr ? node->GetComponent<ui::Text>()->GetText() : std::string();
}

// The page number counts in the same order as GunList, which is what lets ShowsTheEquippedGun
// compare it with IndexOf. Without the scroll node the answer is -1.
int CentredIndex(const UIMainNewForm& form)
{
    const ui::Node* scroll = menu_test::MenuGame::Find(form, "Gun_Scroll");
    return scroll != nullptr ? scroll->GetComponent<game::UICenterOnChild>()->CurrentPage() : -1;
}

// A gun's place depends on the list's order and not on its id, and the order changes when a gun is
// unlocked, so the place is searched for anew. With ids 1, 2, 3 in the list, gun 3 gives 2; an id
// not in the list gives -1.
int IndexOf(const UIMainNewForm& form, int gunId)
{
    const auto& guns = form.GunList();
    for (std::size_t i = 0; i < guns.size(); ++i)
        if (guns[i]->GetGunId() == gunId) return static_cast<int>(i);
    return -1;
}

// Holds four views of one fact against each other: the equipped id in the game data, the form's
// selection, the page in the centre and the marks on the cell itself. A change that updates just
// some of them makes this false.
bool ShowsTheEquippedGun(menu_test::MenuGame& menu)
{
    const UIMainNewForm* form = MainMenu(menu);
    const int equipped = game::GetDataManager<game::DataInstrumen>()->EquippedGunId();
    const game::UIMainGunItem* cell = form->CellOf(equipped);
    // The two indices could both be -1 and still be equal, so a real cell is demanded as well. The
    // null check has to stand before the calls on the cell, which rely on the short circuit.
    return form->SelectedGunId() == equipped && CentredIndex(*form) == IndexOf(*form, equipped) && cell != nullptr &&
           cell->IsSelected() && cell->InUseBadge()->ActiveSelf();
}

TEST(MainMenu, AFreshStartOpensOnTheEquippedGunWithItsMusicAndNothingOverIt)
{
    menu_test::MenuGame menu;
    ASSERT_TRUE(menu.InMenu());
    ASSERT_NE(MainMenu(menu), nullptr);
    // A form can open and still have complained about a missing widget or asset, so the log must
    // name it at neither level.
    EXPECT_FALSE(menu.Game().Log().Contains(fw::LogLevel::Warning, "UIMainNewForm"));
    EXPECT_FALSE(menu.Game().Log().Contains(fw::LogLevel::Error, "UIMainNewForm"));
    EXPECT_EQ(menu.Music(), "bgm_main");
    const game::SplashComponent* splash = game::GameManager::Splash();
    // The two covers end differently: the splash root is gone altogether, while the loading layer
    // remains as an object and is merely switched off. Hence one null check and one active check.
    EXPECT_EQ(splash->SplashRoot(), nullptr) << "the splash has gone";
    EXPECT_FALSE(splash->LoadingLayer()->ActiveSelf());
    EXPECT_EQ(LevelLabel(menu), "LEVEL 1");
    EXPECT_TRUE(ShowsTheEquippedGun(menu));
}

TEST(MainMenu, TheBattleButtonPlaysLevelOneAndTheMenuComesBackAfterIt)
{
    menu_test::MenuGame menu;
    ASSERT_TRUE(menu.InMenu());
    // The player is set up before the tap, while the game is still in the menu, and takes over
    // once the level's procedure runs.
    test::ScopePlayer player{menu.Game()};
    // The mark must be taken before the tap; PlayedSince reads the voices from this index on, so a
    // later mark would miss the button's sound.
    const std::size_t before = menu.VoiceCount();
    ASSERT_TRUE(menu.Tap(*MainMenu(menu), "obj_StartGame/m_BtnStartGame"));
    EXPECT_EQ(menu.PlayedSince(before), std::vector<std::string>{"start"}) << "the only sound of the button";
    // This pointer is kept through the whole level and asked again in the last check, so the test
    // also relies on the same camera entity outliving the battle.
    const game::ShopCameraEntity* showcase = game::GameManager::GunModel()->ShopCamera();
    ASSERT_NE(showcase, nullptr);
    EXPECT_FALSE(showcase->gameObject().ActiveSelf()) << "the showcase hides for the battle";
    ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureLevel>(menu.Game(), 600));

    const test::ScopePlayer::Report report = player.Play(20000);
    // The result is optional and stays empty when the level has not ended within the 20000 limit,
    // so it is asserted before the next line dereferences it.
    ASSERT_TRUE(report.result.has_value()) << report.Describe();
    ASSERT_EQ(*report.result, game::LevelResult::Success) << report.Describe();
    menu.Game().Step(180);  // the result's delay
    // Leaves the level by a direct call, without touching the result form; the next test takes the
    // way through that form.
    test::Level().ExitLevel();
    ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(menu.Game(), 600));
    // The menu procedure becomes current before its form is there, so reaching the procedure is
    // not enough and the form is waited for separately.
    ASSERT_TRUE(menu.Game().StepUntil([&] { return MainMenu(menu) != nullptr; }, 600));
    menu.Game().Step(30);
    EXPECT_FALSE(game::GameManager::Splash()->LoadingLayer()->ActiveSelf()) << "the loading layer is gone";
    EXPECT_EQ(LevelLabel(menu), "LEVEL 2");
    EXPECT_EQ(menu.Music(), "bgm_main");
    EXPECT_TRUE(ShowsTheEquippedGun(menu));
    EXPECT_TRUE(showcase->gameObject().ActiveSelf()) << "the gun is on show again";
}

// The same road left as a player leaves it: the level won through the scope, the result form's
// claims and its unlock boxes answered, back on the menu.
TEST(MainMenu, LeavingByTheResultFormsClaimComesBackToTheMenuOnLevelTwo)
{
    menu_test::MenuGame menu;
    ASSERT_TRUE(menu.InMenu());
    test::RoadPlayer player{menu.Game()};
    const test::RoadPlayer::LevelRun run = player.PlayLevel();
    // Guards the call to back(), which is undefined on an empty vector. The last result is the one
    // that counts, so an earlier failed try would not fail this test.
    ASSERT_FALSE(run.results.empty());
    EXPECT_EQ(run.results.back(), game::LevelResult::Success);
    ASSERT_TRUE(menu.Game().StepUntil([&] { return MainMenu(menu) != nullptr; }, 600));
    menu.Game().Step(30);
    EXPECT_FALSE(game::GameManager::Splash()->LoadingLayer()->ActiveSelf()) << "the loading layer is gone";
    EXPECT_EQ(LevelLabel(menu), "LEVEL 2");
    EXPECT_EQ(menu.Music(), "bgm_main");
    EXPECT_TRUE(ShowsTheEquippedGun(menu));
}

// The hero-shop button covers the menu with the loading layer while the shop opens; a shop that
// does not open takes the layer away again.
TEST(MainMenu, AHeroShopThatDoesNotOpenLeavesNoLoadingLayerOverTheMenu)
{
    menu_test::MenuGame menu;
    ASSERT_TRUE(menu.InMenu());
    // The same button node serves both clicks below, so the menu form has to stay open throughout
    // the test.
    const ui::Node* node = menu_test::MenuGame::Find(*MainMenu(menu), "obj_RoleShop/m_BtnGunShop");
    ASSERT_NE(node, nullptr);
    const game::SplashComponent* splash = game::GameManager::Splash();
    // Points the shop's id at an asset name that has no form behind it, under a condition that is
    // true at once, so the next open must fail.
    game::UIExtension::SetFormVariant(UIFormId::UIGunShopForm, "NoSuchForm", [] { return true; });
    // Invoking the handler directly leaves out hit testing, so the click arrives whatever lies
    // over the button.
    node->GetComponent<ui::Button>()->OnClick().Invoke();
    menu.Game().Step(2);
    // The real asset name is put back before the checks, so the second click below meets the
    // ordinary shop.
    game::UIExtension::SetFormVariant(UIFormId::UIGunShopForm, "UIGunShopForm", {});
    EXPECT_FALSE(game::UIExtension::HasUIForm(game::GameManager::UI(), UIFormId::UIGunShopForm));
    EXPECT_FALSE(splash->LoadingLayer()->ActiveInHierarchy()) << "the menu is not left under the loading layer";

    // The same button now succeeds, which shows that the first failure came from the redirected
    // asset and that a failed open does not block a later one.
    node->GetComponent<ui::Button>()->OnClick().Invoke();
    menu.Game().Step(2);
    EXPECT_TRUE(game::UIExtension::HasUIForm(game::GameManager::UI(), UIFormId::UIGunShopForm)) << "the shop itself";
}

TEST(MainMenu, UnlockedGunsComeFirstEachGroupInSortOrder)
{
    menu_test::MenuGame menu;
    ASSERT_TRUE(menu.InMenu());
    const auto& guns = MainMenu(menu)->GunList();
    // Indexing starts at 1 and compares neighbours, so a list of one gun or none would pass
    // without testing anything.
    ASSERT_GT(guns.size(), 2u);
    for (std::size_t i = 1; i < guns.size(); ++i) {
        const bool before = guns[i - 1]->GetRefitGunInfo().IsGunUnlocked();
        const bool after = guns[i]->GetRefitGunInfo().IsGunUnlocked();
        // False just for a locked gun followed by an unlocked one. For unlocked, locked, unlocked
        // the pair at i = 2 gives false || !true and fails. If no neighbouring pair breaks the
        // rule, the unlocked guns form one block at the front.
        EXPECT_TRUE(before || !after) << "an unlocked gun after a locked one at " << i;
        // Sort is compared inside a group and not across the border, where the first locked gun
        // may well have a smaller value than the last unlocked one. The comparison is strict, so
        // two equal values in a group fail too.
        if (before == after) {
            EXPECT_LT(guns[i - 1]->GunShopRow()->Sort(), guns[i]->GunShopRow()->Sort()) << i;
        }
    }
}

// The carousel scrolls only when its guns do not all fit in view.
TEST(MainMenu, TwoGunsThatFitDoNotScrollAndTheWholeCatalogueDoes)
{
    const struct {
        const char* name;
        std::set<int> guns;  // empty: the whole catalogue
        bool scrolls;
    } cases[] = {{"two guns", {1, 2}, false}, {"the whole catalogue", {}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the menu so that it is destroyed after it: the game runs on this asset
        // root and must be gone before the assets are. The optional stays empty for the whole
        // catalogue, which keeps the default root.
        std::optional<test::GunCatalogueAssets> assets;
        game::LaunchOptions options;
        if (!c.guns.empty()) options.AssetRoot = assets.emplace(c.guns).Root();
        menu_test::MenuGame menu(options);
        ASSERT_TRUE(menu.InMenu());
        const UIMainNewForm& form = *MainMenu(menu);
        if (!c.guns.empty()) {
            ASSERT_EQ(form.GunList().size(), c.guns.size());
            // Checks the premise of the case before its result: with two guns the view must hold
            // at least 2.0 cells, otherwise not scrolling would be wrong.
            ASSERT_GE(form.VisibleCount(), static_cast<float>(c.guns.size())) << "the guns fit in view";
            for (const int gun : c.guns) EXPECT_NE(form.CellOf(gun), nullptr) << "gun " << gun << " in view";
        }
        const ui::Node* scroll = menu_test::MenuGame::Find(form, "Gun_Scroll");
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->GetComponent<ui::ScrollRect>()->Horizontal(), c.scrolls);
    }
}

// A tap on a cell, as a person makes it: the cell in view, tapped where it stands.
class Carousel : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests may use the menu without
    // checking again that it opened.
    void SetUp() override
    {
        ASSERT_TRUE(menu.InMenu());
        ASSERT_NE(MainMenu(menu), nullptr);
        // The sender belongs to a shared instance and captures this fixture, so it must not stay
        // set longer than the fixture lives.
        game::AnalyticsEvents::Instance().SetEventSender(
            [this](const std::string& name, const std::vector<std::string>&, const std::vector<std::string>&) {
                events.push_back(name);
            });
    }
    // Clears the sender while the fixture's members still exist; left in place, a later event
    // would write into a destroyed vector.
    void TearDown() override { game::AnalyticsEvents::Instance().SetEventSender({}); }
    static bool IsOpen(UIFormId id) { return game::UIExtension::HasUIForm(game::GameManager::UI(), id); }
    // Brings the gun's cell into view and taps it; the event reaches the form a frame later.
    void TapGun(int gunId)
    {
        UIMainNewForm& form = *MainMenu(menu);
        game::UIMainGunItem* cell = form.CellOf(gunId);
        // The gun must already have a cell in view. A fatal check returns from this helper and not
        // from the calling test, which goes on to its own checks.
        ASSERT_NE(cell, nullptr) << "gun " << gunId << " has no cell in view";
        // Both marks are reset right before the click, so the sounds and events read afterwards
        // belong to this tap and not to an earlier one in the same test.
        before = menu.VoiceCount();
        events.clear();
        cell->SelectButton()->OnClick().Invoke();
        menu.Game().Step(2);
    }
    // A fixture object is made anew for each test, so each carousel test boots its own game, and
    // does so before SetUp runs.
    menu_test::MenuGame menu;
    std::size_t before = 0;
    std::vector<std::string> events;  // analytics, by name, since the last tap
};

TEST_F(Carousel, TheEquippedGunOnlyPlaysTheTabSound)
{
    const int equipped = MainMenu(menu)->SelectedGunId();
    TapGun(equipped);
    EXPECT_EQ(menu.PlayedSince(before), std::vector<std::string>{"tab"});
    EXPECT_EQ(events, std::vector<std::string>{game::AnalyticsEvents::Name::CutGun});
    EXPECT_FALSE(IsOpen(UIFormId::UINewBuyGunForm) || IsOpen(UIFormId::UIPassLevelTipForm));
    EXPECT_EQ(MainMenu(menu)->SelectedGunId(), equipped);
    EXPECT_EQ(game::GetPlayerData()->GetEquippedGun(), equipped);
}

TEST_F(Carousel, AnOwnedGunIsEquippedShownAndCentredAndStaysSoAfterARestart)
{
    // Gun 2 is free from the start.
    ASSERT_TRUE(game::GetDataManager<game::DataInstrumen>()->GetGunData(2)->GetRefitGunInfo().IsGunUnlocked());
    TapGun(2);
    EXPECT_EQ(menu.PlayedSince(before), std::vector<std::string>{"tab"});
    EXPECT_EQ(game::GetPlayerData()->GetEquippedGun(), 2);
    EXPECT_TRUE(ShowsTheEquippedGun(menu));
    // The showcase must have the gun's model too, not just the menu's cells.
    ASSERT_NE(game::GameManager::GunModel()->GetGunModel(2), nullptr);
    menu.Restart();
    ASSERT_TRUE(menu.InMenu());
    // The form is looked up again because the restart built a new one; its selection can now come
    // from nothing but the saved data, so this proves that the tap was stored.
    EXPECT_EQ(MainMenu(menu)->SelectedGunId(), 2);
    EXPECT_TRUE(ShowsTheEquippedGun(menu));
}

TEST_F(Carousel, ALockedGunOpensItsOfferOrItsLevelTipAndKeepsTheSelection)
{
    // At level 6 gun 3 is reached and waits to be bought; gun 4 waits for level 10.
    game::GetPlayerData()->SetCurLevel(6);
    const game::DataInstrumen& catalogue = *game::GetDataManager<game::DataInstrumen>();
    // The level set above must put the two guns in different states, or the taps below would not
    // tell the offer from the tip.
    ASSERT_EQ(catalogue.GetGunData(3)->GetRefitGunInfo().GetGunState(), game::OwnershipState::ActiveNotUnlock);
    ASSERT_EQ(catalogue.GetGunData(4)->GetRefitGunInfo().GetGunState(), game::OwnershipState::NoGet);
    const int selected = MainMenu(menu)->SelectedGunId();

    game::MainUIController& navigator = *MainMenu(menu)->Navigator();
    TapGun(4);
    EXPECT_EQ(menu.PlayedSince(before), std::vector<std::string>{"ui_notenough"});
    EXPECT_EQ(MainMenu(menu)->SelectedGunId(), selected);
    EXPECT_TRUE(navigator.IsFormOpen(UIFormId::UIPassLevelTipForm)) << "below its level: the pass-level tip";
    EXPECT_FALSE(IsOpen(UIFormId::UINewBuyGunForm));
    // The tip is closed before the second tap, so that finding it closed at the end shows that gun
    // 3 did not open it.
    navigator.CloseForm(UIFormId::UIPassLevelTipForm);
    menu.Game().Step(2);

    TapGun(3);
    EXPECT_EQ(menu.PlayedSince(before), std::vector<std::string>{"ui_notenough"});
    EXPECT_EQ(MainMenu(menu)->SelectedGunId(), selected);
    ASSERT_TRUE(navigator.IsFormOpen(UIFormId::UINewBuyGunForm)) << "reached, not bought: the gun offer";
    EXPECT_EQ(menu.Form<game::UINewBuyGunForm>(UIFormId::UINewBuyGunForm)->GunId(), 3);
    EXPECT_FALSE(IsOpen(UIFormId::UIPassLevelTipForm));
    EXPECT_EQ(game::GetPlayerData()->GetEquippedGun(), selected);
}

TEST_F(Carousel, AFlaggedUnlockSelectsAndEquipsTheGunAndAnUnknownIdChangesNothing)
{
    const int selected = MainMenu(menu)->SelectedGunId();
    // Id 999 belongs to no gun in the catalogue. The event still carries the unlock flag, so the
    // refusal has to come from the failed lookup, which also logs the id.
    game::GameManager::Event()->Fire(nullptr, game::ItemUnlockEventArgs::Create(999, game::UnlockType::Gun, true));
    menu.Game().Step(2);
    EXPECT_EQ(MainMenu(menu)->SelectedGunId(), selected);
    EXPECT_TRUE(menu.Game().Log().Contains(fw::LogLevel::Error, "999"));

    // The unlock is stored first and announced second, because the form reacts to the event by
    // reading the gun's state from the data.
    game::GetDataManager<game::DataUnlock>()->SetGunUnlock(3);
    game::GameManager::Event()->Fire(nullptr, game::ItemUnlockEventArgs::Create(3, game::UnlockType::Gun, true));
    menu.Game().Step(2);
    EXPECT_EQ(MainMenu(menu)->SelectedGunId(), 3);
    EXPECT_EQ(game::GetPlayerData()->GetEquippedGun(), 3);
    EXPECT_TRUE(ShowsTheEquippedGun(menu));
    EXPECT_LT(IndexOf(*MainMenu(menu), 3), IndexOf(*MainMenu(menu), 4)) << "it moved among the unlocked guns";
}

// A level's loading closes every form; back in the menu a tip shows again.
TEST(MainMenuTips, ATipShowsInTheMenuAfterALevel)
{
    test::TestGame game;
    test::RoadPlayer player{game};
    ASSERT_TRUE(player.WaitForMenu());
    // Waits for the way back as well as the win, since the tip form has to be opened again after
    // the level closed it.
    ASSERT_TRUE(player.PlayLevel().backInMenu);
    game.Step(30);
    ASSERT_TRUE(test::RoadPlayer::IsOpen(game::UIFormId::UITipForm));
    game::GameManager::Event()->Fire(nullptr, game::ShowTipEventArgs::Create("no video", 2.0f, 185.0f));
    game.Step(10);
    EXPECT_TRUE(test::RoadPlayer::Shown(game::UIFormId::UITipForm, "ToastPanel"));
    EXPECT_EQ(test::RoadPlayer::Text(game::UIFormId::UITipForm, "ToastText"), "no video");
}

}  // namespace
