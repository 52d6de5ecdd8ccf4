// The menu navigator's rules, case by case on a fresh game each: opening at most once, the
// music of the forms that have their own, activation, the battle start and the coin shop.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/core/ProcedureFlags.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/level/GunModelComponent.h"
#include "game/level/ShopCameraEntity.h"
#include "game/models/DataInstrumen.h"
#include "game/models/GunData.h"
#include "game/procedures/ProcedureLevel.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/RemoteSwitches.h"
#include "game/ui/menu/MainUIController.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/base/LogCapture.h"
#include "tests/game/ui/menu/MenuFixture.h"

namespace {

using game::MainUIController;
using game::UIFormId;

// Carries one case's observations. It borrows the game and owns the two marks, which EdgeCases
// sets after the boot; its braces fill the fields in this order.
struct Probe {
    menu_test::MenuGame& menu;
    std::vector<std::string> analytics;
    std::size_t voices = 0;

    MainUIController& Nav() { return menu.Menu().MainUI(); }
    // Asks the UI component, whereas IsFormOpen asks the navigator's own map. The two can
    // disagree: after a deactivation the map is empty while the form is still on screen.
    bool Shown(UIFormId id) const { return game::UIExtension::GetUGuiForm(game::GameManager::UI(), id) != nullptr; }
    // Music started since the mark, by asset.
    std::vector<std::string> MusicSince() const
    {
        // Collects starts, not the current track, so a restart of the same music shows up here
        // although Music() gives the same name before and after.
        std::vector<std::string> out;
        const auto& all = menu.Audio().Voices();
        for (std::size_t i = voices; i < all.size(); ++i)
            if (all[i].Start.GroupName == game::SoundExtension::MUSIC_GROUP)
                out.push_back(menu_test::MenuGame::Stem(all[i].Start.AssetName));
        return out;
    }
    int Count(const std::string& name) const
    {
        int n = 0;
        // Matches the whole name or the name followed by a space. For "battle_click", the line
        // "battle_click x" counts and "battle_click_2" does not.
        for (const auto& line : analytics) n += line.rfind(name + " ", 0) == 0 || line == name ? 1 : 0;
        return n;
    }
};

// act runs first and check right after it on the same probe; an act may also hold checks of states
// that its next step would wipe out.
struct Case {
    const char* name;
    std::function<void(Probe&)> act;
    std::function<void(Probe&)> check;
};

// The any holds a MainUIController pointer, and whoever unpacks it must ask for exactly that type.
std::any Owner(Probe& p) { return std::any(&p.Nav()); }

const std::vector<Case>& Cases()
{
    // Built once and shared. The stored functions capture nothing, so whatever a case remembers
    // has to live in its probe.
    static const std::vector<Case> cases{
        {"a second open of an open form does nothing, music included",
         [](Probe& p) { p.Nav().OpenForm(UIFormId::UIMainNewForm, Owner(p)); },
         [](Probe& p) {
             EXPECT_TRUE(p.Nav().IsFormOpen(UIFormId::UIMainNewForm));
             EXPECT_TRUE(p.MusicSince().empty());
         }},
        {"a forgotten main menu opens again and restarts its music",
         [](Probe& p) {
             p.Nav().CloseForm(UIFormId::UIMainNewForm);
             p.menu.Game().Step(2);
             // An open is ignored while the navigator counts the form as open, so its record is
             // dropped before the next OpenForm.
             p.Nav().ForgetForm(UIFormId::UIMainNewForm);
             p.Nav().OpenForm(UIFormId::UIMainNewForm, Owner(p));
             p.menu.Game().StepUntil([&] { return p.Shown(UIFormId::UIMainNewForm); }, 120);
         },
         [](Probe& p) {
             EXPECT_TRUE(p.Nav().IsFormOpen(UIFormId::UIMainNewForm));
             EXPECT_EQ(p.MusicSince(), std::vector<std::string>{"bgm_main"});
             EXPECT_EQ(p.menu.Music(), "bgm_main");
         }},
        {"the test-fire range silences the music, the refit form from it starts the shop's",
         [](Probe& p) {
             const game::GunData* gun = game::GetDataManager<game::DataInstrumen>()->GetGunData(1);
             // The order inside the array matters: the range takes the navigator and then the gun,
             // the refit form below takes the gun's id and then the navigator.
             p.Nav().OpenForm(UIFormId::UIFireForm, std::vector<std::any>{&p.Nav(), gun});
             p.menu.Game().Step(2);
             // Checked in the middle of the act, because the next open starts music again.
             EXPECT_EQ(p.menu.Music(), "") << "silent in the range";
             p.Nav().OpenForm(UIFormId::UIRefitGunForm, std::vector<std::any>{1, &p.Nav()});
             p.menu.Game().Step(2);
         },
         [](Probe& p) { EXPECT_EQ(p.menu.Music(), "bgm_shop") << "the array rule runs even for a refused open"; }},
        {"activation opens the main menu once, and again only after a deactivation while it is closed",
         [](Probe& p) {
             p.Nav().Activate();
             p.Nav().Activate();
             p.menu.Game().Step(2);
             EXPECT_TRUE(p.MusicSince().empty()) << "active already: nothing";
             // Deactivating empties the navigator's map but closes no form, so the following
             // Activate finds no record of the main menu and opens it again, music included.
             p.Nav().Deactivate();
             EXPECT_FALSE(p.Nav().IsFormOpen(UIFormId::UIMainNewForm)) << "the map is emptied";
             EXPECT_TRUE(p.Shown(UIFormId::UIMainNewForm)) << "the form stays on screen";
             p.Nav().Activate();
             p.menu.Game().Step(2);
         },
         [](Probe& p) {
             EXPECT_TRUE(p.Nav().IsActive());
             EXPECT_EQ(p.MusicSince(), std::vector<std::string>{"bgm_main"}) << "opened again over the stale one";
         }},
        {"the remote battle switch stops a battle after marking it",
         [](Probe& p) {
             // Answers "1" for the one key under test and the caller's fallback for other keys, so
             // the remaining switches keep their defaults.
             game::RemoteSwitches::Instance().SetConfigLookup([](std::string_view key, std::string_view fallback) {
                 return key == game::RemoteSwitches::MENU_SWITCH_KEY ? std::string("1") : std::string(fallback);
             });
             p.Nav().StartBattle("test");
             // The lookup sits in a shared instance and would reach the following cases, so it is
             // cleared at once; the battle switch has been read inside StartBattle by then.
             game::RemoteSwitches::Instance().SetConfigLookup({});
             p.menu.Game().Step(10);
         },
         [](Probe& p) {
             // The flag is set although no battle follows, which shows that the marking comes
             // before the switch is asked. Sound, report and offer come after it and must be
             // absent.
             EXPECT_TRUE(game::ProcedureFlags::Get(game::ProcedureFlags::MENU_REINIT_FLAG));
             EXPECT_TRUE(p.menu.PlayedSince(p.voices).empty());
             EXPECT_EQ(p.Count("battle_click"), 0);
             EXPECT_FALSE(p.Shown(UIFormId::UITryUseForm));
             EXPECT_EQ(test::CurrentProcedure(p.menu.Game()), &p.menu.Menu());
         }},
        {"a battle with no offer due plays start, hides the showcase and loads the level",
         [](Probe& p) { p.Nav().StartBattle("test"); },
         [](Probe& p) {
             EXPECT_EQ(p.menu.PlayedSince(p.voices), std::vector<std::string>{"start"});
             EXPECT_FALSE(game::GameManager::GunModel()->ShopCamera()->gameObject().ActiveSelf());
             EXPECT_EQ(p.Count("battle_click"), 1);
             // Stands last because it steps the game up to 600 times, and sounds played on the way
             // would spoil the exact list checked above.
             EXPECT_TRUE(test::StepUntilProcedure<game::ProcedureLevel>(p.menu.Game(), 600));
         }},
        {"the coin shop without a purchase shop is the coins-for-an-ad form, reported",
         [](Probe& p) {
             p.Nav().OpenCoinShop("test");
             p.menu.Game().Step(5);
         },
         [](Probe& p) {
             EXPECT_TRUE(p.Nav().IsFormOpen(UIFormId::UIGetCoinForm));
             // The two forms exclude each other, so both cases of the coin shop check the absent
             // one as well.
             EXPECT_FALSE(p.Nav().IsFormOpen(UIFormId::UIShopForm));
             EXPECT_EQ(p.Count("get_coin_open"), 1);
         }},
        {"the coin shop with a purchase shop is the shop form, unreported",
         [](Probe& p) {
             game::RemoteSwitches::Instance().SetConfigLookup([](std::string_view key, std::string_view fallback) {
                 return key == game::RemoteSwitches::PURCHASE_SHOP_KEY ? std::string("1") : std::string(fallback);
             });
             p.Nav().OpenCoinShop("test");
             game::RemoteSwitches::Instance().SetConfigLookup({});
             p.menu.Game().Step(5);
         },
         [](Probe& p) {
             EXPECT_TRUE(p.Nav().IsFormOpen(UIFormId::UIShopForm));
             EXPECT_FALSE(p.Nav().IsFormOpen(UIFormId::UIGetCoinForm));
             EXPECT_EQ(p.Count("get_coin_open"), 0);
         }},
    };
    return cases;
}

TEST(Navigator, EdgeCases)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // A new game for each case keeps open forms and the navigator's map from leaking into the
        // next one. A failed boot below leaves the whole test, so the later cases do not run.
        menu_test::MenuGame menu;
        ASSERT_TRUE(menu.InMenu());
        Probe probe{menu, {}, 0};
        // The sender refers to the probe of this round and is cleared at the end of the loop body,
        // before the probe goes out of scope.
        game::AnalyticsEvents::Instance().SetEventSender(
            [&](const std::string& name, const std::vector<std::string>&, const std::vector<std::string>&) {
                probe.analytics.push_back(name);
            });
        // Marked after the boot, so the menu's first bgm_main is not counted as music started by
        // the case.
        probe.voices = menu.VoiceCount();
        c.act(probe);
        c.check(probe);
        game::AnalyticsEvents::Instance().SetEventSender({});
    }
}

}  // namespace

