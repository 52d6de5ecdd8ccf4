/*
 * Checks when an interstitial may follow the end of a level: the start level, the time gap, the
 * cap and the draw within a cycle. Pacing brings a game to its menu under a fake clock and
 * scripted switches. Its LevelEnd raises the battle count, asks the scheduler and steps frames
 * until the request has reached the simulated Android side, whose log Shows counts. The scheduler
 * and the session keep their counts between calls, so each LevelEnd in a test builds on the ones
 * before it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/data/progress/AnalyticsSessionData.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/services/AdManager.h"
#include "game/services/InterstitialScheduler.h"
#include "game/services/RemoteSwitches.h"
#include "platform/framework/base/BaseComponent.h"
#include "tests/game/frame/ProcedureTestSupport.h"
#include "tests/support/FakeClock.h"

namespace {

using game::InterstitialScheduler;
using namespace std::chrono_literals;

InterstitialScheduler& Scheduler() { return InterstitialScheduler::Instance(); }

// A game in its menu with the pacing's switches set: start level 2, cap 3, interval 60, and the
// cycle as given; the interstitials are played by the simulated Android side.
struct Pacing {
    // Declared before the game, so the game is built after the clock and destroyed before it.
    test::FakeClock clock;
    std::unique_ptr<test::TestGame> game;
    // The config lookup reads this through the captured `this`, so a Pacing must stay where it was
    // built while the lookup is installed.
    std::string cycle;
    explicit Pacing(std::string cycleText = "3:1", bool withOutAds = false) : cycle(std::move(cycleText))
    {
        clock.SetLocal(2026, 5, 1, 12);
        // The key named for a chance carries the cap here: with "3" the shown count stops at 3.
        // Start level and interval are not answered, so they come from the caller's fallback.
        game::RemoteSwitches::Instance().SetConfigLookup([this](std::string_view key, std::string_view fallback) {
            if (key == game::RemoteSwitches::INTERSTITIAL_LEVEL_LIST_KEY) return cycle;
            if (key == game::RemoteSwitches::INTERSTITIAL_CHANCE_KEY) return std::string("3");
            return std::string(fallback);
        });
        game = std::make_unique<test::TestGame>();
        game->App().Framework().Get<fw::BaseComponent>()->SetWithOutAds(withOutAds);
        EXPECT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(*game));
        // Either outcome ends the wait, so a game with ads off does not depend on the SDK becoming
        // ready.
        EXPECT_TRUE(Settle([] { return game::AdManager::Instance().IsAdsOff() || game::AdManager::IsSdkReady(); }));
        // A predicate that is never true makes Settle run exactly the given number of frames.
        Settle([] { return false; }, 5);
        // Level 2 is the start level, so a test begins where interstitials are allowed unless it
        // lowers the level itself.
        game::GetPlayerData()->SetCurLevel(2);
    }
    ~Pacing() { game::RemoteSwitches::Instance().SetConfigLookup(nullptr); }
    // Steps the game until the predicate holds or the frames run out, and returns whether it
    // holds. The Android side is drained before each step, so the frame can handle what was sent.
    // The last check after the loop lets the final frame's result count.
    template <class Pred>
    bool Settle(Pred pred, int frames = 200)
    {
        for (int i = 0; i < frames; ++i) {
            if (pred()) return true;
            game->Android().WaitIdle();
            game->Step();
        }
        return pred();
    }
    // Interstitials asked of the Android side (the banner shows there too).
    std::size_t Shows() const
    {
        std::size_t shows = 0;
        for (const auto& call : game->Android().Log().Calls("showAd")) shows += call.Args.at(0) == "interstitial";
        return shows;
    }
    // One level end: the battle count it came after, the decision, 0.2 s for the request, the
    // interstitial played out.
    void LevelEnd(int battles)
    {
        // The count is only ever raised: a session already at `battles` or above keeps its count.
        while (game::AnalyticsSessionData::Instance().BattleCount() < battles)
            game::AnalyticsSessionData::Instance().AddBattleCount();
        Scheduler().TryShowAtLevelEnd();
        Settle([] { return false; }, 12);
    }
};

TEST(InterstitialPacing, TheClockTheGapAndTheCap)
{
    Pacing pacing("-1:1");  // every decision draws with certainty
    game::GetPlayerData()->SetCurLevel(1);
    pacing.LevelEnd(1);
    EXPECT_EQ(Scheduler().LastShowTime(), 0.0) << "below the start level nothing starts";
    game::GetPlayerData()->SetCurLevel(2);
    pacing.LevelEnd(2);
    EXPECT_GT(Scheduler().LastShowTime(), 0.0) << "the first end starts the clock";
    EXPECT_EQ(pacing.Shows(), 0u);
    // The gap is inclusive: 59.9 s after the clock started is too early, and 100 ms more, 60.0 s
    // in all, is enough.
    pacing.clock.Advance(59900ms);
    pacing.LevelEnd(3);
    EXPECT_EQ(pacing.Shows(), 0u) << "59.9 s";
    pacing.clock.Advance(100ms);
    pacing.LevelEnd(4);
    EXPECT_EQ(pacing.Shows(), 1u) << "60.0 s";
    EXPECT_EQ(Scheduler().ShownCount(), 1);
    EXPECT_EQ(game::AnalyticsSessionData::Instance().TotalInterstitialCount(), 1);
    // Four more ends come 61 s apart, so the gap holds none of them back. One interstitial was
    // already shown, so the cap lets only two of the four through: 1 + 2 = 3.
    for (int i = 0; i < 4; ++i) {
        pacing.clock.Advance(61s);
        pacing.LevelEnd(5 + i);
    }
    EXPECT_EQ(Scheduler().ShownCount(), 3) << "the cap";
    EXPECT_EQ(pacing.Shows(), 3u);
}

TEST(InterstitialPacing, TheDrawInTheCycle)
{
    Pacing pacing;
    InterstitialScheduler& s = Scheduler();
    // DrawInCycle depends on how many were already shown in the cycle, so the table starts from a
    // clean count.
    s.Reset();
    struct Case {
        int cycle, quota, position;
        float draw;
        bool shown;
    };
    // Cycle 3, quota 1: 1/3 at position 0, 1/2 at 1, certain at 2.
    for (const Case& c : {Case{3, 1, 0, 0.3f, true}, Case{3, 1, 0, 0.34f, false}, Case{3, 1, 1, 0.49f, true},
                          Case{3, 1, 1, 0.5f, false}, Case{3, 1, 2, 0.99f, true}, Case{3, 0, 2, 0.0f, false},
                          Case{-1, 1, 0, 0.99f, true}, Case{2000000000, 1, 0, 0.0f, true}}) {
        // The scripted number stands in for the random one and must lie below the chance: at
        // position 0, 0.3 wins against 1/3 and 0.34 loses; at position 1, 0.5 loses against 1/2. A
        // quota of 0 loses even with 0.0, while a cycle of two billion still leaves a chance that
        // 0.0 wins.
        s.Stream().Script({c.draw});
        EXPECT_EQ(s.DrawInCycle(c.cycle, c.quota, c.position), c.shown)
            << c.cycle << ":" << c.quota << " at " << c.position << " drawing " << c.draw;
        // A case decided without a draw could leave its number behind for the next one.
        s.Stream().ClearScript();
    }
    // Once one was shown in the cycle, none until position 0 comes again.
    s.OnShown(true);
    EXPECT_FALSE(s.DrawInCycle(3, 1, 2));
    s.OnShown(false);
    EXPECT_EQ(s.CycleShownCount(), 1) << "a failed one does not count";
    // Cycle 0: position is the battle count, certain until the run's quota is spent.
    s.Reset();
    EXPECT_TRUE(s.DrawInCycle(0, 1, 7));
}

TEST(InterstitialPacing, TheCycleTextIsTwoIntegersAroundTheColon)
{
    // Spaces and a minus sign are accepted; a word, an absent colon or nothing after the colon
    // gives an empty optional. Only success is checked, not the two numbers.
    const std::vector<std::pair<const char*, bool>> texts = {
        {"3:1", true}, {" 3 : 1 ", true}, {"-1:2", true}, {"3", false}, {"a:1", false}, {"", false}, {"3:", false}};
    for (const auto& [text, ok] : texts) EXPECT_EQ(InterstitialScheduler::ParseCycle(text).has_value(), ok) << text;
}

TEST(InterstitialPacing, NoAdsOwnedNoneAndWithOutAdsTheGapIsNotAsked)
{
    {
        // The inner scope ends this game before the next one starts. Its destructor clears the
        // shared config lookup, which would otherwise take the second game's switches away.
        Pacing pacing("-1:1");
        game::GetPlayerData()->SetIsNoAds(true);
        pacing.LevelEnd(1);
        pacing.clock.Advance(120s);
        pacing.LevelEnd(2);
        EXPECT_EQ(Scheduler().ShownCount(), 0);
        // With the flag set a level end does not even start the clock, so waiting 120 s changes
        // nothing.
        EXPECT_EQ(Scheduler().LastShowTime(), 0.0);
    }
    Pacing free("-1:1", /*withOutAds=*/true);
    free.LevelEnd(1);
    // The clock is not advanced between the two ends, so with ads on the 60 s gap would have held
    // this one back.
    free.LevelEnd(2);
    EXPECT_EQ(Scheduler().ShownCount(), 1) << "no gap needed; counted as a real one";
    EXPECT_EQ(game::AnalyticsSessionData::Instance().TotalInterstitialCount(), 1);
    EXPECT_EQ(free.Shows(), 0u) << "nothing shown";
}

}  // namespace
