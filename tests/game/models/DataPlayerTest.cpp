/*
 * Tests the player model: the cursor's start, the aim cast, the equipped hero and gun, and the
 * sniper sensitivity. Hero and gun are looked up from the ids in the progress store at each read,
 * while the sensitivity is built once and kept until it is rebuilt. The tests therefore change the
 * store and then look at which views follow.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/RenderWorld.h"
#include "tests/game/models/ModelsFixture.h"

namespace game::testing {
namespace {

class PlayerModel : public ModelsFixture {};

TEST_F(PlayerModel, TheCursorStartsAtTheScreensCentreInWholePixels)
{
    struct Case {
        glm::ivec2 screen;
        eng::Vec3 cursor;
    };
    // The odd size shows the truncation: 1081 / 2 is 540.5 and becomes 540, 1921 / 2 becomes 960.
    for (const Case c : {Case{{1080, 1920}, {540.0f, 960.0f, 0.0f}}, Case{{1081, 1921}, {540.0f, 960.0f, 0.0f}}}) {
        eng::Engine engine;
        // The screen size has to be set before the player is made, since the player takes its
        // cursor from it when constructed.
        engine.Render().SetScreenSize(c.screen.x, c.screen.y);
        const DataPlayer player;
        EXPECT_EQ(player.CursorScreenpoint(), c.cursor);
    }
    eng::Engine headless;
    EXPECT_EQ(headless.Render().ScreenSize(), eng::Vec2(1080.0f, 1920.0f));
    const DataPlayer player;
    EXPECT_EQ(player.CursorScreenpoint(), eng::Vec3(540.0f, 960.0f, 0.0f));
}

TEST_F(PlayerModel, AnEmptyCastKeepsOneEmptyHitAndAimsAHundredAndTwentyAhead)
{
    Boot();
    const eng::Ray ray{{1.0f, 2.0f, 3.0f}, {0.0f, 0.0f, 1.0f}};
    eng::RaycastHit near;
    near.Point = {1.0f, 2.0f, 50.0f};
    near.Distance = 47.0f;
    eng::RaycastHit far = near;
    far.Distance = 80.0f;
    // The first hit given becomes the current one, and its point the aim point.
    Player().SetAimCast(ray, {near, far});
    EXPECT_EQ(Player().RaycastHitArray().size(), 2u);
    EXPECT_EQ(Player().RaycastHit().Distance, 47.0f);
    EXPECT_EQ(Player().RayPoint, near.Point);

    // With nothing hit, the list still holds one default hit, so reading its front stays valid.
    // The aim point is 120 along the ray from its origin: z = 3 + 120 = 123.
    Player().SetAimCast(ray, {});
    ASSERT_EQ(Player().RaycastHitArray().size(), 1u);
    const eng::RaycastHit& empty = Player().RaycastHitArray().front();
    EXPECT_EQ(empty.Distance, 0.0f);
    EXPECT_EQ(empty.GetCollider(), nullptr);
    EXPECT_EQ(Player().RaycastHit().Point, eng::Vec3(0.0f));
    EXPECT_EQ(Player().RayPoint, eng::Vec3(1.0f, 2.0f, 123.0f));
    EXPECT_EQ(Player().Ray().Origin, ray.Origin);
}

TEST_F(PlayerModel, TheEquippedHeroAndGunAreReadFromTheProgress)
{
    Boot();
    Store().SetEquippedHero(2);
    Store().SetEquippedGun(2);
    ASSERT_NE(Player().CurUseHero(), nullptr);
    EXPECT_EQ(Player().CurUseHero()->GetHeroId(), 2);
    // The hero's id and its entity id are different numbers: hero 2 is shown by entity 1.
    EXPECT_EQ(Player().CurUseHero()->GetEntityId(), 1);
    ASSERT_NE(Player().CurUseGun(), nullptr);
    EXPECT_EQ(Player().CurUseGun()->GetId(), 2);
    EXPECT_FLOAT_EQ(Player().ShootIntervalTime(), 1.45f);
    EXPECT_EQ(Player().CurGunFireSound(), 10003);

    // An id without a row is none, quietly.
    Store().SetEquippedHero(99);
    // Cleared after the id is set, so that only the lookup itself can add to the count.
    m_Log.Reset();
    EXPECT_EQ(Player().CurUseHero(), nullptr);
    EXPECT_EQ(m_Log.Count(fw::LogLevel::Error), 0u);
}

TEST_F(PlayerModel, BeforeTheTablesLoadTheViewsAreNoneAndLogged)
{
    // Boots without the tables. Unlike an id without a row, a missing table is an error, one for
    // each of the two views.
    Boot({}, nullptr);
    const DataPlayer fresh;
    m_Log.Reset();
    EXPECT_EQ(fresh.CurUseHero(), nullptr);
    EXPECT_EQ(fresh.CurUseGun(), nullptr);
    EXPECT_EQ(m_Log.Count(fw::LogLevel::Error), 2u);
}

TEST_F(PlayerModel, TheSensitivityStaysWithTheGunItWasBuiltForUntilRebuilt)
{
    Boot();
    ASSERT_NE(Player().CurSniperSensitivity(), nullptr);
    // Keeps the number and not the pointer, so the later comparison does not depend on the object.
    const float gun1 = Player().CurSniperSensitivity()->GunSensitivity();
    Store().SetEquippedGun(2);
    EXPECT_FLOAT_EQ(Player().CurSniperSensitivity()->GunSensitivity(), gun1);
    // Writes the player's value to both the current sensitivity and the store.
    Player().SetCurGunSentivity(0.8f);
    EXPECT_FLOAT_EQ(Player().GetCurGunSentivity()->PlayerSensitivity(), 0.8f);
    EXPECT_FLOAT_EQ(Store().GetSniperSensitivity(), 0.8f);
    // The rebuild picks up gun 2 with its 0.54, and the player's 0.8 survives it.
    Player().SetSniperSensitivity();
    EXPECT_FLOAT_EQ(Player().CurSniperSensitivity()->GunSensitivity(), 0.54f);
    EXPECT_FLOAT_EQ(Player().CurSniperSensitivity()->PlayerSensitivity(), 0.8f);
}

}  // namespace
}  // namespace game::testing
