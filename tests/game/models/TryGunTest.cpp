/*
 * Exercises the try-gun offers: building them from rows, drawing by rank, handing them out, pacing
 * them over battles and storing the one taken. InitConfig builds the offers and picks the first
 * next one, so it has to follow Boot or Reboot as well as any unlock meant to affect that pick.
 * Random values are scripted, which gives each draw a known result. Within a run an offer is
 * recognised by its handle; a try gun read back from storage is a different object with equal
 * content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/progress/PlayerDataCenter.h"
#include "game/models/GunData.h"
#include "game/models/RefitGunInfo.h"
#include "game/services/AnalyticsEvents.h"
#include "platform/framework/data/ConfigComponent.h"
#include "platform/framework/base/LogCapture.h"
#include "tests/game/models/ArmsFixture.h"

namespace game::testing {
namespace {

using K = GunPartKind;
// The rows hold part kinds as plain numbers, hence the casts.
constexpr int STOCK = static_cast<int>(K::GunStock);
constexpr int BARREL = static_cast<int>(K::GunBarrel);

class TryGunTest : public ArmsFixture {
protected:
    void SetUp() override
    {
        ArmsFixture::SetUp();
        // Offers 1, 2 and 3 can be drawn, with ranks 1, 1 and 2, a total of 4. The traced draws in
        // the tests rest on these numbers.
        m_Tables = {.guns = {{.id = 101}, {.id = 102, .unlock = CostType::ShowAds}},
                    .components =
                        {
                            {.id = 1, .kind = K::GunStock, .guns = {101}},
                            {.id = 2, .kind = K::GunStock, .guns = {101}, .rank = 2, .unlock = CostType::ShowAds},
                            {.id = 3, .kind = K::GunBarrel, .guns = {102}, .unlock = CostType::ShowAds},
                            {.id = 4, .kind = K::GunBarrel, .guns = {102}, .rank = 2},
                        },
                    .tryGuns = {
                        {.id = 1, .gun = 102, .parts = {BARREL}, .componentIds = "3", .rank = 1},
                        {.id = 2, .gun = 101, .parts = {STOCK}, .componentIds = "2", .rank = 1},
                        {.id = 3, .gun = 102, .parts = {BARREL}, .componentIds = "4", .rank = 2},
                        // Gun and part owned from the start: never offered.
                        {.id = 4, .gun = 101, .parts = {STOCK}, .componentIds = "1", .rank = 5},
                        // No weight: never drawn.
                        {.id = 5, .gun = 102, .parts = {BARREL}, .componentIds = "3", .rank = 0},
                    }};
    }

    void Start()
    {
        // Tests that must unlock something or script a value before the first pick make these two
        // calls themselves.
        Boot(m_Tables);
        TryGun().InitConfig();
    }
    void Restart()
    {
        Reboot();
        TryGun().InitConfig();
    }
    // The lookup throws for an id whose row gave no offer, so it is meant for rows known to be
    // valid.
    const DataTryGun::Build& Offer(int id) { return TryGun().TryGunBuilds().at(id); }
    int OfferId(const DataTryGun::Build& build)
    {
        for (const auto& [id, offer] : TryGun().TryGunBuilds()) {
            // Handles are compared here, not contents, so a restored try gun equal to an offer is
            // not taken for it.
            if (offer == build) return id;
        }
        // 0 means there was no offer at all, -1 a build that is not among the current offers.
        return build ? -1 : 0;
    }
    int Draw(float value)
    {
        // The value is scripted right before the call that draws with it, so no other draw can use
        // it up.
        TryGun().Random().Script({value});
        return OfferId(TryGun().GetBattleTryGunInfo());
    }

    ArmsTables m_Tables;
};

TEST_F(TryGunTest, OffersAreBuiltFromTheirRows)
{
    // Parts and the bar-separated ids are paired by position. Row 6 pairs the barrel with the
    // missing component 77, row 7 names the stock twice, row 8 gives gun 101 a barrel that belongs
    // to 102, row 9 names an unknown gun, and row 10 has an id that is not a number.
    m_Tables.tryGuns.push_back({.id = 6, .gun = 101, .parts = {STOCK, BARREL}, .componentIds = "2|77"});
    m_Tables.tryGuns.push_back({.id = 7, .gun = 101, .parts = {STOCK, STOCK}, .componentIds = "1|2"});
    m_Tables.tryGuns.push_back({.id = 8, .gun = 101, .parts = {BARREL}, .componentIds = "3"});
    m_Tables.tryGuns.push_back({.id = 9, .gun = 999, .parts = {STOCK}, .componentIds = "2"});
    m_Tables.tryGuns.push_back({.id = 10, .gun = 101, .parts = {STOCK}, .componentIds = "x"});
    Boot(m_Tables);
    fw::LogCapture log;
    TryGun().InitConfig();
    // An id missing from the catalogue drops the offer, naming part and id.
    EXPECT_FALSE(TryGun().TryGunBuilds().contains(6));
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "part 3 names component 77"));
    // A later pair of one kind replaces an earlier one.
    EXPECT_EQ(TryGun().TryGunBuilds().at(7)->ComponentIds(), (std::vector<int>{2}));
    // A part of another gun is reported and kept.
    EXPECT_TRUE(TryGun().TryGunBuilds().contains(8));
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "gun 101 has no part 3"));
    EXPECT_FALSE(TryGun().TryGunBuilds().contains(9));
    EXPECT_FALSE(TryGun().TryGunBuilds().contains(10));
    // The row itself is kept even when no offer can be built from it, so the two maps may differ
    // in size.
    EXPECT_TRUE(TryGun().TryGunRows().contains(10));
    EXPECT_EQ(TryGun().TryGunBuilds().at(3)->PartMap().at(K::GunBarrel), 4);
}

TEST_F(TryGunTest, DrawsByRankAmongTheOffersNotFullyOwned)
{
    Start();
    // Ranks 1, 1, 2: the draws 1..4 fall on offers 1, 2, 3, 3.
    struct Case {
        float value;
        int offer;
    };
    // The value is scaled to a draw from 1 to the total rank, and the ranks are summed until they
    // reach it. 0.25 of 4 gives draw 2, which is offer 2; 0.5 gives 3 and 0.999 gives 4, both
    // within the two places of offer 3.
    for (const Case c : {Case{0.0f, 1}, Case{0.25f, 2}, Case{0.5f, 3}, Case{0.75f, 3}, Case{0.999f, 3}}) {
        EXPECT_EQ(Draw(c.value), c.offer) << c.value;
        EXPECT_EQ(TryGun().TotalRank(), 4);
    }
    // Owning gun 102 and part 3 takes out offer 1 and offer 3 (whose part 4 is free).
    Unlock().SetGunUnlock(102);
    Unlock().SetComponentUnlock(3);
    EXPECT_EQ(Draw(0.0f), 2);
    // The total is worked out per draw from the offers still open: only offer 2 with rank 1 is
    // left of the former 4.
    EXPECT_EQ(TryGun().TotalRank(), 1);
    // With nothing left to offer: none.
    Unlock().SetComponentUnlock(2);
    fw::LogCapture log;
    // Component 2 was the last piece missing from offer 2, since gun 101 is owned from the start.
    // An empty pool is an ordinary case: no offer, and a debug message instead of an error.
    EXPECT_EQ(Draw(0.0f), 0);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Debug, "no offer"));
}

TEST_F(TryGunTest, OffersWithoutWeightAreNeverDrawn)
{
    // The negative rank must neither be drawn nor lower the total; both kinds of row count as
    // having no weight.
    for (TryGunRow& row : m_Tables.tryGuns) row.rank = row.id == 2 ? -3 : 0;
    Start();
    fw::LogCapture log;
    EXPECT_EQ(Draw(0.0f), 0);
    EXPECT_EQ(TryGun().GetNextBattleTryGunInfo(), nullptr);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Debug, "no offer"));
}

TEST_F(TryGunTest, TheTryGunTakenIsNotOfferedAgainInThisRun)
{
    Start();
    TryGun().SetBattleTryGunId(Offer(1), DataTryGun::MAIN_PATH);
    // Without offer 1 the ranks left are 1 for offer 2 and 2 for offer 3. Of a total of 3, the
    // values 0.0 and 0.3 give draw 1, offer 2, and 0.9 gives draw 3, offer 3.
    for (float value : {0.0f, 0.3f, 0.9f}) EXPECT_NE(Draw(value), 1) << value;
    EXPECT_EQ(TryGun().TotalRank(), 3);

    // After a restart the stored try gun is a record of its own: equal, but it excludes nothing.
    Prefs().SaveDB();
    Restart();
    ASSERT_NE(TryGun().GetLastBattleTryGunInfo(), nullptr);
    EXPECT_EQ(*TryGun().GetLastBattleTryGunInfo(), *Offer(1));
    // The restored try gun is rebuilt from its stored text, so its handle differs from that of the
    // offer, which is why offer 1 can be drawn again.
    EXPECT_NE(TryGun().GetLastBattleTryGunInfo(), Offer(1));
    EXPECT_EQ(Draw(0.0f), 1);
}

TEST_F(TryGunTest, HandingOutTheOnlyLegalOfferEnds)
{
    // Only offer 2 can be offered.
    Boot(m_Tables);
    // Unlocked before InitConfig, as that call already picks the next offer. Owning gun 102 and
    // part 3 closes offers 1 and 3.
    Unlock().SetGunUnlock(102);
    Unlock().SetComponentUnlock(3);
    TryGun().InitConfig();
    ASSERT_EQ(OfferId(TryGun().GetNextBattleTryGunInfo()), 2);

    // The call returns the offer that was next and then picks a new one, so its result and the
    // next offer are two different things to check.
    EXPECT_EQ(OfferId(TryGun().ResetNextBattleTryGunnId()), 2);
    EXPECT_EQ(OfferId(TryGun().GetNextBattleTryGunInfo()), 2);  // still legal: it stays next
    // Once taken it is no longer legal, so nothing is next.
    TryGun().SetBattleTryGunId(Offer(2), DataTryGun::RESULT_PATH);
    // The offer picked before it was taken is still handed out once. The new pick then finds
    // nothing legal, and later calls give null.
    EXPECT_EQ(OfferId(TryGun().ResetNextBattleTryGunnId()), 2);
    EXPECT_EQ(TryGun().GetNextBattleTryGunInfo(), nullptr);
    EXPECT_EQ(TryGun().ResetNextBattleTryGunnId(), nullptr);

    // With another legal offer the next is always another.
    Boot(m_Tables);
    // InitConfig uses this value for its first pick: 0.0 gives draw 1, offer 1.
    TryGun().Random().Script({0.0f});
    TryGun().InitConfig();
    ASSERT_EQ(OfferId(TryGun().GetNextBattleTryGunInfo()), 1);
    TryGun().Random().Script({0.0f});
    EXPECT_EQ(OfferId(TryGun().ResetNextBattleTryGunnId()), 1);
    // The offer just handed out is left out of the new pick while others are legal, so 0.0 now
    // falls on offer 2, the first one remaining.
    EXPECT_EQ(OfferId(TryGun().GetNextBattleTryGunInfo()), 2);
}

TEST_F(TryGunTest, AnOfferIsDueOnlyFromTheTryGunLevelOn)
{
    Start();
    ASSERT_NE(TryGun().GetNextBattleTryGunInfo(), nullptr);
    struct Case {
        int level;
        float pick;
        bool offered;
    };
    // The built-in try-gun level is 2; at the first battle of a cycle one pick in five says yes.
    for (const Case c : {Case{1, 0.0f, false}, Case{2, 0.0f, true}, Case{2, 0.5f, false}, Case{9, 0.0f, true}}) {
        // Level and pacing must both agree: level 1 is refused even with the pick 0.0, and level 2
        // is refused when the pick is 0.5.
        Store().SetCurLevel(c.level);
        TryGun().Random().Script({c.pick});
        EXPECT_EQ(TryGun().GetNextBattleTryGunIdNotReset() != nullptr, c.offered) << c.level << " " << c.pick;
        // Drops a pick that the call did not use, so it cannot reach the next case.
        TryGun().Random().ClearScript();
    }
    // Asking never draws.
    const DataTryGun::Build next = TryGun().GetNextBattleTryGunInfo();
    TryGun().Random().Script({0.0f});
    // The scripted value only answers whether an offer is due. The offer returned is the one
    // picked beforehand, so asking repeatedly does not change it.
    EXPECT_EQ(TryGun().GetNextBattleTryGunIdNotReset(), next);
}

TEST_F(TryGunTest, PacingOverACycleOfFiveBattlesWithOneOffer)
{
    Start();
    m_Config->RemoveConfig(DataTryGun::CYCLE_LENGTH_KEY);
    m_Config->RemoveConfig(DataTryGun::OFFERS_PER_CYCLE_KEY);
    m_Config->AddConfig(DataTryGun::CYCLE_LENGTH_KEY, "5");
    m_Config->AddConfig(DataTryGun::OFFERS_PER_CYCLE_KEY, "1");
    AnalyticsSessionData& session = AnalyticsEvents::Instance().GetSessionData();
    // The position in the cycle is derived from this count, so the cases below hold only when it
    // starts at 0.
    ASSERT_EQ(session.BattleCount(), 0);

    // b = 0: one of five picks says yes.
    struct Case {
        float pick;
        bool due;
    };
    // The chance is the offers left over the battles left, here 1 of 5, or 0.2. The pick must lie
    // below it: 0.19 is due, 0.2 is not.
    for (const Case c : {Case{0.0f, true}, Case{0.19f, true}, Case{0.2f, false}, Case{0.99f, false}}) {
        TryGun().Random().Script({c.pick});
        EXPECT_EQ(TryGun().CheckShowBattleTryGunInterval(), c.due) << c.pick;
    }
    // b = 4 with nothing shown yet: certain.
    for (int i = 0; i < 4; ++i) AnalyticsEvents::Instance().EnterBattle();
    TryGun().Random().Script({0.99f});
    EXPECT_TRUE(TryGun().CheckShowBattleTryGunInterval());
    // Shown once: none more until the cycle starts again.
    TryGun().AddRoundShowBattleTryGunTimes();
    // The lowest possible pick is still refused, since the one offer of the cycle is used up and
    // the chance is 0.
    TryGun().Random().Script({0.0f});
    EXPECT_FALSE(TryGun().CheckShowBattleTryGunInterval());
    AnalyticsEvents::Instance().EnterBattle();  // b = 5 -> 0
    TryGun().Random().Script({0.0f});
    EXPECT_TRUE(TryGun().CheckShowBattleTryGunInterval());
    // The count of offers shown went back to 0 with the new cycle, which is what made the offer
    // due again.
    EXPECT_EQ(TryGun().RoundShowBattleTryGunTimes(), 0);
}

TEST_F(TryGunTest, TakingAnOfferPreviewsCountsAndIsSaved)
{
    Start();
    // Selecting an offer touches only the preview of its gun; the equipped stock stays 1.
    TryGun().SetTryGunSelectCom(*Offer(2));
    const RefitGunInfo& gun = Catalogue().GetGunData(101)->GetRefitGunInfo();
    EXPECT_EQ(gun.GetPreviewComponentId(K::GunStock), 2);
    EXPECT_EQ(gun.GetEquippedComponentId(K::GunStock), 1);

    TryGun().AddShowBattleTryGunTimes(DataTryGun::MAIN_PATH);
    TryGun().AddShowBattleTryGunTimes(DataTryGun::MAIN_PATH);
    TryGun().AddShowBattleTryGunTimes(DataTryGun::RESULT_PATH);
    // Takes are counted by path, not by offer: offers 3 and 2 both add to the result path, making
    // 2, and the last call adds 1 to the main path. That last call also decides which try gun is
    // current.
    TryGun().SetBattleTryGunId(Offer(3), DataTryGun::RESULT_PATH);
    TryGun().SetBattleTryGunId(Offer(2), DataTryGun::RESULT_PATH);
    TryGun().SetBattleTryGunId(Offer(2), DataTryGun::MAIN_PATH);
    EXPECT_EQ(TryGun().GetCurBattleTryGunId(), Offer(2));
    Prefs().SaveDB();
    EXPECT_EQ(Store().GetBattleTryGun(), Offer(2)->ToJson());

    Restart();
    // Shown and taken counters are stored separately for each path, and all four come back after
    // the restart.
    EXPECT_EQ(TryGun().ShowMainBattleTryGunTimes(), 2);
    EXPECT_EQ(TryGun().TotalMainBattleTryGunTimes(), 1);
    EXPECT_EQ(TryGun().ShowBattleBattleTryGunTimes(), 1);
    EXPECT_EQ(TryGun().TotalBattleBattleTryGunTimes(), 2);
    ASSERT_NE(TryGun().GetCurBattleTryGunId(), nullptr);
    EXPECT_EQ(*TryGun().GetCurBattleTryGunId(), *Offer(2));

    // No try gun: an empty text.
    TryGun().ResetBattleTryGunIdId();
    Prefs().SaveDB();
    EXPECT_EQ(Store().GetBattleTryGun(), "");
    Restart();
    EXPECT_EQ(TryGun().GetCurBattleTryGunId(), nullptr);
    EXPECT_EQ(TryGun().GetLastBattleTryGunInfo(), nullptr);
}

TEST_F(TryGunTest, AStoredTryGunThatCannotBeUsedIsNone)
{
    Start();
    // Three ways to be unusable: text that is not JSON, a component missing from the catalogue,
    // and a gun missing from it.
    for (const std::string text :
         {"{not json", R"({"GunId":101,"ComponentIds":[77]})", R"({"GunId":999,"ComponentIds":[2]})"}) {
        // The text is put into the store directly and then saved, so that the restart reads
        // exactly this text.
        Store().SetBattleTryGun(text);
        Prefs().SavePlayerPrefs();
        GameManager::Setting()->Save();
        // The capture opens before the restart because the stored text is read during it. Each bad
        // text is reported once and leaves neither a current nor a last try gun.
        fw::LogCapture log;
        Restart();
        EXPECT_EQ(TryGun().GetCurBattleTryGunId(), nullptr) << text;
        EXPECT_EQ(TryGun().GetLastBattleTryGunInfo(), nullptr) << text;
        EXPECT_EQ(log.Count(fw::LogLevel::Error, "stored try gun"), 1u) << text;
    }
}

}  // namespace
}  // namespace game::testing
