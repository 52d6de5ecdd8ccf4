/*
 * Drives the remote switches and the battle analytics through injected functions, so no real
 * configuration or event sender takes part. The fixture restarts the game with a DataLevel
 * component before each test and clears both functions afterwards. One test turns configured texts
 * into switch answers; the other follows the battle count from EnterBattle into the sent event and
 * over a save and load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/models/DataLevel.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/RemoteSwitches.h"
#include "tests/game/data/ProgressFixture.h"

namespace game::testing {
namespace {

class ArmsSwitchesTest : public ProgressFixture {
protected:
    void SetUp() override
    {
        ProgressFixture::SetUp();
        Restart(nullptr, [](fw::DataComponent& data) { data.Add<DataLevel>(); });
    }
    void TearDown() override
    {
        // The functions the tests install refer to locals of the test body, so they must not stay
        // in place for the next test.
        RemoteSwitches::Instance().SetConfigLookup({});
        AnalyticsEvents::Instance().SetEventSender({});
        ProgressFixture::TearDown();
    }
};

TEST_F(ArmsSwitchesTest, TryGunLevelAndPurchaseShop)
{
    std::vector<std::string> asked;
    std::string tryGunLevel = "5";
    RemoteSwitches::Instance().SetConfigLookup([&](std::string_view key, std::string_view fallback) {
        asked.emplace_back(key);
        if (key == RemoteSwitches::TRY_GUN_LEVEL_KEY) return tryGunLevel;
        if (key == RemoteSwitches::PURCHASE_SHOP_KEY) return std::string("1");
        return std::string(fallback);
    });
    struct Case {
        int level;
        std::string configured;
        bool reached;
    };
    // A level is reached when it is at or above the configured one: with "5", level 4 is not and
    // level 5 is. "x" is no number, and the answers are then those of a configured 2.
    for (const Case& c :
         {Case{4, "5", false}, Case{5, "5", true}, Case{6, "5", true}, Case{1, "x", false}, Case{2, "x", true}}) {
        Store().SetCurLevel(c.level);
        tryGunLevel = c.configured;
        EXPECT_EQ(RemoteSwitches::Instance().IsTryGunLevelReached(), c.reached) << c.level << " " << c.configured;
    }
    // The loop's keys are dropped, so the comparison below shows that the shop switch asks for one
    // key, once.
    asked.clear();
    EXPECT_TRUE(RemoteSwitches::Instance().IsPurchaseShopOn());  // configured on
    EXPECT_EQ(asked, (std::vector<std::string>{std::string(RemoteSwitches::PURCHASE_SHOP_KEY)}));
}

TEST_F(ArmsSwitchesTest, EnteringABattleCountsItForTheRunAndReportsIt)
{
    std::vector<std::string> sent;
    AnalyticsEvents::Instance().SetEventSender(
        [&](const std::string& name, const std::vector<std::string>&, const std::vector<std::string>& values) {
            // Only the name and the number of values are kept: the test pins how many fields are
            // sent, not what they hold.
            sent.push_back(name + " " + std::to_string(values.size()));
        });
    AnalyticsSessionData& session = AnalyticsEvents::Instance().GetSessionData();
    session.Load(Store());
    EXPECT_EQ(session.BattleCount(), 0);
    AnalyticsEvents::Instance().EnterBattle();
    AnalyticsEvents::Instance().EnterBattle();
    EXPECT_EQ(session.BattleCount(), 2);
    // The common fields, then the try gun and the two totals.
    EXPECT_EQ(sent, (std::vector<std::string>{"battle_enter 13", "battle_enter 13"}));
    // Not stored: the next run counts from 0.
    session.Save(Store());
    session.Load(Store());
    EXPECT_EQ(session.BattleCount(), 0);
}

}  // namespace
}  // namespace game::testing