namespace {

// A form id whose asset names no form class: each open is refused, and the run is told once.
TEST(Navigator, AFormWithoutAClassOpensNothingAndIsLoggedOncePerRun)
{
    menu_test::MenuGame menu;
    ASSERT_TRUE(menu.InMenu());
    // The gun offer's id served by an asset no class is registered for; the next boot sets the
    // game's own rule again.
    game::UIExtension::SetFormVariant(UIFormId::UINewBuyGunForm, "NoSuchForm", [] { return true; });
    MainUIController& nav = menu.Menu().MainUI();
    // Three tries with frames between them tell "once per run" from "once per open": the error
    // count at the end must be 1 and not 3.
    for (int i = 0; i < 3; ++i) {
        nav.OpenForm(UIFormId::UINewBuyGunForm, std::vector<std::any>{3, &nav});
        menu.Game().Step(2);
    }
    // A refused open must leave no record behind, since a form recorded as open would have its
    // later opens ignored.
    EXPECT_FALSE(nav.IsFormOpen(UIFormId::UINewBuyGunForm));
    EXPECT_FALSE(game::UIExtension::HasUIForm(game::GameManager::UI(), UIFormId::UINewBuyGunForm));
    EXPECT_EQ(menu.Game().Log().Count(fw::LogLevel::Error, "NoSuchForm"), 1u);
}

}  // namespace
