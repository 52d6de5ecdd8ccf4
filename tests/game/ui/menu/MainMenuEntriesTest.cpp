// The main menu's timed entries: the online box with its countdown and the flying airdrop button.
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameManager.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/data/tables/UIFormId.h"
#include "game/events/AirdropTimeoutEventArgs.h"
#include "game/events/OnlineBoxCloseEventArgs.h"
#include "game/frame/ui/UGuiForm.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataLevel.h"
#include "game/models/DataUIAirdrop.h"
#include "game/models/DataUIOnlineBox.h"
#include "game/models/OnlineBoxRecord.h"
#include "game/services/RemoteSwitches.h"
#include "game/ui/menu/UIMainNewForm.h"
#include "platform/framework/base/LogCapture.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/menu/MenuFixture.h"

namespace {

using game::UIFormId;
using game::UIMainNewForm;

class MenuEntries : public ::testing::Test {
protected:
    UIMainNewForm& Main() { return *menu.Form<UIMainNewForm>(UIFormId::UIMainNewForm); }
    const ui::Node* Widget(const char* path) { return menu_test::MenuGame::Find(Main(), path); }
    bool Shown(const char* path)
    {
        const ui::Node* node = Widget(path);
        return node != nullptr && node->ActiveInHierarchy();
    }
    game::DataUIOnlineBox& Boxes() { return *game::GetDataManager<game::DataUIOnlineBox>(); }
    // The one waiting box has this many seconds left; the box forms' close refreshes the entry.
    void OneBoxLeft(int seconds)
    {
        game::OnlineBoxRecord box;
        box.BoxId = 1;
        box.RemainSeconds = seconds;
        Boxes().LineBoxInfoList().assign(1, box);
        game::GameManager::Event()->Fire(nullptr, game::OnlineBoxCloseEventArgs::Create());
        menu.Game().Step(2);
    }

