/*
 * Checks the read-only views that game code uses over rows of the data tables, and the sensitivity
 * built from a gun row and a player setting. Each row is made from tab-separated text and handed
 * to its view, whose getters are compared with the columns. Level names go through the
 * localization component registered in GameManager, so that has to be set before a name is asked
 * for.
 */
#include <gtest/gtest.h>

#include "game/data/progress/EntityInfo.h"
#include "game/data/progress/GunInfo.h"
#include "game/data/progress/LevelData.h"
#include "game/data/progress/LevelRewardData.h"
#include "game/data/progress/SceneData.h"
#include "game/data/progress/SniperSensitivity.h"
#include "game/core/AssetPaths.h"
#include "game/core/GameManager.h"
#include "platform/framework/localization/LocalizationComponent.h"
#include "tests/game/data/ProgressRows.h"

namespace game::testing {
namespace {

// Each row text starts with a tab, so its first column is empty and the id sits in the second.
TEST(RowViews, ReadTheirRows)
{
    // Declared before the views, so it outlives them along with the rows it made.
    ProgressRows rows;
    const SceneData scene(
        *rows.Make<DRScene>("\t2\tIsland\tIsland\tLevels/Island\t1\tmap\tMaps/Island\t4\t50,-30,0\t1500\t800"));
    EXPECT_EQ(scene.GetId(), 2);
    EXPECT_EQ(scene.GetMusicId(), 4);
    // One column holds all three angles: "50,-30,0" is split at the commas into three floats.
    EXPECT_EQ(scene.GetLightAngle(), (std::vector<float>{50.0f, -30.0f, 0.0f}));
    EXPECT_EQ(scene.GetShootFarClipPlane(), 1500);
    EXPECT_EQ(scene.GetKillTimeFarClipPlane(), 800);
    EXPECT_EQ(scene.GetDRScene().EnumName(), "Island");
    EXPECT_EQ(scene.GetScenePath(), AssetPaths::GetSceneAsset("Levels/Island"));

    const LevelData day(*rows.Make<DRLevel>("\t11\t\t2\t3\t78\t7\t3\t100\t0\tTrue\tFalse"), &scene);
    EXPECT_EQ(day.GetDefaultBulletCount(), 7);
    EXPECT_EQ(day.GetReliveBulletCount(), 3);
    EXPECT_EQ(day.GetLevelTime(), 100.0f);
    EXPECT_EQ(day.GetIsNight(), 0);
    EXPECT_TRUE(day.GetIsNeedKillTime());
    EXPECT_EQ(day.GetSceneAreaId(), 3);
    // The level hands back the very scene it was given, so the caller keeps ownership and must
    // keep the scene alive.
    EXPECT_EQ(day.GetSceneData(), &scene);
    // Covers the other side of the day row: a night column of 2, where above zero means night, a
    // negative level time that is passed on unchanged, and no scene.
    const LevelData night(*rows.Make<DRLevel>("\t12\t\t2\t3\t78\t7\t3\t-1\t2\tFalse\tFalse"), nullptr);
    EXPECT_GT(night.GetIsNight(), 0);
    EXPECT_LT(night.GetLevelTime(), 0.0f);
    EXPECT_EQ(night.GetSceneData(), nullptr);

    const LevelRewardData reward(*rows.Make<DRLevelReward>("\t11\t250"));
    EXPECT_EQ(reward.GetId(), 11);
    EXPECT_EQ(reward.GetFirstWinGold(), 250);

    const EntityInfo entity(*rows.Make<DREntity>("\t20001\t\tBullet\tBullet\tBullets"));
    EXPECT_EQ(entity.GetId(), 20001);
    EXPECT_EQ(entity.GetEntityGroup(), "Bullets");
    EXPECT_EQ(entity.GetDREntity().AssetName(), "Bullet");

    const GunInfo gun(*rows.Make<DRGun>("\t101\tRanger\t10002\t50\t1.5\t1\t5\t21\t0.52\t2.9\t4\t2.45\t3.2\t650"));
    EXPECT_EQ(gun.GetId(), 101);
    EXPECT_EQ(gun.GetAttackValue(), 50.0f);
    EXPECT_EQ(gun.GetShootIntervalTime(), 1.5f);
    EXPECT_EQ(gun.GetVibrateValue(), 21);
    EXPECT_EQ(gun.GetSound(), 10002);
    EXPECT_EQ(gun.GetDRGun().LensFov(), 4.0f);
}

TEST(RowViews, TheLevelNameIsTheTextOfItsNameId)
{
    ProgressRows rows;
    fw::LocalizationComponent localization;
    localization.AddRawString("78", "Desert Storm");
    // GameManager now points at a local object, so the pointer has to be cleared before this test
    // returns. The checks in between are EXPECTs, which carry on after a failure and so still
    // reach that line.
    GameManager::SetLocalization(&localization);
    const LevelData named(*rows.Make<DRLevel>("\t1\t\t1\t1\t78\t7\t3\t100\t0\tTrue\tFalse"), nullptr);
    const LevelData unnamed(*rows.Make<DRLevel>("\t2\t\t1\t1\t79\t7\t3\t100\t0\tTrue\tFalse"), nullptr);
    // The row holds the number 78, and its decimal text is the lookup key.
    EXPECT_EQ(named.GetLevelName(), "Desert Storm");
    EXPECT_EQ(unnamed.GetLevelName(), localization.GetString("79"));  // whatever it says for an unknown key
    GameManager::SetLocalization(nullptr);
}

TEST(SniperSensitivity, TheDebugOverrideReplacesTheGunsOwnOnlyAboveZero)
{
    ProgressRows rows;
    const GunInfo gun(*rows.Make<DRGun>("\t101\tRanger\t10002\t50\t1.5\t1\t5\t21\t0.52\t2.9\t4\t2.45\t3.2\t650"));
    // The arguments are the gun, the player setting and the override. Overrides of 0 and -1 leave
    // the row's 0.52 in force, while 0.8 replaces it. The comparison is exact, so the row text
    // must parse to the same float as the literal.
    EXPECT_EQ(SniperSensitivity(gun, 0.5f, 0.0f).GunSensitivity(), 0.52f);
    EXPECT_EQ(SniperSensitivity(gun, 0.5f, -1.0f).GunSensitivity(), 0.52f);
    EXPECT_EQ(SniperSensitivity(gun, 0.5f, 0.8f).GunSensitivity(), 0.8f);

    // With the player setting at 0.5 the factor is 0.52 * (0.5 + 0.5) = 0.52; at 0.9 it would be
    // 0.52 * 1.4 = 0.728.
    SniperSensitivity sensitivity(gun, 0.5f, 0.0f);
    // The camera's factor with the default player setting is the gun's own.
    EXPECT_EQ(sensitivity.GunSensitivity() * (sensitivity.PlayerSensitivity() + 0.5f), 0.52f);
    sensitivity.SetPlayerSensitivity(0.9f);
    EXPECT_EQ(sensitivity.PlayerSensitivity(), 0.9f);
    // The player setting and the gun's value stay separate; changing one must not scale the other,
    // or the factor would count the setting twice.
    EXPECT_EQ(sensitivity.GunSensitivity(), 0.52f);
}

}  // namespace
}  // namespace game::testing
