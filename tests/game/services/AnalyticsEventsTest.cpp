#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/progress/AnalyticsSessionData.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/models/DataInstrumen.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/services/AdSceneNames.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/RemoteSwitches.h"
#include "platform/android/AnalyticsFile.h"
#include "tests/game/frame/ProcedureTestSupport.h"
#include "tests/support/FakeClock.h"

namespace {

using game::AnalyticsEvents;
using game::AnalyticsSessionData;
using Keys = std::vector<std::string>;

AnalyticsEvents& Events() { return AnalyticsEvents::Instance(); }
AnalyticsSessionData& Session() { return AnalyticsSessionData::Instance(); }

const Keys COMMON{"install_date", "today",     "coins",       "level",        "total_losses",
                  "total_rv",     "total_int", "app_version", "equipped_gun", "equipped_parts"};

Keys WithCommon(Keys own)
{
    Keys keys = COMMON;
    keys.insert(keys.end(), own.begin(), own.end());
    return keys;
}

// A game in its menu; what it sends is read from the Android side's call log and its file.
struct Sent {
    test::TestGame game;
    std::size_t from = 0;
    Sent() { EXPECT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(game)); }
    void Mark() { from = game.Android().Log().Calls("analyticsEvent").size(); }
    // (name, keys) of the events sent since the mark.
    std::vector<std::pair<std::string, Keys>> Since()
    {
        std::vector<std::pair<std::string, Keys>> events;
        const auto calls = game.Android().Log().Calls("analyticsEvent");
        for (std::size_t i = from; i < calls.size(); ++i) {
            Keys keys;
            std::string rest = calls[i].Args.at(1);
            for (std::size_t at = 0; !rest.empty();) {
                at = rest.find(',');
                keys.push_back(rest.substr(0, at));
                rest = at == std::string::npos ? std::string() : rest.substr(at + 1);
            }
            events.emplace_back(calls[i].Args.at(0), keys);
        }
        return events;
    }
    std::vector<std::string> NamesSince()
    {
        std::vector<std::string> names;
        for (const auto& [name, keys] : Since()) names.push_back(name);
        return names;
    }
};

TEST(AnalyticsEvents, EveryEventCarriesItsKeysInOrder)
{
    Sent sent;
    struct Case {
        const char* name;
        std::function<void()> send;
        std::vector<std::pair<std::string, Keys>> events;
    };
    const std::vector<Case> cases = {
        {"battle_end, lost and revived? no: lost",
         [] { Events().EndBattle(false, {.LevelId = 3, .Seconds = 12.5}); },
         {{"battle_end",
           WithCommon({"win", "revived", "try_gun", "wins", "losses", "level_time", "day_wins", "day_losses"})},
          {"battle_fail", WithCommon({"aim_times", "killed_types"})}}},
        {"a won, revived battle",
         [] { Events().EndBattle(true, {.Revived = true, .LevelId = 3}); },
         {{"battle_end",
           WithCommon({"win", "revived", "try_gun", "wins", "losses", "level_time", "day_wins", "day_losses"})},
          {"resurgence", WithCommon({"try_gun", "aim_times", "progress"})}}},
        {"the wave",
         [] {
             AnalyticsEvents::BattleWave wave;
             wave.Wave = 2;
             wave.Bullets = 3;
             Events().EndBattleWave(wave);
         },
         {{"battle_wave", WithCommon({"wave", "wave_time", "bullets", "killed_types", "later_targets"})}}},
        {"no coins won sends nothing", [] { Events().GameResultCoin(0, true); }, {}},
        {"coins won", [] { Events().GameResultCoin(120, false); }, {{"result_coin", WithCommon({"ad", "coins_won"})}}},
        {"a refit close at shutdown",
         [] { Events().CloseRefitForm("menu", 101, "1:2", 3.5, true); },
         {{"refit_close", {"place", "gun", "clicks", "form_time"}}}},
        {"a refit close",
         [] { Events().CloseRefitForm("menu", 101, "1:2", 3.5, false); },
         {{"refit_close", WithCommon({"place", "gun", "clicks", "form_time", "unlocked_guns", "unlocked_parts"})}}},
        {"a fire form close at shutdown",
         [] { Events().CloseFireForm(true, false, 5, "1:0", 2, 3, 0, 1, 9.0, true); },
         {{"fire_close",
           {"auto", "touch_magazine", "bullets", "reloads", "bolt_pulls", "shots", "guided_bolt_pulls", "turns",
            "form_time", "shutdown"}}}},
        {"an owned gun",
         [] { Events().CutGun("menu", game::GetDataManager<game::DataInstrumen>()->EquippedGunId()); },
         {{"gun_cut", WithCommon({"place", "gun", "owned"})}}},
        {"a try-gun view with one flag",
         [] { Events().TryGunShowView(true, false, "101", 1); },
         {{"try_gun_view", WithCommon({"ad_type", "used", "gun_info", "screen"})}}},
        {"a try-gun view with both",
         [] { Events().TryGunShowView(true, true, "101", 1); },
         {{"try_gun_view", WithCommon({"ad_type", "used", "gun_info", "screen"})},
          {"try_gun", WithCommon({"gun_info", "try_ad", "try_type", "place"})}}},
        {"a form", [] { Events().OpenForm("UIMainNewForm", true); }, {{"ui_form", WithCommon({"form", "open"})}}},
        {"an online box by time",
         [] { Events().BoxPopTime(2, 5, false); },
         {{"box_open_time", WithCommon({"box", "reward", "ad"})}}},
        {"a no-ads result", [] { Events().BuyNoadsResult(false); }, {{"noads_result", WithCommon({"success"})}}},
    };
    for (const Case& c : cases) {
        sent.Mark();
        c.send();
        EXPECT_EQ(sent.Since(), c.events) << c.name;
    }
    // A gun not owned carries its unlock rule too.
    sent.Mark();
    Events().CutGun("menu", 999999);
    ASSERT_EQ(sent.Since().size(), 1u);
    EXPECT_EQ(sent.Since()[0].second,
              WithCommon({"place", "gun", "owned", "unlock_level", "unlock_way", "unlock_cost"}));

    // The same events reach the data folder's file, one line each, fields in the sent order.
    ASSERT_TRUE(sent.game.Android().WaitIdle());
    std::ifstream in(sent.game.DataDir() / android::AnalyticsFile::FILE_NAME);
    std::string last;
    for (std::string line; std::getline(in, line);) last = line;
    const auto json = nlohmann::ordered_json::parse(last);
    EXPECT_EQ(json["name"], "gun_cut");
    EXPECT_EQ(json["fields"].begin().key(), "install_date");
    EXPECT_EQ(json["fields"]["owned"], AnalyticsEvents::FALSE_TEXT);
}