    menu_test::MenuGame menu;
};

TEST_F(MenuEntries, ABoxWithNoTimeLeftIsReadyAndATapOpensItsRewardAndHidesTheGroup)
{
    ASSERT_TRUE(menu.InMenu());
    OneBoxLeft(0);
    EXPECT_TRUE(Main().IsBoxReady());
    EXPECT_TRUE(Shown("m_Transform_Box"));
    EXPECT_FALSE(Shown("m_Transform_Box/obj_boxTime")) << "no countdown";
    EXPECT_EQ(Main().BoxAnimatorState(), 1);
    menu.Game().Step(30);  // the pop-in runs out
    ASSERT_TRUE(menu.Tap(Main(), "m_Transform_Box/m_BtnOnlineBox"));
    EXPECT_FALSE(Shown("m_Transform_Box"));
    // The box reward form opens with [false, 0]: this made-up box pays nothing, so it says so and
    // closes.
    EXPECT_TRUE(menu.Game().StepUntil(
        [&] { return menu.Game().Log().Contains(fw::LogLevel::Warning, "(by ad false, index 0)"); }, 120));
}

// The box reward form closes paid or not; the entry then shows what the list still holds.
struct AfterReward {
    const char* name;
    bool collect;   // else the form is closed without its tap
    int secondBox;  // seconds left on a second waiting box; -1 for none
    bool entryShown;
    bool ready;
};

class BoxEntryAfterReward : public MenuEntries, public ::testing::WithParamInterface<AfterReward> {};

TEST_P(BoxEntryAfterReward, FollowsTheBoxListWhenTheRewardFormCloses)
{
    const AfterReward& c = GetParam();
    ASSERT_TRUE(menu.InMenu());
    game::OnlineBoxRecord coins;
    coins.BoxId = 4;
    coins.BoxType = 2;
    coins.TimeReward = "2|200";
    coins.AdReward = "2|300~500";
    Boxes().LineBoxInfoList().assign(1, coins);
    if (c.secondBox >= 0) {
        game::OnlineBoxRecord next = coins;
        next.BoxId = 1;
        next.RemainSeconds = c.secondBox;
        Boxes().LineBoxInfoList().push_back(next);
    }
    game::GameManager::Event()->Fire(nullptr, game::OnlineBoxCloseEventArgs::Create());
    menu.Game().Step(30);
    ASSERT_TRUE(Main().IsBoxReady());
    ASSERT_TRUE(menu.Tap(Main(), "m_Transform_Box/m_BtnOnlineBox"));
    EXPECT_FALSE(Shown("m_Transform_Box"));
    const auto* reward = menu.Form<game::UGuiForm>(UIFormId::UIGetBoxRewardForm);
    ASSERT_NE(reward, nullptr);
    menu.Game().Step(30);
    EXPECT_FALSE(Shown("m_Transform_Box")) << "hidden while the reward form is up";
    if (c.collect) {
        ASSERT_TRUE(menu.Tap(*reward, "AwardGroup/AwardButton"));
    } else {
        game::UIExtension::CloseUIForm(game::GameManager::UI(), UIFormId::UIGetBoxRewardForm);
    }
    menu.Game().Step(2);
    ASSERT_FALSE(game::UIExtension::HasUIForm(game::GameManager::UI(), UIFormId::UIGetBoxRewardForm));
    EXPECT_EQ(Shown("m_Transform_Box"), c.entryShown);
    EXPECT_EQ(Main().IsBoxReady(), c.ready);
    EXPECT_EQ(Shown("m_Transform_Box/obj_boxTime"), c.entryShown && !c.ready) << "the next box counts down";
}

INSTANTIATE_TEST_SUITE_P(Roads, BoxEntryAfterReward,
                         ::testing::Values(AfterReward{"ClosedUnpaid", false, -1, true, true},
                                           AfterReward{"Collected", true, -1, false, false},
                                           AfterReward{"CollectedWithAnotherWaiting", true, 120, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuEntries, ACountdownShowsTheTimeLeftAndStopsAtZero)
{
    ASSERT_TRUE(menu.InMenu());
    OneBoxLeft(3);
    EXPECT_FALSE(Main().IsBoxReady());
    EXPECT_TRUE(Shown("m_Transform_Box/obj_boxTime"));
    const ui::Text* text = Widget("m_Transform_Box/obj_boxTime/m_TxtOnlineBox")->GetComponent<ui::Text>();
    const std::string first = text->GetText();
    EXPECT_FALSE(first.empty());
    // The box manager counts the seconds down; the entry reads them each second.
    ASSERT_TRUE(menu.Game().StepUntil([&] { return Main().IsBoxReady(); }, 6 * 60));
    EXPECT_FALSE(Shown("m_Transform_Box/obj_boxTime"));
    const std::string last = text->GetText();
    menu.Game().Step(3 * 60);
    EXPECT_EQ(text->GetText(), last) << "the countdown's timer stopped";
    EXPECT_FALSE(Main().IsCountdownRunning());
}

TEST_F(MenuEntries, WithoutAWaitingBoxTheGroupIsHidden)
{
    ASSERT_TRUE(menu.InMenu());
    Boxes().LineBoxInfoList().clear();
    game::GameManager::Event()->Fire(nullptr, game::OnlineBoxCloseEventArgs::Create());
    menu.Game().Step(2);
    EXPECT_FALSE(Shown("m_Transform_Box"));
}

TEST_F(MenuEntries, TheAirdropButtonFliesOnlyWhileThePlaneIsOut)
{
    ASSERT_TRUE(menu.InMenu());
    EXPECT_FALSE(Shown("m_Btn_AirBox"));
    auto* airdrop = game::GetDataManager<game::DataUIAirdrop>();
    airdrop->TimerOutUAV();
    menu.Game().Step(2);
    ASSERT_TRUE(Shown("m_Btn_AirBox"));
    menu.Game().Step(30);
    EXPECT_FLOAT_EQ(Widget("m_Btn_AirBox")->Transform().LocalPosition().x, airdrop->AirDropPos());
    const int frames = static_cast<int>(airdrop->AirAnimTime() * 60.0f) + 30;
    ASSERT_TRUE(menu.Game().StepUntil([&] { return !Shown("m_Btn_AirBox"); }, frames));
}

// The menu's open asks the airdrop's gate; only a pass starts the plane's timer, which soon brings
// the flying button. The gate wants the airdrop level and an odd run of wins or an
// even run of losses.
struct AirdropGate {
    const char* name;
    int level;
    int wins;
    int losses;
    bool flies;
};

class AirdropAtOpen : public MenuEntries, public ::testing::WithParamInterface<AirdropGate> {};

TEST_P(AirdropAtOpen, StartsThePlanesTimerOnlyWhenTheGateLetsItThrough)
{
    ASSERT_TRUE(menu.InMenu());
    const AirdropGate& gate = GetParam();
    if (gate.level > 0) {
        game::GetPlayerData()->SetCurLevel(gate.level);
        // Results in a row, as levels end; a win clears the losses and a loss the wins.
        game::DataLevel& level = *game::GetDataManager<game::DataLevel>();
        for (int i = 0; i < gate.wins; ++i) level.AddBattleResultTimes(true);
        for (int i = 0; i < gate.losses; ++i) level.AddBattleResultTimes(false);
    }
    menu.Restart();
    ASSERT_TRUE(menu.InMenu());
    const game::DataUIAirdrop& airdrop = *game::GetDataManager<game::DataUIAirdrop>();
    EXPECT_EQ(airdrop.IsShowAirDrop(), gate.flies);
    EXPECT_EQ(Shown("m_Btn_AirBox"), gate.flies);
    EXPECT_FALSE(airdrop.HasPendingTimer()) << "a started timer has run out by now";
}

INSTANTIATE_TEST_SUITE_P(Gates, AirdropAtOpen,
                         ::testing::Values(AirdropGate{"FreshInstall", 0, 0, 0, false},
                                           AirdropGate{"FirstWin", game::RemoteSwitches::AIRDROP_LEVEL, 1, 0, true},
                                           AirdropGate{"SecondLoss", game::RemoteSwitches::AIRDROP_LEVEL, 0, 2, true},
                                           AirdropGate{"SecondWin", game::RemoteSwitches::AIRDROP_LEVEL, 2, 0, false},
                                           AirdropGate{"BelowItsLevel", game::RemoteSwitches::AIRDROP_LEVEL - 1, 1, 0,
                                                       false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
