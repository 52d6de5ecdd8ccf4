// The camera rig in a level on fixtures with the scope open: look speed and limits, sway, the
// default fields of view, the recoil in slow motion and the opening; and the normal camera on a
// shipped level from the start to the scope.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/level/CameraRig.h"
#include "game/level/LevelControl.h"
#include "game/models/LevelSession.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataTarget.h"
#include "game/targets/TargetableEntity.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/rig/SmoothPath.h"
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
        ASSERT_TRUE(test::OpenScopeByTap(m_Game));
        ASSERT_TRUE(m_Game.StepUntil([] { return test::Level().GetLevelState() == LevelState::Normal; }, 60));
        ASSERT_NE(Rig().ShootCamera(), nullptr);
    }
    CameraRig& Rig() { return *test::LevelProcedure(m_Game).LevelCameraControl(); }
    eng::Input& Input() { return m_Game.App().Engine().GetInput(); }

    test::FixtureAssets m_Assets;
    test::TestGame m_Game{m_Assets.Options()};
};

// Areas whose fields of view are -1 take 20 and 10; at 20 the drag is the fast one (24), and once
// the finger brings the crosshair onto a target the view zooms in and drags slower (17).
TEST_F(RigInLevel, DefaultFieldsOfViewAndTheLookSpeedAtThem)
{
    EXPECT_FLOAT_EQ(Rig().ScopeFov(), CameraRig::DEFAULT_SCOPE_FOV);
    EXPECT_FLOAT_EQ(Rig().AimFov(), CameraRig::DEFAULT_AIM_FOV);
    const game::SniperSensitivity* s = Rig().Sensitivity();
    ASSERT_NE(s, nullptr);
    const float sensitivity = s->GunSensitivity() * (s->PlayerSensitivity() + 0.5f);
    EXPECT_FLOAT_EQ(Rig().GetLookSpeed(), 24.0f * sensitivity);

    // A finger on the view, and one of the area's men stood 30 m down the crosshair's line.
    m_Game.Press(test::ViewPoint(m_Game));
    game::TargetableEntity* man = nullptr;
    for (const auto& [id, target] : game::GetDataManager<game::DataTarget>()->DicEntityTarget())
        if (target != nullptr && !target->IsDead()) man = target;
    ASSERT_NE(man, nullptr);
    const eng::Vec3 cursor = game::GetDataManager<game::DataPlayer>()->CursorScreenpoint();
    const eng::Ray ray = Rig().ShootCamera()->RayThroughScreenPoint({cursor.x, cursor.y});
    man->transform().SetPosition(ray.Origin + glm::normalize(ray.Direction) * 30.0f - eng::Vec3{0.0f, 0.8f, 0.0f});
    m_Game.Step(2);
    EXPECT_FLOAT_EQ(Rig().WantedFov(), Rig().AimFov());
    EXPECT_FLOAT_EQ(Rig().GetLookSpeed(), 17.0f * sensitivity);
    EXPECT_FLOAT_EQ(Rig().LookSpeed(), 17.0f * sensitivity) << "the drag of that frame";
    m_Game.Release(test::ViewPoint(m_Game));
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

// A kick fired in slow motion takes its 0.12 s up and 0.42 s back of real time: the view is
// furthest out 0.12 s after the shot and home again 0.54 s after it, though the game clock moved
// a tenth of that.
TEST_F(RigInLevel, TheRecoilRunsOnRealTimeInSlowMotion)
{
    game::GameManager::Base()->SetGameSpeed(0.1f);
    m_Game.Step(5);
    const eng::Transform& camera = Rig().ShootCamera()->transform();
    // Degrees off the camera's rest.
    auto angle = [&] { return glm::degrees(glm::angle(glm::normalize(camera.LocalRotation()))); };
    ASSERT_NEAR(angle(), 0.0f, 1e-3f);
    Rig().PlayRecoil();
    int peakFrame = 0;
    float peak = 0.0f;
    int homeFrame = -1;
    for (int frame = 1; frame <= 45; ++frame) {
        m_Game.Step();
        const float a = angle();
        if (a > peak + 1e-5f) {
            peak = a;
            peakFrame = frame;
        }
        if (homeFrame < 0 && peakFrame > 0 && a < 1e-3f) homeFrame = frame;
    }
    const float frame = test::TestGame::kFrame;
    EXPECT_GT(peak, 0.2f);
    EXPECT_NEAR(peakFrame * frame, 0.12f, 1.5f * frame);
    ASSERT_GT(homeFrame, 0) << "the view never came back";
    EXPECT_NEAR(homeFrame * frame, 0.54f, 2.5f * frame);
    game::GameManager::Base()->SetGameSpeed(1.0f);
}

// While the opening runs the rig neither turns by the drag nor casts the aim; pausing the level
// stops the path where it stands and resuming goes on from there; once the player has reached
// the area both come back.
TEST_F(RigInLevel, TheOpeningFreezesWithThePauseAndHoldsTheLookAndTheCast)
{
    game::LevelControl& control = *test::LevelProcedure(m_Game).GetLevelControl();
    game::DataPlayer& player = *game::GetDataManager<game::DataPlayer>();
    rig::SmoothPath* path = nullptr;
    if (eng::GameObject* object = test::Level().CurrentLevel()->GetStartCameraPath())
        path = object->GetComponent<rig::SmoothPath>();
    ASSERT_NE(path, nullptr);
    ASSERT_GT(path->PathLength(), 0.0f);
    // The shipped levels follow the player from the start; this one flies its path.
    path->IsStartFollow = false;
    path->m_Position = 0.0f;

    Rig().StartLook();
    Rig().SetAccuracy(0.0f);
    Rig().StartOpening(control.GetPlayerTransform());
    ASSERT_TRUE(Rig().IsOpening());
    const eng::Ray marker{eng::Vec3{1.0f, 2.0f, 3.0f}, eng::Vec3{0.0f, 1.0f, 0.0f}};
    player.SetAimCast(marker, {});
    const float yaw = Rig().Yaw();
    for (int i = 0; i < 20; ++i) {
        Input().QueueAxes({0.5f, 0.0f});
        m_Game.Step();
    }
    EXPECT_FLOAT_EQ(Rig().Yaw(), yaw) << "turned while opening";
    EXPECT_EQ(player.Ray().Origin, marker.Origin) << "cast while opening";
    const float moving = Rig().PathPosition();
    EXPECT_GT(moving, 0.0f);

    control.Pause();
    m_Game.Step(30);
    EXPECT_FLOAT_EQ(Rig().PathPosition(), moving);
    control.Resume();
    m_Game.Step(10);
    EXPECT_GT(Rig().PathPosition(), moving);

    Rig().OnAreaReached();
    ASSERT_FALSE(Rig().IsOpening());
    for (int i = 0; i < 5; ++i) {
        Input().QueueAxes({0.5f, 0.0f});
        m_Game.Step();
    }
    EXPECT_GT(Rig().Yaw(), yaw);
    EXPECT_NE(player.Ray().Origin, marker.Origin);
}

// The shipped level 1 from its start to the scope: the normal camera rides the opening path down
// behind the first hide point and watches the player walk there. It never stands in him, and once
// he waits at his hide point for the scope, no scenery stands between it and him.
TEST(LevelCamera, TheOpeningWatchesThePlayerFromOutsideUpToHisHidePoint)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    ASSERT_TRUE(test::EnterLevel(game, 1));
    game::ProcedureLevel& procedure = test::LevelProcedure(game);
    const game::CameraRig& rig = *procedure.LevelCameraControl();
    ASSERT_NE(rig.NormalCamera(), nullptr);
    const eng::Transform& camera = rig.NormalCamera()->transform();
    auto player = [&]() -> const eng::Transform* {
        const game::LevelControl* control = procedure.GetLevelControl();
        return control != nullptr ? control->GetPlayerTransform() : nullptr;
    };
    float nearest = std::numeric_limits<float>::max();
    int watched = 0;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            if (const eng::Transform* p = player();
                p != nullptr && rig.NormalCamera()->gameObject().ActiveInHierarchy()) {
                nearest = std::min(nearest, glm::distance(camera.Position(), p->Position()));
                ++watched;
            }
            return test::Level().GetLevelState() == LevelState::WaitingOpenScope;
        },
        3000))
        << "the player did not reach his hide point";
    EXPECT_GT(watched, 60);
    EXPECT_GT(nearest, 2.0f) << "the camera stood in the player";

    // Nothing of the land or the cover between the camera and the player's chest.
    const eng::Vec3 chest = player()->Position() + eng::Vec3{0.0f, 1.0f, 0.0f};
    const eng::Vec3 from = camera.Position();
    const float gap = glm::distance(from, chest);
    const eng::LayerMask scenery = (eng::LayerMask{1} << eng::Layers::kScenery) |
                                   (eng::LayerMask{1} << eng::Layers::kNoShadow) |
                                   (eng::LayerMask{1} << eng::Layers::kDefault);
    const std::optional<eng::RaycastHit> wall = game.App().Engine().Physics().CastRay(
        eng::Ray{from, glm::normalize(chest - from)}, gap, scenery, eng::Triggers::Ignore);
    EXPECT_FALSE(wall.has_value()) << "'"
                                   << (wall && wall->GetCollider() ? wall->GetCollider()->gameObject().Name() : "")
                                   << "' at " << (wall ? wall->Distance : 0.0f) << " m of " << gap;
    // It looks at him: he stands near the middle of its view.
    const eng::Vec3 forward = camera.Rotation() * eng::Vec3{0.0f, 0.0f, 1.0f};
    EXPECT_GT(glm::dot(forward, glm::normalize(player()->Position() - from)), 0.9f);
}

}  // namespace
