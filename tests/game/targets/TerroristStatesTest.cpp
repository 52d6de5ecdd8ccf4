#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/targets/TerroristAttackState.h"
#include "game/targets/TerroristDeathState.h"
#include "game/targets/TerroristIdleState.h"
#include "game/targets/TerroristRunState.h"
#include "game/targets/TerroristStandLookState.h"
#include "game/targets/TerroristStandState.h"
#include "game/targets/TerroristWalkLookState.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Layers.h"
#include "platform/engine/nav/NavAgent.h"
#include "platform/engine/nav/NavSurface.h"
#include "platform/engine/physics/BoxCollider.h"
#include "tests/game/targets/HumanTargetFixture.h"

namespace game::testing {
namespace {

class TerroristStates : public HumanTargetFixture {
protected:
    // Game seconds until the predicate holds; a negative value when it never did within the limit.
    template <class Pred>
    float TimeUntil(Pred&& pred, float maxSeconds)
    {
        const double start = m_Engine.GetTime().GameTime;
        if (!RunUntil(pred, maxSeconds)) return -1.0f;
        return static_cast<float>(m_Engine.GetTime().GameTime - start);
    }
};

TEST_F(TerroristStates, AStandingManLooksAfterHisStandTimeAndWithTheScopeClosedNeverWalksOrReacts)
{
    Random().Script({0.6f});  // the third of the stand pool [0, 1, 2, 3]: 2 s
    rig::SmoothPath& path = Path({{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 8.0f}});
    TerroristTarget& man = Show({.patrol = &path});
    ASSERT_TRUE(In<TerroristStandState>(man));
    EXPECT_EQ(man.CurrentAction(), HumanAction::StandLook);
    EXPECT_EQ(man.Fsm()->GetState<TerroristStandState>()->StandTime(), 2.0f);

    Run(1.8f);
    EXPECT_TRUE(In<TerroristStandState>(man));
    Run(0.4f);
    EXPECT_TRUE(In<TerroristStandLookState>(man));

    // The scope is closed before the level plays: he looks around, and the player's shot changes nothing.
    Run(10.0f);
    EXPECT_TRUE(In<TerroristStandLookState>(man));
    Targets().SetPlayerShoot(true);
    Run(2.0f);
    EXPECT_TRUE(In<TerroristStandLookState>(man));
    EXPECT_EQ(man.CurrentAction(), HumanAction::StandLook);
}

TEST_F(TerroristStates, WithTheScopeOpenTheFirstLookerOfTheAreaWalksAtOnceAndTheNextAfterHisPatrolTime)
{
    ToNormal();
    // Stand times 2 s and 0 s; patrol times 0 s (the early man) and 5 s (the late one).
    Random().Script({0.6f, 0.0f, 0.0f, 0.5f});
    TerroristTarget& late = Show({.patrol = &Path({{-10.0f, 0.0f, 0.0f}, {-10.0f, 0.0f, 8.0f}})});
    TerroristTarget& early = Show({.patrol = &Path({{10.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 8.0f}})});

    EXPECT_GE(TimeUntil([&] { return In<TerroristWalkLookState>(early); }, 1.0f), 0.0f);
    EXPECT_TRUE(Targets().IsHasWalkInArea);
    ASSERT_TRUE(RunUntil([&] { return In<TerroristStandLookState>(late); }, 3.0f));
    EXPECT_EQ(late.Fsm()->GetState<TerroristStandLookState>()->PatrolTime(), 5.0f);
    const float waited = TimeUntil([&] { return In<TerroristWalkLookState>(late); }, 8.0f);
    EXPECT_NEAR(waited, 5.0f, 0.1f);
}

TEST_F(TerroristStates, AnEasedPatrolReachesTheEndInItsTimeAndTheNextWalkRunsBackFacingTheOtherWay)
{
    ToNormal();
    // Stand 0 s, first patrol time 0 s, the next one 3 s.
    Random().Script({0.0f, 0.0f, 0.0f});
    rig::SmoothPath& path = Path({{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 8.0f}}, 4.0f);
    TerroristTarget& man = Show({.patrol = &path});
    ASSERT_TRUE(RunUntil([&] { return In<TerroristWalkLookState>(man); }, 1.0f));
    EXPECT_FALSE(man.Fsm()->GetState<TerroristWalkLookState>()->IsReverse());

    // The path's own time, and the animator's blend into the walk, which holds it back.
    const float forward = TimeUntil([&] { return !In<TerroristWalkLookState>(man); }, 6.0f);
    EXPECT_GE(forward, 4.0f);
    EXPECT_LT(forward, 4.4f);
    EXPECT_TRUE(In<TerroristStandLookState>(man));
    EXPECT_NEAR(glm::length(man.transform().Position() - eng::Vec3(0.0f, 0.0f, 8.0f)), 0.0f, 1e-3f);
    EXPECT_GT(man.transform().Forward().z, 0.95f);

    ASSERT_GE(TimeUntil([&] { return In<TerroristWalkLookState>(man); }, 4.0f), 2.9f);
    EXPECT_TRUE(man.Fsm()->GetState<TerroristWalkLookState>()->IsReverse());
    const float back = TimeUntil([&] { return !In<TerroristWalkLookState>(man); }, 6.0f);
    EXPECT_GE(back, 4.0f);
    EXPECT_LT(back, 4.4f);
    EXPECT_NEAR(glm::length(man.transform().Position()), 0.0f, 1e-3f);
    EXPECT_LT(man.transform().Forward().z, -0.95f);
}

TEST_F(TerroristStates, ThePlayersFirstShotMakesLookersAndWalkersRunAndPosedMenAndRidersAttack)
{
    ToNormal();
    // The walker starts at his attack point, the path's far end, and walks away from it.
    rig::SmoothPath& walk = Path({{20.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 30.0f}}, 30.0f, 1);
    Random().Script({0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    TerroristTarget& walker = Show({.patrol = &walk});
    TerroristTarget& looker = Show({.at = {-20.0f, 0.0f, 0.0f}});
    TerroristTarget& crouching = Show({.posture = Posture::Crouch, .at = {-10.0f, 0.0f, 0.0f}});
    TerroristTarget& prone = Show({.posture = Posture::Prone, .at = {10.0f, 0.0f, 0.0f}});
    TerroristTarget& rider = Show({.at = {0.0f, 0.0f, 10.0f}});
    // The rider sits on a vehicle: a target carries his seat.
    eng::GameObject& car = m_Engine.CreateGameObject("Car");
    car.AddComponent<TargetableEntity>();
    eng::GameObject& seat = m_Engine.CreateGameObject("Seat");
    seat.transform().SetParent(&car.transform());
    rider.transform().SetParent(&seat.transform());
    ASSERT_TRUE(RunUntil(
        [&] {
            return In<TerroristWalkLookState>(walker) && In<TerroristStandLookState>(looker) &&
                   In<TerroristStandLookState>(rider);
        },
        2.0f));
    EXPECT_TRUE(In<TerroristIdleState>(crouching));
    EXPECT_TRUE(In<TerroristIdleState>(prone));

    Targets().SetPlayerShoot(true);
    // Each reacts once his animator is out of its blend.
    Run(1.0f);
    EXPECT_TRUE(In<TerroristRunState>(walker));
    EXPECT_EQ(walker.CurrentAction(), HumanAction::Run);
    for (TerroristTarget* man : {&crouching, &prone, &rider}) EXPECT_TRUE(In<TerroristAttackState>(*man));
    EXPECT_EQ(rider.CurrentAction(), HumanAction::Attack);
    EXPECT_EQ(rider.PreviousAction(), HumanAction::StandLook) << "the rider never ran";
    // The looker stands on his attack point: his run ends at once.
    EXPECT_EQ(looker.CurrentAction(), HumanAction::Attack);
    EXPECT_EQ(looker.PreviousAction(), HumanAction::Run);
}

TEST_F(TerroristStates, AWalkerRunsOnTheShotEvenWithTheScopeClosedAndEveryRunnerAttacksAtGameOver)
{
    ToNormal();
    Random().Script({0.0f, 0.0f});
    // His attack point is the path's far end, where he starts; no navigation mesh carries him back.
    rig::SmoothPath& walk = Path({{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 30.0f}}, 30.0f, 1);
    TerroristTarget& man = Show({.patrol = &walk});
    ASSERT_TRUE(RunUntil([&] { return In<TerroristWalkLookState>(man); }, 1.0f));
    Run(3.0f);
    Level().ProcessingArea();
    ASSERT_FALSE(Level().IsOpenScope());
    Targets().SetPlayerShoot(true);
    ASSERT_TRUE(RunUntil([&] { return In<TerroristRunState>(man); }, 1.0f));
    Run(3.0f);
    EXPECT_TRUE(In<TerroristRunState>(man)) << "a runner stopped far from his point keeps running";

    Level().ChangeLevelState(LevelState::Gameover);
    Frames(1);
    EXPECT_TRUE(In<TerroristAttackState>(man));
    EXPECT_EQ(man.CurrentAction(), HumanAction::Attack);
}

TEST_F(TerroristStates, AnAttackerTurnsOneSecondThenFiresWithinThreeSecondsAndEveryThreeToFiveAfter)
{
    ToNormal();
    // The attack: first fire 1.5 s after the turn (0.5 of [0, 3)), side roll 80 (+x), later bursts
    // 4 s and 3 s after the firing pose.
    Random().Script({0.5f, 0.8f});
    TerroristTarget& man = Show({.posture = Posture::Crouch, .at = {0.0f, 0.0f, 0.0f}});
    Targets().SetPlayerShoot(true);
    ASSERT_TRUE(RunUntil([&] { return In<TerroristAttackState>(man); }, 0.1f));
    const double attackAt = m_Engine.GetTime().GameTime;
    const TerroristAttackState& attack = *man.Fsm()->GetState<TerroristAttackState>();
    ASSERT_TRUE(RunUntil([&] { return attack.Turned(); }, 1.2f));
    EXPECT_NEAR(m_Engine.GetTime().GameTime - attackAt, 1.0f, 0.05f);
    EXPECT_NEAR(attack.NextFireTime(), 1.5f, 1e-4f);

    Random().Script({0.5f});  // the next fire time: 4 s
    ASSERT_TRUE(RunUntil([&] { return !m_Bullets.empty(); }, 2.0f));
    EXPECT_NEAR(m_Bullets.front().at - attackAt, 2.5f, 0.08f);
    EXPECT_NEAR(attack.NextFireTime(), 4.0f, 1e-4f);
    Run(0.5f);
    ASSERT_EQ(m_Bullets.size(), 3u);
    // Beside the player on +x, 0.5 m low.
    for (const Bullet& b : m_Bullets) {
        EXPECT_GT(b.data->TargetPosition().x, m_Shooter.transform().Position().x + 1.29f);
        EXPECT_NEAR(b.data->TargetPosition().y, m_Shooter.transform().Position().y - 0.5f, 1e-4f);
    }
    Random().Script({0.0f});  // then 3 s
    const double firstBurst = m_Bullets.front().at;
    ASSERT_TRUE(RunUntil([&] { return m_Bullets.size() > 3u; }, 5.0f));
    EXPECT_NEAR(m_Bullets[3].at - firstBurst, 4.06f, 0.08f);
    ASSERT_TRUE(RunUntil([&] { return m_Bullets.size() > 6u; }, 5.0f));
    EXPECT_NEAR(m_Bullets[6].at - m_Bullets[3].at, 3.06f, 0.08f);
}

TEST_F(TerroristStates, ADeadManHandsHisBodyOverOnceHalfASecondAfterEnteringDeathAlsoWhilePaused)
{
    ToNormal();
    TerroristTarget& man = Show({.posture = Posture::Crouch});
    man.TakeBlastDamage(1000.0f);
    Frames(1);
    ASSERT_TRUE(In<TerroristDeathState>(man));
    man.Pause();
    Run(0.4f);
    EXPECT_TRUE(m_Handed.empty());
    Run(0.2f);
    ASSERT_EQ(m_Handed.size(), 1u);
    EXPECT_EQ(m_Handed[0], std::make_pair(man.GetEntityId(), true));
    EXPECT_EQ(man.CurrentAction(), HumanAction::None);
    Run(2.0f);
    EXPECT_EQ(m_Handed.size(), 1u);
}

TEST_F(TerroristStates, APauseFreezesTheStatesTimersAndAStandingManKilledInItDiesOnTheFirstFreeFrame)
{
    Random().Script({0.6f});  // stand time 2 s
    TerroristTarget& man = Show({});
    Run(1.0f);
    man.Pause();
    Run(5.0f);
    EXPECT_TRUE(In<TerroristStandState>(man)) << "his stand time did not run on";
    man.TakeBlastDamage(1000.0f);
    Run(1.0f);
    EXPECT_TRUE(In<TerroristStandState>(man)) << "nothing happens in the stand state while paused";
    man.Resume();
    Frames(1);
    EXPECT_TRUE(In<TerroristDeathState>(man));
}

TEST_F(TerroristStates, ANavigationWalkVisitsTheWaypointsInOrderFromWhereHeStands)
{
    // A 60 m floor the mesh is built on.
    eng::GameObject& floor = m_Engine.CreateGameObject("floor");
    floor.SetLayer(eng::Layers::kScenery);
    floor.transform().SetLocalPosition({0.0f, -0.5f, 0.0f});
    floor.AddComponent<eng::BoxCollider>().SetSize({60.0f, 1.0f, 60.0f});
    eng::NavSurface::Settings settings;
    settings.Mask = eng::Layers::MaskOf(eng::Layers::kScenery);
    m_Engine.CreateGameObject("level").AddComponent<eng::NavSurface>(settings);
    Frames(1);
    ToNormal();
    Random().Script({0.0f, 0.0f});
    rig::SmoothPath& path = Path({{0.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 12.0f}});
    TerroristTarget& man = Show({.patrol = &path, .useNav = true});
    ASSERT_TRUE(RunUntil([&] { return In<TerroristWalkLookState>(man); }, 1.0f));
    std::vector<int> visited{man.Fsm()->GetState<TerroristWalkLookState>()->WaypointIndex()};
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!In<TerroristWalkLookState>(man)) return true;
            const int at = man.Fsm()->GetState<TerroristWalkLookState>()->WaypointIndex();
            if (at != visited.back()) visited.push_back(at);
            return false;
        },
        40.0f));
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(In<TerroristStandLookState>(man));
    EXPECT_LT(glm::length(man.transform().Position() - eng::Vec3(6.0f, 0.0f, 12.0f)), 1.0f);
    EXPECT_GT(man.transform().Position().z, 6.0f) << "he walked the last leg";
}

