/*
 * Covers the online box from offer to reward: when one is offered, which table row is drawn, how
 * its reward text is read, and how a waiting box counts down, is opened and is saved. BoxGame
 * starts a game at the lowest level that gets boxes and can set the win streak. Chance is fixed by
 * scripting the model's random source, and time by moving the test clock or stepping frames.
 * Scripted draws that a check does not use stay queued, so tests clear them before scripting new
 * ones.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "game/data/tables/DROnlineBox.h"
#include "game/models/DataLevel.h"
#include "game/models/DataUIOnlineBox.h"
#include "game/models/DataUIPurchaseShop.h"
#include "game/models/OnlineBoxRecord.h"
#include "tests/game/models/DailyFixture.h"

namespace {

using game::DataUIOnlineBox;
using game::OnlineBoxRecord;
using game::OnlineBoxReward;

struct BoxGame : test::DailyGame {
    BoxGame() { Store().SetCurLevel(5); }  // boxes come from level 5 on
    DataUIOnlineBox& Boxes() { return Get<DataUIOnlineBox>(); }
    // The loss comes first to end the running streak, so the result is exactly the given number: 1
    // after an earlier 2 gives 1, not 3.
    void SetWinStreak(int wins)
    {
        auto& level = Get<game::DataLevel>();
        level.AddBattleResultTimes(false);
        for (int i = 0; i < wins; ++i) level.AddBattleResultTimes(true);
    }
};

TEST(OnlineBoxes, AnOfferNeedsTheLevelAnOddStreakEightySecondsAndTheDraw)
{
    BoxGame daily;
    ASSERT_TRUE(daily.inMenu);
    auto& boxes = daily.Boxes();
    daily.SetWinStreak(2);
    // Both draws would succeed, so the refusal comes from the streak alone.
    boxes.Random().Script({0.0f, 0.0f});
    EXPECT_FALSE(boxes.IsRandomShowOneBox()) << "an even streak";

    daily.SetWinStreak(1);
    boxes.Random().ClearScript();
    boxes.Random().Script({0.715f});
    EXPECT_FALSE(boxes.IsRandomShowOneBox()) << "a draw of 71 is above the chance of 70";
    // Draws are whole numbers from 0 to 99: 0.705 becomes 70 and 0.695 becomes 69. The chance of
    // 70 includes 70 itself, while the type is normal only below 70, so the same 0.705 gives a
    // high box further down. Values ending in 5 thousandths keep clear of float rounding at the
    // border.
    boxes.Random().Script({0.705f, 0.695f});
    EXPECT_TRUE(boxes.IsRandomShowOneBox());
    EXPECT_EQ(boxes.TempOnlineBoxType(), DataUIOnlineBox::ONLINE_BOX_TYPE_NORMAL) << "a type draw of 69 is normal";

    daily.clock.Advance(std::chrono::seconds{60});
    daily.SetWinStreak(3);
    boxes.Random().Script({0.0f, 0.0f});
    EXPECT_FALSE(boxes.IsRandomShowOneBox()) << "60 s after the last offer";
    EXPECT_EQ(boxes.TempOnlineBoxType(), 0) << "each check clears the pending offer";

    // 60 + 20 reaches the 80 s, counted from the last offer: the refused check in between did not
    // start the wait again.
    daily.clock.Advance(std::chrono::seconds{20});
    boxes.Random().ClearScript();
    boxes.Random().Script({0.0f, 0.705f});
    EXPECT_TRUE(boxes.IsRandomShowOneBox());
    EXPECT_EQ(boxes.TempOnlineBoxType(), DataUIOnlineBox::ONLINE_BOX_TYPE_HIGH) << "a type draw of 70 is high";

    // The streak of 3 still holds and 200 s are more than enough, so neither of them is what
    // blocks the offer.
    daily.Store().SetCurLevel(4);
    daily.clock.Advance(std::chrono::seconds{200});
    EXPECT_FALSE(boxes.IsRandomShowOneBox()) << "below the box level";
}

TEST(OnlineBoxes, AWaitingHighBoxGivesNormalAndKeepsTheLastOfferTime)
{
    BoxGame daily;
    ASSERT_TRUE(daily.inMenu);
    auto& boxes = daily.Boxes();
    daily.SetWinStreak(1);
    boxes.LineBoxInfoList().push_back(
        OnlineBoxRecord{4, DataUIOnlineBox::ONLINE_BOX_TYPE_HIGH, 600, "2|200", "2|300~500"});
    // One draw is enough: with a high box waiting, the type is settled as normal without drawing.
    boxes.Random().Script({0.0f});
    EXPECT_TRUE(boxes.IsRandomShowOneBox());
    EXPECT_EQ(boxes.TempOnlineBoxType(), DataUIOnlineBox::ONLINE_BOX_TYPE_NORMAL);
    boxes.LineBoxInfoList().clear();
    // The clock has not moved since the offer above, so this one would fail if that offer had been
    // stamped.
    boxes.Random().Script({0.0f, 0.0f});
    EXPECT_TRUE(boxes.IsRandomShowOneBox()) << "the offer with the high box waiting did not start the 80 s";
    // The second add runs only if the first succeeded, and then it must fail.
    EXPECT_FALSE(boxes.AddBoxIntoList() && boxes.AddBoxIntoList()) << "at most one box waits";
}

// Each row wins exactly its weight's share of the draws, the first row no more.
TEST(OnlineBoxes, RowsAreDrawnByTheirWeights)
{
    BoxGame daily;
    ASSERT_TRUE(daily.inMenu);
    auto& boxes = daily.Boxes();
    boxes.SetTempOnlineBoxType(DataUIOnlineBox::ONLINE_BOX_TYPE_NORMAL);  // weights 50, 30, 20
    const struct {
        float value;
        int row;
    } draws[] = {{0.0f, 1}, {0.495f, 1}, {0.50f, 2}, {0.795f, 2}, {0.80f, 3}, {0.995f, 3}};
    // With weights 50, 30 and 20 the rows end at 50, 80 and 100, and a row wins while the draw is
    // below its end: 49 is row 1, 50 is row 2, 79 is row 2, 80 is row 3.
    for (const auto& d : draws) {
        boxes.Random().Script({d.value});
        const game::DROnlineBox* row = boxes.GetDROnlineBoxRandom();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Id(), d.row) << d.value;
    }
    // A type without rows gives no row, and adding a box then fails and logs an error instead of
    // storing an empty record.
    boxes.SetTempOnlineBoxType(7);
    EXPECT_EQ(boxes.GetDROnlineBoxRandom(), nullptr) << "no rows of that type";
    EXPECT_FALSE(boxes.AddBoxIntoList());
    EXPECT_TRUE(daily.game.Log().Contains(fw::LogLevel::Error, "positive weight"));
}

TEST(OnlineBoxes, RewardTexts)
{
    eng::Random random;
    const struct {
        const char* text;
        std::optional<OnlineBoxReward> reward;
        float draw;
    } cases[] = {
        {"1|3", OnlineBoxReward{1, 76}, 0.0f},     // 25.5 x 3, truncated
        {"2|5~8", OnlineBoxReward{2, 5}, 0.0f},    // 5 inclusive
        {"2|5~8", OnlineBoxReward{2, 7}, 0.999f},  // 8 exclusive
        {"2|8~5", OnlineBoxReward{2, 8}, 0.5f},    // a reversed range gives its first number
        {"2|5~5", OnlineBoxReward{2, 5}, 0.5f},
        {"2", std::nullopt, 0.0f},
        {"x|5", std::nullopt, 0.0f},
        {"1|5~", std::nullopt, 0.0f},
        {"", std::nullopt, 0.0f},
    };
    for (const auto& c : cases) {
        // In a range the upper number is left out: 0.999 over 5~8 picks the last of 5, 6 and 7.
        random.Script({c.draw});
        EXPECT_EQ(DataUIOnlineBox::ParseRewardText(c.text, 25.5, random), c.reward) << c.text;
        // Fixed and malformed texts may leave their draw unused; it must not reach the next case.
        random.ClearScript();
    }
}

TEST(OnlineBoxes, CountdownStampsAndOpening)
{
    BoxGame daily;
    ASSERT_TRUE(daily.inMenu);
    auto& boxes = daily.Boxes();
    boxes.LineBoxInfoList().push_back(OnlineBoxRecord{1, 1, 300, "1|2", "1|3~6"});
    // Stamps the box with the time of leaving; the return subtracts the time since and uses up the
    // stamp.
    boxes.EnterBattleSaveBoxTime();
    daily.clock.Advance(std::chrono::seconds{120});
    boxes.ReturnMainRefreshBoxTime();
    EXPECT_EQ(boxes.LineBoxInfoList()[0].RemainSeconds, 179) << "300 - 120 away - the one-second step";
    boxes.ReturnMainRefreshBoxTime();
    EXPECT_EQ(boxes.LineBoxInfoList()[0].RemainSeconds, 178) << "unstamped: only the one-second step";

    boxes.EnterBattleSaveBoxTime();
    // Time away is now negative. It counts as none, so the box loses only its one-second step, 178
    // to 177, and does not gain an hour.
    daily.clock.Advance(-std::chrono::hours{1});  // the clock set back
    boxes.ReturnMainRefreshBoxTime();
    EXPECT_EQ(boxes.LineBoxInfoList()[0].RemainSeconds, 177);

    boxes.UpdateOnlineBoxTime();
    // 61 frames of 1/30 s are just over 2 s, so about two steps lead from 177 to 175.
    daily.game.Step(61, 1.0f / 30.0f);
    EXPECT_NEAR(boxes.LineBoxInfoList()[0].RemainSeconds, 175, 1) << "one second of real time each";

    // Opening draws the reward and leaves the box waiting; it leaves only when taken.
    EXPECT_FALSE(boxes.DrawOnlineBoxRewardByOpenTime(1).has_value());
    // Index 0 is the only box; index 1, asked for just before, has none and gives no reward.
    const auto reward = boxes.DrawOnlineBoxRewardByOpenTime(0);
    ASSERT_TRUE(reward.has_value());
    EXPECT_EQ(reward->Kind, 1);
    EXPECT_EQ(boxes.LineBoxInfoList().size(), 1u);
    // Position and box must both match before anything is removed. Once taken, the same call
    // fails, so one box cannot pay out twice.
    EXPECT_FALSE(boxes.TakeOpenedBox(0, 2, *reward)) << "not the box that waits there";
    EXPECT_FALSE(boxes.TakeOpenedBox(1, 1, *reward));
    EXPECT_TRUE(boxes.TakeOpenedBox(0, 1, *reward));
    EXPECT_TRUE(boxes.LineBoxInfoList().empty());
    EXPECT_FALSE(boxes.TakeOpenedBox(0, 1, *reward)) << "taken once";
}

// A purchase saves the progress at once, when bought and when paid; the box counts down through both.
TEST(OnlineBoxes, APurchaseWhileABoxCountsDownLeavesTheCountdownRunning)
{
    BoxGame daily;
    ASSERT_TRUE(daily.inMenu);
    auto& boxes = daily.Boxes();
    boxes.LineBoxInfoList().push_back(OnlineBoxRecord{1, 1, 300, "1|2", "1|3~6"});
    boxes.UpdateOnlineBoxTime();
    auto& shop = daily.Get<game::DataUIPurchaseShop>();
    shop.BuyProduct(game::PurchaseShopType::SmallCoinGift);
    // Each run of 31 frames lasts a little over a second, one after the purchase and one after the
    // payment, which makes 300 - 2 = 298.
    daily.game.Step(31, 1.0f / 30.0f);
    shop.OnPaySuccess("coin_gift_small");
    daily.game.Step(31, 1.0f / 30.0f);
    EXPECT_TRUE(boxes.IsTimerRunning());
    EXPECT_NEAR(boxes.LineBoxInfoList()[0].RemainSeconds, 298, 1) << "two seconds counted through the saves";
    // Compares only the beginning of the saved text, as the remaining seconds that follow depend
    // on the moment of saving.
    EXPECT_EQ(daily.Store().GetOnlineBox().rfind("1:1:", 0), 0u) << "the box was saved all the same";
}

TEST(OnlineBoxes, RecordTextRoundTripsWithoutItsStamp)
{
    // One record is stamped and one is not, and one has a negative remaining time, which must
    // survive the text unchanged.
    const std::vector<OnlineBoxRecord> records{{1, 1, 300, "1|2", "1|3~6", 12.0},
                                               {4, 2, -3, "2|200", "2|300~500", -1.0}};
    const std::string text = OnlineBoxRecord::ListToText(records);
    // Colons part the fields and commas the records; the reward texts use only bars and tildes, so
    // they need no escaping.
    EXPECT_EQ(text, "1:1:300:1|2:1|3~6,4:2:-3:2|200:2|300~500");
    int dropped = 0;
    // "garbage" and "1:2" lack fields and are dropped and counted, while the sound records before
    // them are kept.
    const auto read = OnlineBoxRecord::ParseList(text + ",garbage,1:2", &dropped);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(dropped, 2);
    EXPECT_EQ(read[0].RemainSeconds, 300);
    // The stamp of 12.0 is not written, so the record reads back as unstamped, which is -1.
    EXPECT_EQ(read[0].StampTime, -1.0);
    EXPECT_EQ(read[1].AdReward, "2|300~500");
}

}  // namespace
