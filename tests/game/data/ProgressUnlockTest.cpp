/*
 * Checks how DataUnlock turns table rows into unlock rules and answers questions from them. Most
 * tests hand rows made from text straight to BuildRules(); the last one fills real tables and goes
 * through Load(). The answers combine these rules with the player's store, which holds the current
 * level and the unlock flags. Building also writes to the store, since free items are unlocked at
 * that point, so a flag set before BuildRules() may change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/data/progress/DataUnlock.h"
#include "game/models/DataLevel.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "tests/game/data/ProgressFixture.h"
#include "tests/game/data/ProgressRows.h"

namespace game::testing {
namespace {

// Runs the progress fixture with DataUnlock and DataLevel registered, and offers one short row
// maker for each table, where only the columns these tests care about can vary.
class DataUnlockTest : public ProgressFixture {
protected:
    void SetUp() override
    {
        // The base setup comes first; the restart then brings the components up again with the two
        // extra managers added.
        ProgressFixture::SetUp();
        Restart(nullptr, [](fw::DataComponent& data) {
            data.Add<DataUnlock>();
            data.Add<DataLevel>();
        });
    }

    DataUnlock& Unlock() { return *m_Data->Get<DataUnlock>(); }

    // TargetLvId, TargetType, TargetId, TargetCostType, TargetCostNum.
    const DRLevelUnlockBox* Box(int id, int level, UnlockType kind, int item, CostType cost, int coins = 0)
    {
        // Fields are separated by tabs, and the first one and the one after the id are left empty.
        // The enums are cast because the table holds their numbers.
        return m_Rows.Make<DRLevelUnlockBox>(fmt::format("\t{}\t\t{}\t{}\t{}\t{}\t{}", id, level,
                                                         static_cast<int>(kind), item, static_cast<int>(cost), coins));
    }
    const DRGunShop* Gun(int id, CostType cost, int coins = 0)
    {
        // Only id, cost type and price vary; the other columns are fillers that let the row parse.
        return m_Rows.Make<DRGunShop>(fmt::format("\t{}\t\t{}\t{}\t1\tGun\tgun_show\t6\tFalse\tFalse\t0.5\t1\t1", id,
                                                  static_cast<int>(cost), coins));
    }
    const DRHero* Hero(int id, CostType cost, int coins = 0)
    {
        return m_Rows.Make<DRHero>(
            fmt::format("\t{}\t\t1\tskin\tHero\t10\t1\t0\tHero\ticon\t{}\t{}\t1", id, static_cast<int>(cost), coins));
    }
    const DRComponent* Component(int id, CostType cost, int coins = 0)
    {
        return m_Rows.Make<DRComponent>(
            fmt::format("\t{}\tPart\t1\t101\tmodel\ticon\t{}\t{}\t1\t1\tFalse\t0\t0\t0\t0\t0\t0\tFalse", id,
                        static_cast<int>(cost), coins));
    }

    // Owns the rows behind the pointers that Box(), Gun(), Hero() and Component() return, so these
    // stay valid for the whole test.
    ProgressRows m_Rows;
};

// Boxes stand at levels 5, 10 and 20, and the levels asked about lie before, on, between and after
// them.
TEST_F(DataUnlockTest, ProgressTowardTheNextBox)
{
    Unlock().BuildRules(
        {Box(1, 5, UnlockType::Gun, 102, CostType::ShowAds), Box(2, 10, UnlockType::Hero, 2, CostType::ShowAds),
         Box(3, 20, UnlockType::Component, 1001, CostType::CostCoin, 300)},
        {}, {}, {});
    EXPECT_TRUE(Unlock().IsUnlockBox(10));
    EXPECT_FALSE(Unlock().IsUnlockBox(11));

    // The level asked about, the box level at or before it, the next box level and the share of
    // the way between them.
    struct Case {
        int level;
        int last;
        int next;
        double progress;
    };
    // Progress is (level - last) / (next - last): level 3 gives (3 - 1) / (5 - 1) = 0.5, with 1 as
    // the start before the first box, and level 7 gives 2 / 5. Past the last box, next is 0 and
    // progress is 0. The casts from float matter because the comparison is exact, and 0.4f widened
    // to double is not the double 0.4.
    const Case cases[] = {
        {3, 1, 5, 0.5},
        {5, 5, 10, 0.0},
        {7, 5, 10, static_cast<double>(0.4f)},
        {9, 5, 10, static_cast<double>(0.8f)},
        {20, 20, 0, 0.0},
        {25, 20, 0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Unlock().GetLastUnlockLevel(c.level), c.last) << c.level;
        EXPECT_EQ(Unlock().GetNextUnlockLevel(c.level), c.next) << c.level;
        EXPECT_EQ(Unlock().HasNextUnlockBox(c.level), c.next > 0) << c.level;
        EXPECT_EQ(Unlock().GetUnlockProg(c.level), c.progress) << c.level;
    }
}

TEST_F(DataUnlockTest, FreeItemsAreUnlockedAtEveryLoad)
{
    Store().SetHeroUnlockFlag(1, false);  // a stored "locked" does not hold for a free item
    // Gun 102 has a price, so it is the one item here that must stay locked.
    Unlock().BuildRules({}, {Gun(101, CostType::None), Gun(102, CostType::CostCoin, 500)}, {Hero(1, CostType::None)},
                        {Component(1001, CostType::None)});
    EXPECT_EQ(Store().GetCurLevel(), 1);
    EXPECT_TRUE(Store().GetGunUnlockFlag(101));
    EXPECT_TRUE(Store().GetHeroUnlockFlag(1));
    EXPECT_TRUE(Store().GetComponentUnlockFlag(1001));
    EXPECT_TRUE(Unlock().IsGunUnlocked(101));
    EXPECT_FALSE(Unlock().IsGunUnlocked(102));
    EXPECT_FALSE(Store().GetGunUnlockFlag(102));

    // Unlocking by hand has to show in the same query that answered false before.
    Unlock().SetGunUnlock(102);
    EXPECT_TRUE(Unlock().IsGunUnlocked(102));

    // An item that neither table knows counts as unlocked and as reached.
    EXPECT_EQ(Unlock().GetGunUnlockInfo(999), nullptr);
    EXPECT_TRUE(Unlock().IsGunUnlocked(999));
    EXPECT_TRUE(Unlock().IsGunReachActivateLevel(999));
}

TEST_F(DataUnlockTest, ABoxRuleOverridesTheItemsOwnRow)
{
    // Gun 105 and hero 3 each have a box row and a row of their own with a different cost, so the
    // result shows which one wins.
    Unlock().BuildRules(
        {Box(1, 8, UnlockType::Gun, 105, CostType::ShowAds), Box(2, 12, UnlockType::Hero, 3, CostType::None)},
        {Gun(105, CostType::CostCoin, 500)}, {Hero(3, CostType::CostCoin, 3000)}, {});
    const UnlockInfo* gun = Unlock().GetGunUnlockInfo(105);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->GetCostType(), CostType::ShowAds);
    EXPECT_EQ(gun->LevelId(), 8);
    // The box rule replaces the item's own rule as a whole: the 500 coins do not carry over into
    // it.
    EXPECT_EQ(gun->Cost(), 0);

    Store().SetCurLevel(7);
    EXPECT_FALSE(Unlock().IsGunReachActivateLevel(105));
    // The level of the box itself already counts as reached.
    Store().SetCurLevel(8);
    EXPECT_TRUE(Unlock().IsGunReachActivateLevel(105));

    // The box makes the hero free, so it is unlocked even before its box level.
    EXPECT_EQ(Unlock().GetHeroUnlockInfo(3)->GetCostType(), CostType::None);
    EXPECT_TRUE(Store().GetHeroUnlockFlag(3));
    // The level is 8 here and the hero's box stands at 12: being unlocked and having reached the
    // level are separate answers.
    EXPECT_FALSE(Unlock().IsHeroReachActivateLevel(3));

    // Rules from the item's own row are bound to no level.
    Unlock().BuildRules({}, {Gun(105, CostType::CostCoin, 500)}, {}, {});
    EXPECT_EQ(Unlock().GetGunUnlockInfo(105)->LevelId(), -1);
    Store().SetCurLevel(1);
    EXPECT_TRUE(Unlock().IsGunReachActivateLevel(105));
}

TEST_F(DataUnlockTest, ALaterBoxRowForTheSameLevelReplacesTheRuleAndKeepsItsPlace)
{
    // Rows 1 and 3 share level 10, and the rows are deliberately not sorted by level, so table
    // order and level order differ.
    Unlock().BuildRules(
        {Box(1, 10, UnlockType::Gun, 102, CostType::ShowAds), Box(2, 5, UnlockType::Gun, 103, CostType::ShowAds),
         Box(3, 10, UnlockType::Hero, 4, CostType::CostCoin, 200)},
        {}, {}, {});
    ASSERT_NE(Unlock().GetLevelUnlockBox(10), nullptr);
    EXPECT_EQ(Unlock().GetLevelUnlockBox(10)->Kind(), UnlockType::Hero);
    EXPECT_EQ(Unlock().GetLevelUnlockBox(10)->Id(), 4);
    EXPECT_EQ(Unlock().GetLevelUnlockBox(5)->Id(), 103);
    // A level without a box gets the first box in table order: level 10's place.
    EXPECT_EQ(Unlock().GetLevelUnlockBox(7)->Id(), 4);
    // The replaced row still left its item a rule.
    EXPECT_NE(Unlock().GetGunUnlockInfo(102), nullptr);

    // Empty tables clear everything, and then even the fallback to the first box has nothing to
    // return.
    Unlock().BuildRules({}, {}, {}, {});
    EXPECT_EQ(Unlock().GetLevelUnlockBox(7), nullptr);
    EXPECT_EQ(Unlock().GetGunUnlockInfo(102), nullptr);
}

TEST_F(DataUnlockTest, ABoxOfNoKnownKindIsSkipped)
{
    fw::LogCapture log;
    // One box has the kind None, the other the number 9, which is written as raw text because it
    // stands for no kind. Each gives one warning and leaves no box at its level.
    Unlock().BuildRules(
        {Box(1, 5, UnlockType::None, 7, CostType::ShowAds), m_Rows.Make<DRLevelUnlockBox>("\t2\t\t6\t9\t7\t1\t0")}, {},
        {}, {});
    EXPECT_EQ(log.Count(fw::LogLevel::Warning), 2u);
    EXPECT_FALSE(Unlock().IsUnlockBox(5));
    EXPECT_FALSE(Unlock().IsUnlockBox(6));
}

TEST_F(DataUnlockTest, TheCatalogueCheckNamesEveryUnknownItem)
{
    // One known gun, three unknown items and a box of kind Part. That last kind is not checked
    // against a catalogue, so five boxes give three errors.
    Unlock().BuildRules(
        {Box(1, 2, UnlockType::Gun, 102, CostType::ShowAds), Box(2, 3, UnlockType::Gun, 999, CostType::ShowAds),
         Box(3, 4, UnlockType::Hero, 77, CostType::ShowAds), Box(4, 5, UnlockType::Component, 88, CostType::ShowAds),
         Box(5, 6, UnlockType::Part, 99, CostType::ShowAds)},
        {}, {}, {});
    // The same test serves as gun, hero and component catalogue, and knows only 102.
    const auto known = [](int id) { return id == 102; };
    fw::LogCapture log;
    Unlock().CheckConfigLegal(known, known, known);
    EXPECT_EQ(log.Count(fw::LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "level 3: gun 999"));
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "level 4: hero 77"));
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "level 5: component 88"));
    EXPECT_TRUE(Unlock().IsUnlockBox(3));  // reported only
}

// Takes the way through Load() and the data tables, with the component table left out on purpose.
TEST_F(DataUnlockTest, TheLoadReadsTheRulesFromTheTables)
{
    fw::ResourceComponent resources;
    fw::DataTableComponent tables(*m_Events, resources);
    // DataUnlock finds its tables through GameManager. These are locals, so the fixture's own
    // tables are set again at the end of the test.
    GameManager::SetDataTable(&tables);
    // Generic because each table has its own row type. A failed ASSERT leaves only this lambda,
    // not the test around it.
    const auto fill = [&](auto* table, const char* text) {
        std::string error;
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->ParseText(text, nullptr, error)) << error;
    };
    // A box at level 5 for gun 102, paid by watching ads; the gun's own row below asks 800 coins,
    // so the check on its cost type shows that the box wins here too.
    fill(tables.CreateDataTable<DRLevelUnlockBox>(), "\t1\t\t5\t2\t102\t1\t0\n");
    fill(tables.CreateDataTable<DRGunShop>(),
         "\t101\t\t0\t0\t1\tGun1\tgun_show_1\t6\tFalse\tFalse\t0.5\t1\t1\n"
         "\t102\t\t2\t800\t2\tGun2\tgun_show_2\t6\tFalse\tFalse\t0.5\t1\t1\n");
    fill(tables.CreateDataTable<DRHero>(), "\t1\t\t1\tskin\tHero\t10\t1\t0\tHero\ticon\t2\t3000\t1\n");

    fw::LogCapture log;
    Unlock().Load();  // no component table: one error, the rest still builds
    EXPECT_EQ(log.Count(fw::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "DRComponent"));
    EXPECT_TRUE(Unlock().IsUnlockBox(5));
    EXPECT_EQ(Unlock().GetGunUnlockInfo(102)->GetCostType(), CostType::ShowAds);
    // Gun 101 has cost type 0, free, so loading the tables has already unlocked it.
    EXPECT_TRUE(Unlock().IsGunUnlocked(101));
    // Hero 1 costs 3000 coins. An item without any rule would count as unlocked, so false shows
    // that the hero table was read despite the missing component table.
    EXPECT_FALSE(Unlock().IsHeroUnlocked(1));
    GameManager::SetDataTable(m_Tables.get());
}

}  // namespace
}  // namespace game::testing