// Paused on his way, a walker and a runner stand where they stood for the whole pause, though their
// agents hold a path; resumed, each goes on along it to where he was going.
TEST_F(TerroristStates, APausedWalkerOrRunnerStandsStillAndGoesOnWhereHeWasGoingWhenResumed)
{
    eng::GameObject& floor = m_Engine.CreateGameObject("floor");
    floor.SetLayer(eng::Layers::kScenery);
    floor.transform().SetLocalPosition({0.0f, -0.5f, 0.0f});
    floor.AddComponent<eng::BoxCollider>().SetSize({80.0f, 1.0f, 80.0f});
    eng::NavSurface::Settings settings;
    settings.Mask = eng::Layers::MaskOf(eng::Layers::kScenery);
    m_Engine.CreateGameObject("level").AddComponent<eng::NavSurface>(settings);
    Frames(1);
    ToNormal();
    for (const bool runs : {false, true}) {
        SCOPED_TRACE(runs ? "runner" : "walker");
        Random().Script({0.0f, 0.0f, 0.0f, 0.0f});
        // He starts at his attack point, the far end, walks away from it and runs back when shot at.
        const float x = runs ? 20.0f : -20.0f;
        rig::SmoothPath& path = Path({{x, 0.0f, 30.0f}, {x, 0.0f, 0.0f}}, 30.0f, 0);
        TerroristTarget& man = Show({.patrol = &path, .useNav = true});
        // The second walker of an area sets off after his patrol time.
        ASSERT_TRUE(RunUntil([&] { return In<TerroristWalkLookState>(man); }, 15.0f));
        Run(runs ? 12.0f : 4.0f);
        if (runs) {
            Targets().SetPlayerShoot(true);
            ASSERT_TRUE(RunUntil([&] { return In<TerroristRunState>(man); }, 1.0f));
            Run(1.0f);
        }
        const eng::Vec3 stood = man.transform().Position();
        man.Pause();
        Run(3.0f);
        EXPECT_LT(glm::length(man.transform().Position() - stood), 0.01f) << "he slid while paused";
        man.Resume();
        Run(1.0f);
        const eng::Vec3 goal = runs ? eng::Vec3(x, 0.0f, 30.0f) : eng::Vec3(x, 0.0f, 0.0f);
        EXPECT_LT(glm::length(man.transform().Position() - goal), glm::length(stood - goal) - 0.5f)
            << "he did not go on toward where he was going";
        ASSERT_TRUE(RunUntil([&] { return glm::length(man.transform().Position() - goal) < 1.0f; }, 40.0f))
            << "he never got there";
        Targets().SetPlayerShoot(false);
    }
}

