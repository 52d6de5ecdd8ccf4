/*
 * Checks how the catalogue arranges guns and components into slots, picks default equipment, lists
 * what is unlocked, and answers for ids it does not know. Each test boots its own rows through the
 * fixture and then queries the catalogue, changing the store or the unlock rules in between where
 * the answer should follow. Where order is part of the expectation, it comes from rank or from
 * table position, not from the id.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/progress/PlayerDataCenter.h"
#include "game/models/ComponentInfo.h"
#include "game/models/GunData.h"
#include "game/models/RefitGunInfo.h"
#include "platform/framework/base/LogCapture.h"
#include "tests/game/models/ArmsFixture.h"

namespace game::testing {
namespace {

using K = GunPartKind;

class CatalogueTest : public ArmsFixture {};

// Reduces component pointers to ids in list order, so a failed comparison prints readable numbers.
std::vector<int> IdsOf(const std::vector<ComponentInfo*>& components)
{
    std::vector<int> ids;
    for (const ComponentInfo* c : components) ids.push_back(c->ComponentId());
    return ids;
}

TEST_F(CatalogueTest, SlotsListCandidatesByRankAndTheNewPlayerGetsTheFirst)
{
    // Component 2 stands after 1 in the table but has the smaller rank, so it leads its slot.
    // Components 3 and 4 tie and keep their table order.
    Boot({.guns = {{101}, {102}},
          .components = {
              {.id = 1, .kind = K::GunStock, .guns = {101}, .rank = 3},
              {.id = 2, .kind = K::GunStock, .guns = {101}, .rank = 1},
              // Equal ranks keep table order; a gun listed twice is added once.
              {.id = 3, .kind = K::GunBarrel, .guns = {101, 101, 102}, .rank = 2},
              {.id = 4, .kind = K::GunBarrel, .guns = {101}, .rank = 2},
              // Fits no gun: known by id only.
              {.id = 5, .kind = K::Laser, .guns = {}},
          }});
    EXPECT_EQ(Catalogue().GetGunComponentList(101, K::GunStock), (std::vector<int>{2, 1}));
    EXPECT_EQ(Catalogue().GetGunComponentList(101, K::GunBarrel), (std::vector<int>{3, 4}));
    // Only slots with at least one candidate appear; the laser is missing because its component
    // names no gun.
    EXPECT_EQ(Catalogue().GetGunPart(101), (std::vector<K>{K::GunStock, K::GunBarrel}));
    EXPECT_EQ(Catalogue().GetGunPart(102), (std::vector<K>{K::GunBarrel}));
    EXPECT_TRUE(Catalogue().GetGunComponentList(102, K::GunStock).empty());
    EXPECT_TRUE(Catalogue().CheckIsHasComConfig(5));

    const RefitGunInfo& refit = Catalogue().GetGunData(101)->GetRefitGunInfo();
    // Nothing was saved for these slots, so each takes the first of its sorted list: 2 over 1 by
    // rank, 3 over 4 by position.
    EXPECT_EQ(refit.GetEquippedComponentId(K::GunStock), 2);
    EXPECT_EQ(refit.GetEquippedComponentId(K::GunBarrel), 3);
    EXPECT_EQ(refit.GetEquippedComponentId(K::Laser), -1);  // no such slot
    // Written back for the next run.
    EXPECT_EQ(Store().GetGunPartComponent(101, K::GunStock), 2);
    EXPECT_EQ(Store().GetGunPartComponent(102, K::GunBarrel), 3);
}

TEST_F(CatalogueTest, TheEquippedGunIsTheCurrentOneOrElseTheTablesFirst)
{
    Boot({.guns = {{104}, {101}, {102}}});
    // A fresh install's current gun (1) has no row here.
    EXPECT_EQ(Catalogue().EquippedGunId(), 104);
    // 104 is first in the table although 101 is the smaller id, so the fallback goes by position.
    EXPECT_EQ(Catalogue().GetEquippedGunData()->GetGunId(), 104);
    Store().SetEquippedGun(102);
    // The new choice is visible without a reboot, because its row exists.
    EXPECT_EQ(Catalogue().EquippedGunId(), 102);

    // Saved progress survives this Boot, but gun 102 no longer has a row and there is no first gun
    // to fall back on, so the id is 0.
    Boot({.guns = {}});
    EXPECT_EQ(Catalogue().EquippedGunId(), 0);
    EXPECT_TRUE(Catalogue().GetSameTypeArmsAttrMaxValue().empty());
}

TEST_F(CatalogueTest, UnlockedListsLeaveOutTheExcludedCostTypeAndPrintGroupsByFirstGun)
{
    Boot({.guns = {{101}, {102}, {.id = 103, .unlock = CostType::ShowAds}},
          .components = {
              {.id = 1, .kind = K::GunStock, .guns = {101}},  // free: unlocked, never printed
              {.id = 2, .kind = K::GunStock, .guns = {102, 101}, .unlock = CostType::ShowAds},
              {.id = 3, .kind = K::GunBarrel, .guns = {101}, .unlock = CostType::CostCoin, .cost = 10},
              {.id = 4, .kind = K::GunSight, .guns = {101}, .unlock = CostType::ShowAds},
              {.id = 5, .kind = K::Laser, .guns = {}, .unlock = CostType::ShowAds},
          }});
    // Component 4 stays locked, so it is missing from both lists below even though its cost type
    // is not excluded from the first.
    for (int id : {2, 3, 5}) Unlock().SetComponentUnlock(id);

    // The argument names the cost type to leave out, not the one to keep. None drops the free
    // component 1; ShowAds drops 2 and 5 and lets 1 back in.
    EXPECT_EQ(IdsOf(Catalogue().GetUnlockComList(static_cast<int>(CostType::None))), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(IdsOf(Catalogue().GetUnlockComList(static_cast<int>(CostType::ShowAds))), (std::vector<int>{1, 3}));
    EXPECT_TRUE(Catalogue().GetComponentInfo(1)->IsUnlocked(101));
    // Component 2 fits guns 102 and 101 but is printed once, under 102, the first in its list.
    // Component 5 is unlocked and still absent, as it has no gun to be grouped under.
    EXPECT_EQ(Catalogue().PrintUnlockComList(), "gun 102: 2,;gun 101: 3,;");

    // Guns 101 and 102 have no unlock cost and count as unlocked from the start; 103 joins only
    // once it is unlocked explicitly.
    EXPECT_EQ(Catalogue().GetUnlockGunList(), (std::vector<int>{101, 102}));
    Unlock().SetGunUnlock(103);
    EXPECT_EQ(Catalogue().GetUnlockGunList(), (std::vector<int>{101, 102, 103}));
}

TEST_F(CatalogueTest, UnknownIdsLogOneErrorAndYieldNone)
{
    Boot({.guns = {{101}}, .components = {{.id = 1, .kind = K::GunStock, .guns = {101}}}});
    // Created after Boot, so that messages from loading are not counted. The counts below are
    // running totals for the whole test.
    fw::LogCapture log;
    EXPECT_EQ(Catalogue().GetGunData(999), nullptr);
    EXPECT_EQ(log.Count(fw::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "999"));
    // The config checks answer for an unknown id without logging, so the error total rises only
    // through the two getters.
    EXPECT_FALSE(Catalogue().CheckIsHasGunConfig(999));
    EXPECT_EQ(Catalogue().GetComponentInfo(77), nullptr);
    EXPECT_EQ(log.Count(fw::LogLevel::Error), 2u);
    EXPECT_FALSE(Catalogue().CheckIsHasComConfig(77));
    EXPECT_TRUE(Catalogue().CheckIsHasGunConfig(101));

    // A gun or slot without candidates: an empty list at debug level, no error.
    EXPECT_TRUE(Catalogue().GetGunPart(999).empty());
    EXPECT_TRUE(Catalogue().GetGunComponentList(101, K::Bolt).empty());
    EXPECT_EQ(log.Count(fw::LogLevel::Error), 2u);

    // There is no refit gun until one is set, so callers have to expect null here.
    EXPECT_EQ(Catalogue().GetRefitGunInfo(), nullptr);
    Catalogue().SetRefitGun(101);
    // ASSERT stops the test before the next line would dereference a null pointer.
    ASSERT_NE(Catalogue().GetRefitGunInfo(), nullptr);
    EXPECT_EQ(Catalogue().GetRefitGunInfo()->GunId(), 101);
}

}  // namespace
}  // namespace game::testing