TEST(AnalyticsEvents, TheBattleQueuesAreReadBeforeTheyClear)
{
    Sent sent;
    Session().AddKilledTarget(static_cast<game::TargetType>(3));
    Session().AddKilledTarget(static_cast<game::TargetType>(5));
    sent.Mark();
    AnalyticsEvents::BattleWave wave;
    wave.Wave = 1;
    Events().EndBattleWave(wave);
    Events().EndBattle(false, {});
    const auto calls = sent.game.Android().Log().Calls("analyticsEvent");
    ASSERT_GE(calls.size(), sent.from + 3);
    EXPECT_NE(calls[sent.from].Args[2].find("3|5"), std::string::npos) << calls[sent.from].Args[2];
    EXPECT_NE(calls[sent.from + 2].Args[2].find("3|5"), std::string::npos) << calls[sent.from + 2].Args[2];
}

TEST(AnalyticsEvents, CountBucketKeepsOneToFiveAndFoldsTheRest)
{
    const std::vector<std::pair<int, int>> cases = {{1, 1}, {5, 5}, {6, 5}, {9, 5}, {10, 10}, {57, 10}};
    for (const auto& [count, bucket] : cases) EXPECT_EQ(AnalyticsEvents::CountBucket(count), bucket) << count;
}

TEST(AnalyticsCounters, TwoVideosTenSecondsApartAreTooSoonTheSecondTime)
{
    test::FakeClock clock;
    clock.SetLocal(2026, 5, 1, 12);
    Sent sent;
    game::RemoteSwitches::Instance().SetConfigLookup(nullptr);
    sent.Mark();
    Events().DisplayRV(game::AdSceneNames::CoinScene, true);
    const auto first = sent.NamesSince();
    EXPECT_EQ(std::count(first.begin(), first.end(), "rv_too_often"), 0);
    EXPECT_EQ(first.front(), "rewarded_video");
    EXPECT_EQ(first[1], "rv_finish");
    clock.Advance(std::chrono::seconds(10));
    sent.Mark();
    Events().DisplayRV(game::AdSceneNames::CoinScene, true);
    const auto second = sent.NamesSince();
    EXPECT_EQ(std::count(second.begin(), second.end(), "rv_too_often"), 1);
    EXPECT_EQ(Session().TotalRewardedVideoCount(), 2);
    EXPECT_NE(std::find(second.begin(), second.end(), "rv_day_0"), second.end());
    EXPECT_NE(std::find(second.begin(), second.end(), "rv_bucket_0_2"), second.end());
    sent.Mark();
    Events().DisplayRV(game::AdSceneNames::CoinScene, false);
    EXPECT_EQ(sent.NamesSince(), std::vector<std::string>{"rewarded_video"}) << "an unwatched one counts nothing";
    EXPECT_EQ(Session().TotalRewardedVideoCount(), 2);
}

TEST(AnalyticsCounters, DayIndexSevenCountsInTotalButNotOnADayAndAClockSetBackIsDayZero)
{
    test::FakeClock clock;
    clock.SetLocal(2026, 5, 1, 23, 30);
    Sent sent;
    EXPECT_EQ(Session().CountRewardedVideoDay(), 0);
    clock.SetLocal(2026, 5, 2, 0, 10);
    EXPECT_EQ(Session().CountRewardedVideoDay(), 1) << "calendar dates, not 24 hours";
    clock.SetLocal(2026, 5, 8, 9);
    sent.Mark();
    const int total = Session().TotalRewardedVideoCount();
    Events().DisplayRVFinish("coin");
    const auto names = sent.NamesSince();
    EXPECT_EQ(std::find(names.begin(), names.end(), "rv_day_7"), names.end());
    EXPECT_EQ(Session().TotalRewardedVideoCount(), total + 1);
    EXPECT_EQ(AnalyticsSessionData::JoinDayCounts(Session().RewardedVideoDayCounts()), "1,1,0,0,0,0,0");
    clock.SetLocal(2026, 4, 20, 9);
    EXPECT_EQ(Session().CountRewardedVideoDay(), 0);
}

TEST(AnalyticsCounters, DayCountsRoundTripAndTheInstallDateIsSetOnce)
{
    EXPECT_EQ(AnalyticsSessionData::JoinDayCounts(AnalyticsSessionData::ParseDayCounts("3,0,0,0,0,0,1")),
              "3,0,0,0,0,0,1");
    test::FakeClock clock;
    clock.SetLocal(2026, 5, 1, 12);
    Sent sent;
    const std::string installed = Session().InstallDate();
    EXPECT_FALSE(installed.empty());
    clock.SetLocal(2026, 6, 1, 12);
    sent.game.Restart();
    ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(sent.game));
    EXPECT_EQ(Session().InstallDate(), installed);
}

}  // namespace