// The walk mesh lies a little above what it is built from. A walker on it keeps his feet on the land
// and, once he has walked up onto a low platform, on the platform: never on the mesh over them.
TEST_F(TerroristStates, AWalkerKeepsHisFeetOnTheLandAndOnThePlatformHeWalksOnto)
{
    constexpr float kLand = 0.03f;      // the land's top: the mesh rounds up over it
    constexpr float kPlatform = 0.33f;  // a step up the agent climbs
    eng::GameObject& land = m_Engine.CreateGameObject("land");
    land.SetLayer(eng::Layers::kNoShadow);
    land.transform().SetLocalPosition({0.0f, kLand - 0.5f, 0.0f});
    land.AddComponent<eng::BoxCollider>().SetSize({60.0f, 1.0f, 60.0f});
    eng::GameObject& platform = m_Engine.CreateGameObject("platform");
    platform.SetLayer(eng::Layers::kScenery);
    platform.transform().SetLocalPosition({0.0f, kPlatform / 2.0f, 12.0f});
    platform.AddComponent<eng::BoxCollider>().SetSize({8.0f, kPlatform, 8.0f});
    eng::NavSurface::Settings settings;
    settings.Mask = eng::Layers::MaskOf(eng::Layers::kScenery) | eng::Layers::MaskOf(eng::Layers::kNoShadow);
    m_Engine.CreateGameObject("level").AddComponent<eng::NavSurface>(settings);
    Frames(1);
    ToNormal();
    Random().Script({0.0f, 0.0f});
    rig::SmoothPath& path = Path({{0.0f, kLand, 0.0f}, {0.0f, kPlatform, 12.0f}});
    TerroristTarget& man = Show({.at = {0.0f, kLand, 0.0f}, .patrol = &path, .useNav = true});
    ASSERT_TRUE(RunUntil([&] { return In<TerroristWalkLookState>(man); }, 1.0f));
    float meshOver = 0.0f;  // the most the agent's own height stood over the ground under it
    int onLand = 0, onPlatform = 0;
    for (int frame = 0; frame < 1200 && In<TerroristWalkLookState>(man); ++frame) {
        Frames(1);
        const eng::Vec3 feet = man.transform().Position();
        const bool over = std::abs(feet.x) < 4.0f && std::abs(feet.z - 12.0f) < 4.0f;
        // Near the platform's edge the mesh's slope leaves the ground it stands on unclear.
        if (std::abs(feet.z - 8.0f) < 0.5f) continue;
        const float ground = over ? kPlatform : kLand;
        ASSERT_NEAR(feet.y, ground, 0.02f) << "frame " << frame << " at z " << feet.z;
        ++(over ? onPlatform : onLand);
        meshOver = std::max(meshOver, man.NavAgent()->NextPosition().y - ground);
    }
    EXPECT_GT(onLand, 0);
    EXPECT_GT(onPlatform, 0) << "he walked up onto the platform";
    EXPECT_GT(meshOver, 0.03f) << "the mesh lies over the ground here, as on the shipped levels";
    EXPECT_NEAR(man.transform().Position().z, 12.0f, 1.0f) << "his way is the agent's";
}

}  // namespace
}  // namespace game::testing
