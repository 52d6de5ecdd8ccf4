/*
 * Checks how components are unlocked, equipped and previewed per gun, how the slots of a gun are
 * ordered, and when red dots show. One set of tables gives each gun its own situation: 101 for
 * equipping and previews, 102 for costs and fixed parts, 103 for slot order, 104 for a slot
 * without a usable default. The tests boot these tables themselves and reach the models through
 * Refit() and Component(), which ask the catalogue anew at each call and so also work after a
 * Reboot.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/data/progress/PlayerDataCenter.h"
#include "game/models/ComponentInfo.h"
#include "game/models/GunData.h"
#include "game/models/GunPartInfo.h"
#include "game/models/RefitGunInfo.h"
#include "platform/framework/base/LogCapture.h"
#include "tests/game/models/ArmsFixture.h"

namespace game::testing {
namespace {

using K = GunPartKind;
using S = OwnershipState;

class RefitTest : public ArmsFixture {
protected:
    void SetUp() override
    {
        ArmsFixture::SetUp();
        // Nothing is booted here, only prepared. The candidates of a slot are ordered by rank and
        // the first is the default: on gun 102 component 9 with rank 1 comes before 8 with rank 2,
        // although 8 stands earlier in the table.
        m_Tables = {.guns = {{101}, {102}, {103}, {104}},
                    .components = {
                        {.id = 1, .kind = K::GunStock, .guns = {101}, .recoil = 1},
                        {.id = 2, .kind = K::GunStock, .guns = {101}, .rank = 2, .recoil = 2},
                        // Free on both guns; 101 has it first, 102 has 9 first.
                        {.id = 8, .kind = K::Laser, .guns = {101, 102}, .rank = 2},
                        {.id = 9, .kind = K::Laser, .guns = {102}, .rank = 1},
                        {.id = 10, .kind = K::GunSight, .guns = {102}, .unlock = CostType::CostCoin, .cost = 500},
                        {.id = 11, .kind = K::GunSight, .guns = {102}, .rank = 2, .unlock = CostType::ShowAds},
                        {.id = 12, .kind = K::Bolt, .guns = {102}, .canRefit = false},
                        // 103: slot B (GunFrame: 3 unlocked, nothing to unlock, sort 1) comes first in
                        // the table, slot A (GunBarrel: one to buy, sort 5) sorts first.
                        {.id = 13, .kind = K::GunFrame, .guns = {103}, .partSort = 1},
                        {.id = 14, .kind = K::GunFrame, .guns = {103}, .partSort = 1},
                        {.id = 15, .kind = K::GunFrame, .guns = {103}, .partSort = 1},
                        {.id = 16,
                         .kind = K::GunBarrel,
                         .guns = {103},
                         .unlock = CostType::CostCoin,
                         .cost = 100,
                         .partSort = 5},
                        // 104: the first candidate has no positive id, so nothing is equipped by default.
                        {.id = 0, .kind = K::Magazine, .guns = {104}, .recoil = 5},
                        {.id = 17, .kind = K::Magazine, .guns = {104}, .rank = 2, .recoil = 7},
                    }};
    }
    // Refit() and Component() dereference the lookup directly, so they need an id that the booted
    // tables contain.
    RefitGunInfo& Refit(int gun) { return Catalogue().GetGunData(gun)->GetRefitGunInfo(); }
    ComponentInfo& Component(int id) { return *Catalogue().GetComponentInfo(id); }
    ArmsTables m_Tables;
};

TEST_F(RefitTest, StatesPerGun)
{
    Boot(m_Tables);
    // State is asked per gun: component 8 is the only laser of 101 and equipped there by default,
    // while on 102 component 9 holds the slot and 8 is merely unlocked.
    EXPECT_EQ(Component(8).GetState(101), S::Equiped);
    EXPECT_EQ(Component(8).GetState(102), S::UnlockNotEquip);
    EXPECT_EQ(Component(11).GetState(102), S::ActiveNotUnlock);
    EXPECT_FALSE(Component(11).IsUnlocked(102));
    // Unlocking does not equip. The component passes through UnlockNotEquip and needs the separate
    // SetEquippedComponent call to become Equiped.
    Unlock().SetComponentUnlock(11);
    EXPECT_EQ(Component(11).GetState(102), S::UnlockNotEquip);
    Refit(102).SetEquippedComponent(K::GunSight, 11);
    EXPECT_EQ(Component(11).GetState(102), S::Equiped);

    // The gun's own state follows the current gun.
    Store().SetEquippedGun(102);
    EXPECT_EQ(Refit(102).GetGunState(), S::Equiped);
    // Only one gun is current, so equipping 102 leaves 101 unlocked but not equipped.
    EXPECT_EQ(Refit(101).GetGunState(), S::UnlockNotEquip);
    EXPECT_TRUE(Refit(101).IsGunUnlocked());
}

TEST_F(RefitTest, CoinCostsAndMarks)
{
    Boot(m_Tables);
    struct Case {
        float coins;
        bool canUnlock;
    };
    // The cost of 500 is inclusive: 499 coins are too few, 500 are enough.
    for (const Case c : {Case{499, false}, Case{500, true}, Case{501, true}}) {
        Store().SetCoin(c.coins);
        // The mark has to be worked out again after the coins change; ResetRedDot does so and also
        // forgets that the mark was seen.
        Component(10).ResetRedDot();
        EXPECT_EQ(Component(10).CanUnlock(102), c.canUnlock) << c.coins;
        EXPECT_EQ(Component(10).HasRedDot(), c.canUnlock) << c.coins;
    }
    // Seen stays seen, whatever is unlocked meanwhile, until reset.
    Component(10).MarkRedDotSeen();
    EXPECT_FALSE(Component(10).HasRedDot());
    Unlock().SetComponentUnlock(11);
    Component(10).RefreshRedDot();
    EXPECT_FALSE(Component(10).HasRedDot());
    Component(10).ResetRedDot();
    EXPECT_TRUE(Component(10).HasRedDot());
    // Unlocked: nothing left to unlock.
    Unlock().SetComponentUnlock(10);
    // 501 coins would still pay for it, so the refusal comes from its being unlocked already.
    EXPECT_FALSE(Component(10).CanUnlock(102));

    GunPartInfo& sight = *Refit(102).GetPartInfo(K::GunSight);
    sight.ResetRedDot();
    EXPECT_FALSE(sight.HasRedDot());  // both sights are unlocked now
    EXPECT_EQ(sight.UnlockedCount(), 2);
}

TEST_F(RefitTest, SlotMarksStaySeenUntilReset)
{
    Boot(m_Tables);
    // Enough for component 10 at 500, so the sight slot has something to unlock and earns a mark.
    Store().SetCoin(1000);
    GunPartInfo& sight = *Refit(102).GetPartInfo(K::GunSight);
    sight.ResetRedDot();
    EXPECT_TRUE(sight.HasRedDot());
    sight.MarkRedDotSeen();
    // This is the difference between the two calls: a refresh respects that the mark was seen, a
    // reset clears that and shows the mark again.
    sight.RefreshRedDot();
    EXPECT_FALSE(sight.HasRedDot());
    EXPECT_TRUE(sight.RedDotSeen());
    sight.ResetRedDot();
    EXPECT_TRUE(sight.HasRedDot());
}

TEST_F(RefitTest, SlotOrderAndFixedSlots)
{
    Boot(m_Tables);
    // With 1000 coins the barrel at 100 can be bought, which puts its slot ahead of the frame slot
    // although that one has three unlocked parts and the barrel none.
    Store().SetCoin(1000);
    Refit(103).RefreshPartRedDots();
    EXPECT_EQ(Refit(103).PartKinds(), (std::vector<K>{K::GunBarrel, K::GunFrame}));
    EXPECT_EQ(Refit(103).GetPartInfo(K::GunFrame)->UnlockedCount(), 3);
    EXPECT_EQ(Refit(103).GetPartInfo(K::GunBarrel)->PartSort(), 5);

    Store().SetCoin(0);  // nothing to unlock anywhere: more unlocked first
    // The order is worked out in this call, so it must follow each change of coins. Part sort is
    // still 5 against 1 here and the frame moves to the front all the same: the unlocked count, 3
    // against 0, goes before part sort.
    Refit(103).RefreshPartRedDots();
    EXPECT_EQ(Refit(103).PartKinds(), (std::vector<K>{K::GunFrame, K::GunBarrel}));

    const RefitGunInfo& gun = Refit(102);
    // The only bolt cannot be refitted. Its slot stays in the full list and can be looked up, but
    // is left out of the slots offered for refitting, and component 12 is listed as fixed.
    EXPECT_NE(std::find(gun.PartKinds().begin(), gun.PartKinds().end(), K::Bolt), gun.PartKinds().end());
    EXPECT_EQ(std::find(gun.RefitPartKinds().begin(), gun.RefitPartKinds().end(), K::Bolt), gun.RefitPartKinds().end());
    EXPECT_NE(gun.GetPartInfo(K::Bolt), nullptr);
    EXPECT_TRUE(gun.GetPartInfo(K::Bolt)->IsAllFixed());
    EXPECT_EQ(gun.FixedComponentIds(), (std::vector<int>{12}));
}

TEST_F(RefitTest, EquippedIsStoredAndPreviewIsNot)
{
    Boot(m_Tables);
    fw::LogCapture log;
    Refit(101).SetPreviewComponent(K::GunStock, 2);
    // Gun 101 has a stock and a laser slot only. Each of the two calls naming a bolt logs one
    // error and changes nothing, while the valid preview before them logs none.
    Refit(101).SetEquippedComponent(K::Bolt, 1);  // no such slot
    Refit(101).SetPreviewComponent(K::Bolt, 1);
    EXPECT_EQ(log.Count(fw::LogLevel::Error), 2u);
    EXPECT_EQ(Refit(101).GetPreviewComponentId(K::GunStock), 2);
    EXPECT_EQ(Refit(101).GetEquippedComponentId(K::GunStock), 1);
    // Preview and equipped set are summed apart: stock 2 brings recoil 2 to the preview, stock 1
    // still brings 1 to the equipped set, and laser 8 adds nothing to either.
    EXPECT_EQ(Refit(101).GetPreviewComAttrSum(GunAttrType::Recoil), 2.0f);
    EXPECT_EQ(Refit(101).GetEquippedComAttrSum(GunAttrType::Recoil), 1.0f);
    Refit(101).SetEquippedComponent(K::GunStock, 2);
    EXPECT_EQ(Store().GetGunPartComponent(101, K::GunStock), 2);

    Refit(101).SetPreviewComponent(K::Laser, 8);
    // Progress is written out before the restart, so that the equipped stock can be read back from
    // storage.
    Prefs().SaveDB();
    Reboot();
    EXPECT_EQ(Refit(101).GetEquippedComponentId(K::GunStock), 2);
    EXPECT_EQ(Refit(101).GetPreviewComponentId(K::GunStock), 2);  // previews start from the equipped set
}

TEST_F(RefitTest, IdsNamingNoComponentAreLeftOut)
{
    // A stored id gone from the table stays equipped but counts for nothing.
    Boot(m_Tables);
    // Writing to the store directly passes by the slot, giving the state left behind when a table
    // drops a row that progress still names.
    Store().SetGunPartComponent(101, K::GunStock, 999);
    Prefs().SaveDB();
    Reboot();
    fw::LogCapture log;
    EXPECT_EQ(Refit(101).GetEquippedComponentId(K::GunStock), 999);
    // The slot keeps the raw id 999, but lists and sums leave it out, so only laser 8 remains and
    // the recoil falls to 0.
    EXPECT_EQ(Refit(101).GetEquippedComponentIds(), (std::vector<int>{8}));
    EXPECT_EQ(Refit(101).GetEquippedComAttrSum(GunAttrType::Recoil), 0.0f);
    EXPECT_EQ(Catalogue().GetGunData(101)->GetAttrValue(GunAttrType::Recoil), 0.0f);
    Store().SetEquippedGun(101);
    const GunBuildInfo build = Catalogue().EquippedGunComInfo();
    EXPECT_EQ(build.ComponentIds(), (std::vector<int>{8}));
    EXPECT_EQ(build.PartMap().size(), 1u);
    // The id was met while listing, summing and building the gun, yet it is warned about once; a
    // warning per query would flood the log.
    EXPECT_EQ(log.Count(fw::LogLevel::Warning, "999"), 1u);  // once, however often it is asked

    // A slot whose first candidate has no positive id has nothing equipped.
    EXPECT_EQ(Refit(104).GetEquippedComponentId(K::Magazine), -1);
    // The default does not move on to the next candidate: component 0 comes first and is unusable,
    // so the slot holds -1 even though 17 has a valid id.
    EXPECT_EQ(Store().GetGunPartComponent(104, K::Magazine), -1);
    EXPECT_TRUE(Refit(104).GetEquippedComponents().empty());
    EXPECT_EQ(Refit(104).GetEquippedComAttrSum(GunAttrType::Recoil), 0.0f);
    EXPECT_EQ(log.Count(fw::LogLevel::Warning, "-1"), 1u);
    Store().SetEquippedGun(104);
    EXPECT_TRUE(Catalogue().EquippedGunComInfo().ComponentIds().empty());
    // The bounds still see both candidates.
    EXPECT_EQ(Catalogue().GetGunData(104)->GetAttrMaxValues()[0], 7.0f);
    // The 5 comes from component 0 and the 7 from component 17: bounds are taken from the table's
    // candidates, whatever is equipped.
    EXPECT_EQ(Catalogue().GetGunData(104)->GetAttrMinValues()[0], 5.0f);
}

}  // namespace
}  // namespace game::testing
