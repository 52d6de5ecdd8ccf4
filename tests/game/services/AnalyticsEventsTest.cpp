/*
 * Sends analytics events through the AnalyticsEvents facade from a game in its menu and checks
 * what reaches the simulated Android side. Events are read back in two ways: from the call log,
 * through Sent, and from the JSON lines file, through ReadFileEvents. Both keep a starting
 * position, so a check sees just the events sent after it. The facade and its session counters are
 * singletons whose state carries from one call to the next, so the order of sends within a test
 * matters. A fake clock fixes the dates that day counts and install dates depend on.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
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
#include "game/targets/KillKind.h"
#include "platform/android/AnalyticsFile.h"
#include "tests/game/frame/ProcedureTestSupport.h"
#include "tests/support/FakeClock.h"

namespace {

using game::AnalyticsEvents;
using game::AnalyticsSessionData;
using Keys = std::vector<std::string>;

AnalyticsEvents& Events() { return AnalyticsEvents::Instance(); }
// The facade reports from this same session, so a test can add kills here and find them in the
// next event, or read a counter to work out an expected name.
AnalyticsSessionData& Session() { return AnalyticsSessionData::Instance(); }

// The order is part of the check: ExpectEvents compares keys position by position, and the first
// test reads values by index, such as 3 for level and 8 for equipped_gun. Moving a key here means
// changing those indices too.
const Keys COMMON{"install_date", "today",     "coins",       "level",        "total_losses",
                  "total_rv",     "total_int", "app_version", "equipped_gun", "equipped_parts"};

// A game in its menu; what it sends is read from the Android side's call log and its file.
struct Sent {
    test::TestGame game;
    // Index into the log's analyticsEvent calls. Until the first Mark it is 0, so Since would also
    // return what the game sent on its way to the menu.
    std::size_t from = 0;
    Sent() { EXPECT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(game)); }
    // Stores the number of calls so far instead of clearing the log, so it must be called right
    // before the send under test.
    void Mark() { from = game.Android().Log().Calls("analyticsEvent").size(); }
    // (name, keys) of the events sent since the mark.
    std::vector<std::pair<std::string, Keys>> Since()
    {
        std::vector<std::pair<std::string, Keys>> events;
        const auto calls = game.Android().Log().Calls("analyticsEvent");
        for (std::size_t i = from; i < calls.size(); ++i) {
            Keys keys;
            // Argument 0 is the event's name and argument 1 its keys, joined by commas.
            std::string rest = calls[i].Args.at(1);
            // Cuts one key off the front in each round: "a,b" gives "a" and leaves "b", then finds
            // no comma, gives "b" and leaves nothing. An empty string gives no keys at all.
            for (std::size_t at = 0; !rest.empty();) {
                at = rest.find(',');
                keys.push_back(rest.substr(0, at));
                rest = at == std::string::npos ? std::string() : rest.substr(at + 1);
            }
            events.emplace_back(calls[i].Args.at(0), keys);
        }
        return events;
    }
    // For tests that care which events went out and in what order, but not about their fields.
    std::vector<std::string> NamesSince()
    {
        std::vector<std::string> names;
        for (const auto& [name, keys] : Since()) names.push_back(name);
        return names;
    }
};

// One event as the Android side's file holds it: its name and its fields in the sent order.
struct Event {
    std::string name;
    // A list of pairs and not a map, because a map would sort the keys and lose the order being
    // tested.
    std::vector<std::pair<std::string, std::string>> fields;
};

// Any value: it comes from the running game (a date, a balance), not from the operation.
constexpr const char* ANY = "*";

struct Expected {
    std::string name;
    // False for events that carry their own fields alone, such as the numbered milestones and a
    // form closed at shutdown.
    bool common = true;  // the ten common player fields first
    // The fields after the common ones, in sent order. ANY as a value checks the key and its place
    // but not the content.
    std::vector<std::pair<std::string, std::string>> own;
};

// The lines added to analytics.jsonl since `from`, once the Android side's worker has written them.
std::vector<Event> ReadFileEvents(test::TestGame& game, std::size_t& from)
{
    // The Android side writes on a worker, so the file is opened only after it is idle; otherwise
    // the last events could be missing.
    EXPECT_TRUE(game.Android().WaitIdle());
    std::ifstream in(game.DataDir() / android::AnalyticsFile::FILE_NAME);
    std::vector<Event> events;
    std::size_t line = 0;
    for (std::string text; std::getline(in, text); ++line) {
        // Counts lines, not events: lines of other calls also move the position, so `from` stays a
        // true line number.
        if (line < from) continue;
        // The ordered variant keeps the fields as written. Plain nlohmann::json sorts object keys,
        // which would make the order checks meaningless.
        const auto json = nlohmann::ordered_json::parse(text);
        if (json["call"] != "event") continue;
        Event e{json["name"], {}};
        // get<std::string>() throws on a JSON number or boolean, so this also requires that field
        // values are written as text.
        for (const auto& [key, value] : json["fields"].items()) e.fields.emplace_back(key, value.get<std::string>());
        events.push_back(std::move(e));
    }
    // Moves the caller's position past everything read, so the next call returns only newer lines.
    from = line;
    return events;
}

// Builds the full list of wanted fields for each event and compares it by position. The ASSERTs
// leave this helper only; the calling test goes on with its next case.
void ExpectEvents(const std::vector<Event>& got, const std::vector<Expected>& want, const std::string& what)
{
    // The sizes must match before the loop, which uses one index for both lists.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
        const Event& e = got[i];
        const Expected& w = want[i];
        EXPECT_EQ(e.name, w.name) << what;
        std::vector<std::pair<std::string, std::string>> wanted;
        if (w.common)
            for (const std::string& key : COMMON) wanted.emplace_back(key, ANY);
        // Own fields follow the common ones, so with common set the first own field is at index
        // 10, and without it at index 0.
        wanted.insert(wanted.end(), w.own.begin(), w.own.end());
        ASSERT_EQ(e.fields.size(), wanted.size()) << what << ": " << e.name;
        for (std::size_t f = 0; f < wanted.size(); ++f) {
            EXPECT_EQ(e.fields[f].first, wanted[f].first) << what << ": " << e.name << " field " << f;
            // Compares text, not pointers, as one side is a std::string. An expected value of "*"
            // therefore matches whatever was sent.
            if (wanted[f].second != ANY) {
                EXPECT_EQ(e.fields[f].second, wanted[f].second) << what << ": " << e.name << " " << wanted[f].first;
            }
        }
    }
}

// Every operation of the facade through a game in its menu: each event's name, its fields' keys in
// order and the values the operation decides, read from the Android side's file; the call log
// carries the same events.
TEST(AnalyticsEvents, EveryEventCarriesItsKeysAndValuesInOrder)
{
    // Set before the game is built, so that the install date is taken from the fake clock; the
    // last checks of this test expect 20260501 for it.
    test::FakeClock clock;
    clock.SetLocal(2026, 5, 1, 12);
    Sent sent;
    game::RemoteSwitches::Instance().SetConfigLookup(nullptr);
    const std::string scene(game::AdSceneNames::CoinScene);
    // Read from the running game, because the owned-gun case needs a gun the player really has.
    const int equipped = game::GetDataManager<game::DataInstrumen>()->EquippedGunId();
    // The counters the ad sequences name their milestones by, read as each case starts.
    const auto rv = [] { return std::to_string(Session().TotalRewardedVideoCount()); };
    const auto ints = [] { return std::to_string(Session().TotalInterstitialCount()); };
    struct Case {
        const char* name;
        std::function<void()> send;
        // A function and not a list, so that expected names and counts are worked out when the
        // case starts and include what earlier cases have counted.
        std::function<std::vector<Expected>()> events;
    };
    using E = std::vector<Expected>;
    // Wraps a list that depends on no counter, so that it fits the same function type as the
    // computed ones.
    const auto fixed = [](E events) { return [events] { return events; }; };
    // The order of the cases matters, since kills and ad counts carry over. Number formats differ
    // by event: a kill-cam of 2.7 s goes out as "2", cut and not rounded, a form time of 3.5 as
    // "3.5s", and 12.5 s in level 3 as "3_12.50".
    const std::vector<Case> cases = {
        // ---- Battle ----
        {"entering a battle", [] { Events().EnterBattle(); },
         fixed({{"battle_enter", true, {{"try_gun", "none"}, {"wins", ANY}, {"losses", ANY}}}})},
        {"running to an area", [] { Events().StartRunArea(); }, fixed({{"run_area_start", true, {{"area", ANY}}}})},
        {"the run's end", [] { Events().EndRunArea(); }, fixed({{"run_area_end", true, {{"area_time", ANY}}}})},
        {"a wave's end",
         [] {
             // Each kill lands in both the wave's list and the level's. The wave event reports
             // them as "3|5", and the lost battle further down still finds them in the level's
             // list.
             Session().AddKilledTarget(static_cast<game::TargetType>(3));
             Session().AddKilledTarget(static_cast<game::TargetType>(5));
             AnalyticsEvents::BattleWave wave;
             // Wave 2 is expected as "1" in the event, one less than the number given here.
             wave.Wave = 2;
             wave.Seconds = 12.5;
             wave.Bullets = 3;
             wave.LaterTargets = {static_cast<game::TargetType>(1), static_cast<game::TargetType>(4)};
             Events().EndBattleWave(wave);
             // Empties the wave's list only. Clearing the level's kills here as well would break
             // the "3|5" expected from the later fail report.
             Session().ClearWaveKills();
         },
         fixed({{"battle_wave",
                 true,
                 {{"wave", "1"},
                  {"wave_time", "12.5"},
                  {"bullets", "3"},
                  {"killed_types", "3|5"},
                  {"later_targets", "1|4"}}}})},
        {"a target with no kill kind", [] { Events().ClearTarget("Terrorist", 1.25, {}); },
         fixed({{"clear_target", true, {{"target", "Terrorist"}, {"time", "1.25"}, {"kinds", "Normal"}}}})},
        {"a target with two kill kinds",
         [] {
             // Kinds are joined by "|" in the order given here. The case before this one shows
             // that an empty list is sent as "Normal" and not as an empty value.
             Events().ClearTarget("Hostage", 0.5, {game::KillKind::HeadKill, game::KillKind::DoubleKill});
         },
         fixed({{"clear_target", true, {{"target", "Hostage"}, {"time", "0.5"}, {"kinds", "HeadKill|DoubleKill"}}}})},
        {"the kill-cam's start", [] { Events().StartKillTime(); }, fixed({{"kill_time_start", true, {}}})},
        {"the kill-cam's end, in whole seconds", [] { Events().EndKillTime(2.7); },
         fixed({{"kill_time_end", true, {{"duration", "2"}}}})},
        {"a lost battle: its end, then its fail report",
         [] { Events().EndBattle(false, {.LevelId = 3, .Seconds = 12.5, .DayWins = 1, .DayLosses = 2}); },
         fixed({{"battle_end",
                 true,
                 {{"win", "0"},
                  {"revived", "0"},
                  {"try_gun", "none"},
                  {"wins", ANY},
                  {"losses", ANY},
                  {"level_time", "3_12.50"},
                  {"day_wins", "1"},
                  {"day_losses", "2"}}},
                {"battle_fail", true, {{"aim_times", ANY}, {"killed_types", "3|5"}}}})},
        {"a won, revived battle: its end, then its revival",
         [] {
             // Drops kills 3 and 5 from the level, which is why the lost, revived battle after
             // this one expects an empty killed_types.
             Session().ClearLevelKills();
             // A win sends no fail report, and Revived adds the resurgence event after battle_end.
             // A lost, revived battle sends all three, with the fail report in the middle.
             Events().EndBattle(true, {.Revived = true, .LevelId = 4, .Seconds = 3.0});
         },
         fixed({{"battle_end",
                 true,
                 {{"win", "1"},
                  {"revived", "1"},
                  {"try_gun", "none"},
                  {"wins", ANY},
                  {"losses", ANY},
                  {"level_time", "4_3.00"},
                  {"day_wins", "0"},
                  {"day_losses", "0"}}},
                {"resurgence", true, {{"try_gun", "none"}, {"aim_times", ANY}, {"progress", "1"}}}})},
        {"a lost, revived battle: fail report and revival",
         [] { Events().EndBattle(false, {.Revived = true, .LevelId = 4}); },
         fixed({{"battle_end",
                 true,
                 {{"win", "0"},
                  {"revived", "1"},
                  {"try_gun", "none"},
                  {"wins", ANY},
                  {"losses", ANY},
                  {"level_time", "4_0.00"},
                  {"day_wins", "0"},
                  {"day_losses", "0"}}},
                {"battle_fail", true, {{"aim_times", ANY}, {"killed_types", ""}}},
                {"resurgence", true, {{"try_gun", "none"}, {"aim_times", ANY}, {"progress", ANY}}}})},
        // ---- Ads and purchases ----
        {"a banner", [] { Events().DisplayBanner(); }, fixed({{"banner_display", true, {}}})},
        {"a video asked for", [] { Events().VedioClick("coin"); }, fixed({{"rv_click", true, {{"place", "coin"}}}})},
        {"a video not watched", [scene] { Events().DisplayRV(scene, false); },
         fixed({{"rewarded_video", true, {{"ad_scene", scene}, {"shown", "0"}}}})},
        {"the run's first watched video: its finish, milestones, day and bucket",
         [scene] { Events().DisplayRV(scene, true); },
         [&] {
             // This runs before the send, so 1 is added for the video about to be counted: a total
             // of 0 now means the event must be named rv_total_1.
             const std::string total = std::to_string(Session().TotalRewardedVideoCount() + 1);
             const std::string today = std::to_string(Session().TodayRewardedVideoCount() + 1);
             // Day 0 is the install day, which the fake clock never leaves in this test.
             const std::string day = std::to_string(Session().GetRewardedVideoDayCount(0) + 1);
             // Order is checked as well as content: the report, the finish, the total and today
             // milestones, then the day and its bucket. A day count of 1 falls in bucket 1 and
             // gives rv_bucket_0_1.
             return E{{"rewarded_video", true, {{"ad_scene", scene}, {"shown", "1"}}},
                      {"rv_finish", true, {{"place", scene}}},
                      {"rv_total_" + total, false, {{"total_int", ints()}}},
                      {"rv_today_" + today, false, {{"today_int", ANY}}},
                      {"rv_day_0", true, {{"place", scene}, {"count", day}}},
                      {"rv_bucket_0_" + std::to_string(AnalyticsEvents::CountBucket(std::stoi(day))),
                       true,
                       {{"place", scene}, {"count", day}}}};
         }},
        {"too soon", [] { Events().ShowVedioOkTooOften("coin"); },
         fixed({{"rv_too_often", true, {{"place", "coin"}}}})},
        {"an interstitial not shown", [scene] { Events().DisplayINT(scene, false, 2); },
         fixed({{"int_display", true, {{"ad_scene", scene}, {"shown", "0"}, {"count", "2"}}}})},
        {"an interstitial shown: its report, milestones, day and bucket",
         [scene] { Events().DisplayINT(scene, true, 3); },
         [&] {
             // Only the day count gets the extra 1. The total and today milestones are named by
             // the interstitial counts as they stand before the send, unlike in the video case.
             const std::string day = std::to_string(Session().GetInterstitialDayCount(0) + 1);
             return E{{"int_display", true, {{"ad_scene", scene}, {"shown", "1"}, {"count", "3"}}},
                      {"int_shown", true, {{"count", "3"}, {"place", scene}}},
                      {"int_total_" + ints(), false, {{"total_rv", rv()}}},
                      {"int_today_" + std::to_string(Session().TodayInterstitialCount()), false, {{"today_rv", ANY}}},
                      {"int_day_0", true, {{"place", scene}, {"count", day}}},
                      {"int_bucket_0_" + std::to_string(AnalyticsEvents::CountBucket(std::stoi(day))),
                       true,
                       {{"place", scene}, {"count", day}}}};
         }},
        {"the interstitial cap", [] { Events().DisplayINTMax(); }, fixed({{"int_max", true, {}}})},
        {"no-ads asked for", [] { Events().BuyNoadsStart(); }, fixed({{"noads_start", true, {}}})},
        {"no-ads bought", [] { Events().BuyNoadsResult(true); }, fixed({{"noads_result", true, {{"success", "1"}}}})},
        {"no-ads failed", [] { Events().BuyNoadsResult(false); }, fixed({{"noads_result", true, {{"success", "0"}}}})},
        // ---- Menus, shops and refit ----
        {"a form opens", [] { Events().OpenForm("UIMainNewForm", true); },
         fixed({{"ui_form", true, {{"form", "UIMainNewForm"}, {"open", "1"}}}})},
        {"a form closes", [] { Events().OpenForm("UIFireForm", false); },
         fixed({{"ui_form", true, {{"form", "UIFireForm"}, {"open", "0"}}}})},
        {"the main menu", [] { Events().OpenMainForm(); },
         fixed({{"main_open", true, {{"unlocked_guns", ANY}, {"unlocked_parts", ANY}}}})},
        {"the refit form", [] { Events().OpenRefitForm(); },
         fixed({{"refit_open", true, {{"unlocked_guns", ANY}, {"unlocked_parts", ANY}}}})},
        {"the refit form closes", [] { Events().CloseRefitForm("menu", 101, "1:2", 3.5, false); },
         fixed({{"refit_close",
                 true,
                 {{"place", "menu"},
                  {"gun", "101"},
                  {"clicks", "1:2"},
                  {"form_time", "3.5s"},
                  {"unlocked_guns", ANY},
                  {"unlocked_parts", ANY}}}})},
        {"the refit form closes at shutdown: its own fields only",
         [] { Events().CloseRefitForm("menu", 101, "1:2", 3.5, true); },
         fixed(
             {{"refit_close", false, {{"place", "menu"}, {"gun", "101"}, {"clicks", "1:2"}, {"form_time", "3.5s"}}}})},
        {"a battle started", [] { Events().ClickBattle("menu"); },
         fixed({{"battle_click", true, {{"place", "menu"}}}})},
        {"the coin shop", [] { Events().OpenGetCoinForm("TopCoinBar"); },
         fixed({{"get_coin_open", true, {{"place", "TopCoinBar"}}}})},
        {"an owned gun: three own fields", [equipped] { Events().CutGun("menu", equipped); },
         fixed({{"gun_cut", true, {{"place", "menu"}, {"gun", std::to_string(equipped)}, {"owned", "1"}}}})},
        {"a locked gun: six, with its unlock rule", [] { Events().CutGun("refit", 3); },
         fixed({{"gun_cut",
                 true,
                 {{"place", "refit"},
                  {"gun", "3"},
                  {"owned", "0"},
                  {"unlock_level", ANY},
                  {"unlock_way", "CostCoin"},
                  {"unlock_cost", "600"}}}})},
        {"a component cell", [] { Events().CutComponent(301); }, fixed({{"component_cut", true, {{"part", "301"}}}})},
        {"a part kind", [] { Events().SeletGunPart("refit", "GunStock"); },
         fixed({{"gun_part_select", true, {{"place", "refit"}, {"part_kind", "GunStock"}}}})},
        {"a component unlocked", [] { Events().ComponentUnlock(301, "box"); },
         fixed({{"component_unlock", true, {{"place", "box"}, {"part", "301"}}}})},
        {"a component fitted", [] { Events().ComponentEquip(301); },
         fixed({{"component_equip", true, {{"part", "301"}}}})},
        {"a gun unlocked", [] { Events().GunUnlock(3, "shop"); },
         fixed({{"gun_unlock", true, {{"place", "shop"}, {"gun", "3"}}}})},
        {"a hero unlocked", [] { Events().HeroUnlock(2, "shop"); },
         fixed({{"hero_unlock", true, {{"place", "shop"}, {"hero", "2"}}}})},
        {"a hero worn", [] { Events().HeroEquip(2); }, fixed({{"hero_equip", true, {{"hero", "2"}}}})},
        {"a hero shown", [] { Events().CurHero(2); }, fixed({{"hero_current", true, {{"hero", "2"}}}})},
        {"an unlock box taken by ad", [] { Events().OpenBox(2, 3, true, true); },
         fixed({{"box_open", true, {{"reward_type", "2"}, {"reward_id", "3"}, {"ad", "1"}, {"taken", "1"}}}})},
        {"a try-gun view with one flag: no try-gun event", [] { Events().TryGunShowView(true, false, "101", 1); },
         fixed({{"try_gun_view", true, {{"ad_type", "0"}, {"used", "1"}, {"gun_info", "101"}, {"screen", "1"}}}})},
        {"a try-gun view with both flags", [] { Events().TryGunShowView(true, true, "101", 2); },
         fixed({{"try_gun_view", true, {{"ad_type", "1"}, {"used", "1"}, {"gun_info", "101"}, {"screen", "2"}}},
                {"try_gun", true, {{"gun_info", "101"}, {"try_ad", "1"}, {"try_type", "1"}, {"place", "2"}}}})},
        {"no coins won: nothing", [] { Events().GameResultCoin(0, true); }, fixed({})},
        {"coins won", [] { Events().GameResultCoin(120, false); },
         fixed({{"result_coin", true, {{"ad", "0"}, {"coins_won", "120"}}}})},
        // ---- Daily features ----
        {"a sign-in", [] { Events().CheckIn(3, true); }, fixed({{"check_in", true, {{"day", "3"}, {"ad", "1"}}}})},
        {"a task claimed", [] { Events().TaskGet(5, false); },
         fixed({{"task_get", true, {{"task", "5"}, {"ad", "0"}}}})},
        {"a task done", [] { Events().TasksSucceed(7); }, fixed({{"task_succeed", true, {{"task_done", "7"}}}})},
        {"an online box offered", [] { Events().BoxPop(); }, fixed({{"box_pop", true, {}}})},
        {"an online box by waiting", [] { Events().BoxPopTime(2, 5, false); },
         fixed({{"box_open_time", true, {{"box", "2"}, {"reward", "5"}, {"ad", "0"}}}})},
        {"an online box by ad", [] { Events().BoxPopAds(2, 5); },
         fixed({{"box_open_ads", true, {{"box", "2"}, {"reward", "5"}}}})},
        {"coins by ad, the third claim", [] { Events().GetCoinByAds(2); },
         fixed({{"coin_by_ad", true, {{"count", "3"}}}})},
        {"an airdrop timer", [] { Events().AirPlaneDisplay(); }, fixed({{"airdrop_display", true, {}}})},
        {"the airdrop form", [] { Events().AirPlaneClick(); }, fixed({{"airdrop_click", true, {}}})},
        {"an airdrop claimed by ad", [] { Events().AirPlaneGet(true, 3); },
         fixed({{"airdrop_get", true, {{"ad", "1"}, {"multiple", "3"}}}})},
        // ---- Test fire ----
        {"a bolt pull", [] { Events().FireFormPullBolt(4, true); },
         fixed({{"fire_bolt", true, {{"bullets", "4"}, {"fire_mode", "True"}}}})},
        {"a shot", [] { Events().FireFormFire(3, false); },
         fixed({{"fire_shot", true, {{"bullets", "3"}, {"fire_mode", "False"}}}})},
        {"a reload", [] { Events().FireFormReload(2, 5, true); },
         fixed({{"fire_reload", true, {{"place", "2"}, {"bullets", "5"}, {"touch", "1"}}}})},
        {"the range closes", [] { Events().CloseFireForm(true, false, 5, "1:0", 2, 3, 1, 4, 9.25, false); },
         fixed({{"fire_close",
                 true,
                 {{"auto", "1"},
                  {"touch_magazine", "0"},
                  {"bullets", "5"},
                  {"reloads", "1:0"},
                  {"bolt_pulls", "2"},
                  {"shots", "3"},
                  {"guided_bolt_pulls", "1"},
                  {"turns", "4"},
                  {"form_time", "9.25s"},
                  {"shutdown", "0"}}}})},
        {"the range closes at shutdown: no common fields",
         [] { Events().CloseFireForm(false, true, 0, "", 0, 0, 0, 0, 1.0, true); },
         fixed({{"fire_close",
                 false,
                 {{"auto", "0"},
                  {"touch_magazine", "1"},
                  {"bullets", "0"},
                  {"reloads", ""},
                  {"bolt_pulls", "0"},
                  {"shots", "0"},
                  {"guided_bolt_pulls", "0"},
                  {"turns", "0"},
                  {"form_time", "1s"},
                  {"shutdown", "1"}}}})},
    };
    std::size_t line = 0;
    // The result is dropped: this call only moves `line` past what the game wrote on its way to
    // the menu, so the first case does not see it.
    ReadFileEvents(sent.game, line);
    for (const Case& c : cases) {
        // Must come before c.send(), because the send raises the counters these expectations are
        // computed from.
        const std::vector<Expected> want = c.events();
        sent.Mark();
        c.send();
        // Waits for the worker too, so the call log read below is complete for this case.
        const std::vector<Event> got = ReadFileEvents(sent.game, line);
        ExpectEvents(got, want, c.name);
        // The call log holds the same events, keys in the same order.
        const auto logged = sent.Since();
        // A size mismatch ends the test here, before the loop indexes the log by the file's
        // events.
        ASSERT_EQ(logged.size(), got.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(logged[i].first, got[i].name) << c.name;
            Keys keys;
            for (const auto& field : got[i].fields) keys.push_back(field.first);
            if (!keys.empty()) {
                EXPECT_EQ(logged[i].second, keys) << c.name;
            }
        }
    }

    // The common fields' own values, on one event: the install day and today, the level, the
    // counters, the version, the equipped gun.
    sent.Mark();
    // This event has no fields of its own, so its fields are exactly the ten common ones and the
    // indices below follow COMMON.
    Events().BoxPop();
    const std::vector<Event> one = ReadFileEvents(sent.game, line);
    ASSERT_EQ(one.size(), 1u);
    const auto& common = one[0].fields;
    // Install day and today are equal, because the clock has stayed on the day the game first
    // started.
    EXPECT_EQ(common[0].second, "20260501");
    EXPECT_EQ(common[1].second, "20260501");
    EXPECT_EQ(common[3].second, "1");
    // The lambdas read the counters now, after all the cases, so the event must carry the current
    // totals and not those from the start.
    EXPECT_EQ(common[5].second, rv());
    EXPECT_EQ(common[6].second, ints());
    EXPECT_EQ(common[7].second, LONGSHOT_VERSION);
    EXPECT_EQ(common[8].second, std::to_string(equipped));
}

TEST(AnalyticsEvents, TheBattleQueuesAreReadBeforeTheyClear)
{
    Sent sent;
    // Two kills in the session before the mark; both events checked below must report them as
    // "3|5".
    Session().AddKilledTarget(static_cast<game::TargetType>(3));
    Session().AddKilledTarget(static_cast<game::TargetType>(5));
    sent.Mark();
    AnalyticsEvents::BattleWave wave;
    wave.Wave = 1;
    Events().EndBattleWave(wave);
    // A lost battle sends two events, battle_end and then battle_fail, so with the wave's event
    // three calls follow the mark.
    Events().EndBattle(false, {});
    const auto calls = sent.game.Android().Log().Calls("analyticsEvent");
    // Guards the indexing below, which reaches from + 2.
    ASSERT_GE(calls.size(), sent.from + 3);
    // Argument 2 is searched as text, so the check does not depend on where the kills stand among
    // the values.
    EXPECT_NE(calls[sent.from].Args[2].find("3|5"), std::string::npos) << calls[sent.from].Args[2];
    // Offset 2 is battle_fail; offset 1 is battle_end, which carries no kill list.
    EXPECT_NE(calls[sent.from + 2].Args[2].find("3|5"), std::string::npos) << calls[sent.from + 2].Args[2];
}

TEST(AnalyticsEvents, CountBucketKeepsOneToFiveAndFoldsTheRest)
{
    // Picks both sides of the edges: 5, 6 and 9 fall in bucket 5, while 10 and 57 fall in bucket
    // 10. A bucket is thus named by its lowest count.
    const std::vector<std::pair<int, int>> cases = {{1, 1}, {5, 5}, {6, 5}, {9, 5}, {10, 10}, {57, 10}};
    for (const auto& [count, bucket] : cases) EXPECT_EQ(AnalyticsEvents::CountBucket(count), bucket) << count;
}

TEST(AnalyticsCounters, TwoVideosTenSecondsApartAreTooSoonTheSecondTime)
{
    // The gap between two videos is measured under this clock, so the ten seconds pass by Advance
    // and not by waiting.
    test::FakeClock clock;
    clock.SetLocal(2026, 5, 1, 12);
    Sent sent;
    game::RemoteSwitches::Instance().SetConfigLookup(nullptr);
    sent.Mark();
    Events().DisplayRV(game::AdSceneNames::CoinScene, true);
    const auto first = sent.NamesSince();
    // The run's first video has no earlier one to be compared with, so it must not count as too
    // soon.
    EXPECT_EQ(std::count(first.begin(), first.end(), "rv_too_often"), 0);
    EXPECT_EQ(first.front(), "rewarded_video");
    EXPECT_EQ(first[1], "rv_finish");
    clock.Advance(std::chrono::seconds(10));
    // Marks again so that `second` holds the second video's events alone; with the first one's
    // included, rv_day_0 would be found whatever the second sent.
    sent.Mark();
    Events().DisplayRV(game::AdSceneNames::CoinScene, true);
    const auto second = sent.NamesSince();
    // Too soon only adds an event: the second video still counts, as the total of 2 and its day
    // and bucket events show.
    EXPECT_EQ(std::count(second.begin(), second.end(), "rv_too_often"), 1);
    EXPECT_EQ(Session().TotalRewardedVideoCount(), 2);
    EXPECT_NE(std::find(second.begin(), second.end(), "rv_day_0"), second.end());
    // The second video on day 0 makes a day count of 2, which keeps its own bucket.
    EXPECT_NE(std::find(second.begin(), second.end(), "rv_bucket_0_2"), second.end());
    sent.Mark();
    Events().DisplayRV(game::AdSceneNames::CoinScene, false);
    EXPECT_EQ(sent.NamesSince(), std::vector<std::string>{"rewarded_video"}) << "an unwatched one counts nothing";
    EXPECT_EQ(Session().TotalRewardedVideoCount(), 2);
}

TEST(AnalyticsCounters, DayIndexSevenCountsInTotalButNotOnADayAndAClockSetBackIsDayZero)
{
    test::FakeClock clock;
    // Half an hour before midnight, so that the next step crosses a date with only 40 minutes
    // gone.
    clock.SetLocal(2026, 5, 1, 23, 30);
    Sent sent;
    // The call both adds to the day's count and returns the day's index, so each use here changes
    // the counts joined further down.
    EXPECT_EQ(Session().CountRewardedVideoDay(), 0);
    clock.SetLocal(2026, 5, 2, 0, 10);
    EXPECT_EQ(Session().CountRewardedVideoDay(), 1) << "calendar dates, not 24 hours";
    // Seven dates after the install on 1 May, so the index is 7. The stored counts cover 0 to 6,
    // which makes this the first day without a place of its own.
    clock.SetLocal(2026, 5, 8, 9);
    sent.Mark();
    // Read just before the finish, so that the later check measures this one video and nothing the
    // test did earlier.
    const int total = Session().TotalRewardedVideoCount();
    Events().DisplayRVFinish("coin");
    const auto names = sent.NamesSince();
    EXPECT_EQ(std::find(names.begin(), names.end(), "rv_day_7"), names.end());
    EXPECT_EQ(Session().TotalRewardedVideoCount(), total + 1);
    // One video each on days 0 and 1 from the direct calls above; the one on day 7 has left no
    // trace in the list.
    EXPECT_EQ(AnalyticsSessionData::JoinDayCounts(Session().RewardedVideoDayCounts()), "1,1,0,0,0,0,0");
    // Eleven days before the install date. The difference would be -11, but the index returned is
    // 0.
    clock.SetLocal(2026, 4, 20, 9);
    EXPECT_EQ(Session().CountRewardedVideoDay(), 0);
}

TEST(AnalyticsCounters, DayCountsRoundTripAndTheInstallDateIsSetOnce)
{
    // Parsing and joining must undo each other, with a value at both ends to show that no position
    // is shifted or lost.
    EXPECT_EQ(AnalyticsSessionData::JoinDayCounts(AnalyticsSessionData::ParseDayCounts("3,0,0,0,0,0,1")),
              "3,0,0,0,0,0,1");
    test::FakeClock clock;
    clock.SetLocal(2026, 5, 1, 12);
    Sent sent;
    const std::string installed = Session().InstallDate();
    EXPECT_FALSE(installed.empty());
    // Gives the run a last video time, and the next line a kill, so that the checks after the
    // restart have something to see cleared.
    Events().DisplayRVFinish("coin");
    Session().AddKilledTarget(static_cast<game::TargetType>(3));
    // Without a value other than zero here, finding 0.0 after the restart would prove nothing.
    ASSERT_NE(Session().LastRewardedVideoTime(), 0.0);
    // A month later, so an install date wrongly taken again at the restart would read 20260601 and
    // differ from the stored one.
    clock.SetLocal(2026, 6, 1, 12);
    sent.game.Restart();
    // Restart begins the game again, so it must be stepped to the menu before the session is read.
    ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(sent.game));
    EXPECT_EQ(Session().InstallDate(), installed);
    // The run's own counters start again with it.
    EXPECT_EQ(Session().LastRewardedVideoTime(), 0.0);
    // Both kill lists belong to the run: the kill added before the restart must be in neither.
    EXPECT_TRUE(Session().LevelKills().empty());
    EXPECT_TRUE(Session().WaveKills().empty());
    // A stored install date of white space alone reads as today's.
    game::PlayerDataCenter* store = game::GetPlayerData();
    ASSERT_NE(store, nullptr);
    store->SetInstallDate(" \t ");
    // Loads straight from the changed store, so the blank date is tested without another restart.
    Session().Load(*store);
    // The fake clock still stands at 1 June, so that is the date put in place of the blank one.
    EXPECT_EQ(Session().InstallDate(), "20260601");
}

}  // namespace
