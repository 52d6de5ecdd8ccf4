/*
 * Drives the airdrop model inside a started game: which battle streaks let one appear, how long it
 * stays, how claims move the step on, and how the paid amount is multiplied. Each test builds its
 * own game, checks that it reached the menu, and then calls the model directly. Time comes from
 * two sources: the settable clock for the wait between airdrops, and game steps, 60 to a second,
 * for the flight.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "game/events/AirdropTimeoutEventArgs.h"
#include "game/core/GameManager.h"
#include "game/models/DataLevel.h"
#include "game/models/DataUIAirdrop.h"
#include "platform/framework/events/EventComponent.h"
#include "tests/game/models/DailyFixture.h"

namespace {

using game::DataUIAirdrop;

struct AirdropGame : test::DailyGame {
    AirdropGame() { Store().SetCurLevel(5); }  // airdrops come from level 5 on
    DataUIAirdrop& Airdrop() { return Get<DataUIAirdrop>(); }
    // Records one opposite result first, then the streak itself: (2, 0) is stored as loss, win,
    // win and (0, 3) as win and three losses. When wins is positive, losses is ignored.
    void SetStreaks(int wins, int losses)
    {
        auto& level = Get<game::DataLevel>();
        if (wins > 0) {
            level.AddBattleResultTimes(false);
            for (int i = 0; i < wins; ++i) level.AddBattleResultTimes(true);
        } else {
            level.AddBattleResultTimes(true);
            for (int i = 0; i < losses; ++i) level.AddBattleResultTimes(false);
        }
    }
};

TEST(Airdrops, TheGateTakesOddWinsOrEvenLossesAndNinetySeconds)
{
    const struct {
        int wins, losses;
        // The odd and even rule has an upper end for wins: 9 pass, while 11 do not although the
        // number is odd. Ten losses still pass.
        bool passes;
    } cases[] = {{2, 0, false}, {0, 3, false}, {0, 4, true}, {1, 0, true}, {9, 0, true}, {11, 0, false}, {0, 10, true}};
    for (const auto& c : cases) {
        AirdropGame daily;
        ASSERT_TRUE(daily.inMenu);
        daily.SetStreaks(c.wins, c.losses);
        EXPECT_EQ(daily.Airdrop().InspectShowUAV(), c.passes) << c.wins << " wins, " << c.losses << " losses";
    }
}

TEST(Airdrops, TwoMenuEntriesSixtySecondsApartBringOne)
{
    AirdropGame daily;
    ASSERT_TRUE(daily.inMenu);
    daily.SetStreaks(1, 0);
    int shown = 0;
    const auto token = game::GameManager::Event()->Subscribe<game::AirdropTimeoutEventArgs>(
        [&](const void*, const game::AirdropTimeoutEventArgs&) { ++shown; });
    auto& airdrop = daily.Airdrop();
    airdrop.StartTimerUAV();
    daily.game.Step(5);
    EXPECT_TRUE(airdrop.IsShowAirDrop());
    airdrop.ClaimUAV();
    // The claim has ended the first airdrop, so only the elapsed time can hold back the second: 60
    // seconds is short of the 90 the gate asks for.
    daily.clock.Advance(std::chrono::seconds{60});
    airdrop.StartTimerUAV();
    daily.game.Step(5);
    EXPECT_FALSE(airdrop.IsShowAirDrop());
    EXPECT_EQ(shown, 1);
    // The handler writes to the local counter by reference, so it must be gone before the counter
    // is.
    game::GameManager::Event()->Unsubscribe(token);
}

TEST(Airdrops, AnUntappedFlightEndsAfterFortyFourSeconds)
{
    AirdropGame daily;
    ASSERT_TRUE(daily.inMenu);
    auto& airdrop = daily.Airdrop();
    // Puts the airdrop in the air at once, without the streak and time gate.
    airdrop.TimerOutUAV();
    const float h = 540.0f;  // half the 1080-pixel screen
    EXPECT_FLOAT_EQ(airdrop.AirDropPos(), -300.0f - h);
    // The two steps beyond 12 seconds, and the tolerances below, absorb frame rounding at the end
    // of the leg.
    daily.game.Step(60 * 12 + 2);
    EXPECT_NEAR(airdrop.AirDropPos(), h - 100.0f, 10.0f) << "the first leg";
    EXPECT_NEAR(airdrop.AirAnimTime(), 44.0f - 12.0f, 0.1f);
    // About 43 seconds in, one short of the end; the two seconds that follow carry it past 44.
    daily.game.Step(60 * 31);
    EXPECT_TRUE(airdrop.IsShowAirDrop());
    daily.game.Step(60 * 2);
    EXPECT_FALSE(airdrop.IsShowAirDrop());
    EXPECT_FLOAT_EQ(airdrop.AirAnimTime(), 0.0f);
}

TEST(Airdrops, StepsChancesAndTheVideoMultiplier)
{
    AirdropGame daily;
    ASSERT_TRUE(daily.inMenu);
    auto& airdrop = daily.Airdrop();
    EXPECT_FALSE(airdrop.ClaimUAV()) << "no airdrop appeared";
    const bool offered[] = {false, true, true, true, true};  // chances 0, 100, 90, 80, 70 at a draw of 69
    for (int step = 0; step < 5; ++step) {
        ASSERT_EQ(airdrop.CurUAVAdsId(), step);
        // A draw of 0.695 counts as 69 of 100, just under the lowest nonzero chance of 70, so only
        // the step with chance 0 refuses.
        airdrop.Random().Script({0.695f});
        EXPECT_EQ(airdrop.IsAdsOnUAV(), offered[step]) << "step " << step;
        airdrop.TimerOutUAV();
        // A successful claim moves the step on by one, which the assertion at the top of the next
        // round relies on.
        EXPECT_TRUE(airdrop.ClaimUAV());
        EXPECT_FALSE(airdrop.ClaimUAV()) << "the same airdrop twice";
    }
    EXPECT_EQ(airdrop.CurUAVAdsId(), 0) << "the fifth claim closes the cycle";
    EXPECT_FALSE(airdrop.IsShowAirDrop());

    airdrop.TimerOutUAV();
    const float coins = airdrop.GetCurUAVCoin();
    for (float draw : {0.0f, 0.5f, 0.999f}) {
        airdrop.Random().Script({draw});
        // This call makes the draw that sets the multiplier, so GetAdsMul is read only afterwards.
        const float paid = airdrop.GetAdsCoinCount();
        EXPECT_GE(airdrop.GetAdsMul(), 3);
        EXPECT_LE(airdrop.GetAdsMul(), 5);
        EXPECT_FLOAT_EQ(paid, coins * static_cast<float>(airdrop.GetAdsMul()));
    }
}

TEST(Airdrops, AStoredStepOutOfRangeReadsZero)
{
    AirdropGame daily;
    ASSERT_TRUE(daily.inMenu);
    // Valid steps are 0 to 4, the five of the claim cycle. Load is called again because the model
    // read the store before this value was written.
    daily.Store().SetCurUAVAdsId(7);
    daily.Airdrop().Load();
    EXPECT_EQ(daily.Airdrop().CurUAVAdsId(), 0);
    daily.Store().SetCurUAVAdsId(3);
    daily.Airdrop().Load();
    EXPECT_EQ(daily.Airdrop().CurUAVAdsId(), 3);
}

}  // namespace
