// The camera rig in a level on fixtures with the scope open: look speed and limits, sway and the
// default fields of view.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/level/CameraRig.h"
#include "game/level/LevelControl.h"
#include "game/level/LevelSession.h"
#include "game/models/DataLevel.h"
#include "game/models/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/framework/base/BaseComponent.h"
#include "game/core/GameManager.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/support/LevelFixture.h"

namespace {

using game::CameraRig;
using game::LevelState;

class RigInLevel : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::RegisterFixtureTypes(m_Game);
        ASSERT_TRUE(test::BootToMenu(m_Game));
        ASSERT_TRUE(test::EnterLevel(m_Game, 3));
        ASSERT_TRUE(
            m_Game.StepUntil([] { return test::Level().GetLevelState() == LevelState::WaitingOpenScope; }, 600));
        ASSERT_TRUE(m_Hud.OpenScope());
        ASSERT_TRUE(m_Game.StepUntil([] { return test::Level().GetLevelState() == LevelState::Normal; }, 60));
        ASSERT_NE(Rig().ShootCamera(), nullptr);
    }
    CameraRig& Rig() { return *test::LevelProcedure(m_Game).LevelCameraControl(); }
    eng::Input& Input() { return m_Game.App().Engine().GetInput(); }

    test::FixtureAssets m_Assets;
    test::TestGame m_Game{m_Assets.Options()};
    test::HudDriver m_Hud{m_Game};
};

// Areas whose fields of view are -1 take 20 and 10; at 20 the drag is the fast one.
TEST_F(RigInLevel, DefaultFieldsOfViewAndTheLookSpeedAtThem)
{
    EXPECT_FLOAT_EQ(Rig().ScopeFov(), CameraRig::DEFAULT_SCOPE_FOV);
    EXPECT_FLOAT_EQ(Rig().AimFov(), CameraRig::DEFAULT_AIM_FOV);
    const game::SniperSensitivity* s = Rig().Sensitivity();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(Rig().GetLookSpeed(), 24.0f * s->GunSensitivity() * (s->PlayerSensitivity() + 0.5f));
}

// A drag far past the limits stops at them; the same drag turns as far per real second in slow
// motion.
TEST_F(RigInLevel, TheDragStopsAtTheAreasLimitsAndKeepsItsSpeedInSlowMotion)
{
    Rig().StartLook();
    Rig().SetAccuracy(0.0f);
    auto dragFor = [&](int frames, const eng::Vec2& axes) {
        for (int i = 0; i < frames; ++i) {
            Input().QueueAxes(axes);
            m_Game.Step();
        }
    };
    dragFor(10, {0.1f, 0.0f});
    const float atSpeedOne = Rig().Yaw();
    EXPECT_GT(atSpeedOne, 0.0f);
    game::GameManager::Base()->SetGameSpeed(0.1f);
    m_Game.Step(30);  // the smoothed frame time settles
    const float before = Rig().Yaw();
    dragFor(10, {0.1f, 0.0f});
    EXPECT_NEAR(Rig().Yaw() - before, atSpeedOne, atSpeedOne * 0.1f);
    game::GameManager::Base()->SetGameSpeed(1.0f);
    dragFor(20, {100.0f, -100.0f});
    const eng::Vec2 x = test::Level().CurrentLevel()->GetXLimit();
    const eng::Vec2 y = test::Level().CurrentLevel()->GetYLimit();
    EXPECT_FLOAT_EQ(Rig().Yaw(), x.y);
    EXPECT_FLOAT_EQ(Rig().Pitch(), y.y);
}

// Accuracy 0 sways nothing; with sway off the offsets are 0.
TEST_F(RigInLevel, SwayFollowsTheAccuracyAndStopsWithTheLook)
{
    Rig().StartLook();
    Rig().SetAccuracy(0.0f);
    m_Game.Step(20);
    EXPECT_FLOAT_EQ(Rig().SwayYaw(), 0.0f);
    EXPECT_FLOAT_EQ(Rig().SwayPitch(), 0.0f);
    Rig().SetAccuracy(1.0f);
    m_Game.Step(20);
    EXPECT_NE(Rig().SwayYaw(), 0.0f);
    Rig().StopLook();
    m_Game.Step();
    EXPECT_FLOAT_EQ(Rig().SwayYaw(), 0.0f);
    EXPECT_FLOAT_EQ(Rig().SwayPitch(), 0.0f);
}

// The scope's pivot goes onto the hide point's forward axis, 100 m short of the target: forward
// toward a far target, but never back behind the player's own cover for a near one.
TEST_F(RigInLevel, TheScopePivotStandsOnTheHidePointsAxisNeverBehindIt)
{
    const eng::Transform* hide = test::Level().CurrentLevel()->GetPlayerHidePoint();
    ASSERT_NE(hide, nullptr);
    const eng::Mat4 toHide = glm::inverse(hide->LocalToWorld());
    auto depth = [&](const eng::Vec3& world) { return eng::Vec3(toHide * eng::Vec4(world, 1.0f)); };
    const struct {
        float ahead, aside;  // the target, in the hide point's frame
        float depth;         // the pivot's depth on the axis
    } cases[] = {{300.0f, 0.0f, 200.0f}, {150.0f, 20.0f, 50.88f}, {100.0f, 0.0f, 0.0f}, {40.0f, 5.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ahead);
        const eng::Vec3 target = eng::Vec3(hide->LocalToWorld() * eng::Vec4(c.aside, 0.0f, c.ahead, 1.0f));
        const eng::Vec3 local = depth(Rig().ProjectToHidePoint(target));
        EXPECT_NEAR(local.x, 0.0f, 1e-3f);
        EXPECT_NEAR(local.y, 0.0f, 1e-3f);
        EXPECT_NEAR(local.z, c.depth, 0.05f);
    }
    // The level's own targets stand nearer than 100 m: the scope opened at the hide point.
    EXPECT_GE(depth(Rig().ShootCamera()->transform().Position()).z, -0.2f);
}

}  // namespace
