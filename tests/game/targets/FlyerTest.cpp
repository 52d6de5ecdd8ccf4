/*
 * Runs drones and the carrier helicopter through their state machines, using the shared
 * machine-target fixture. A test builds a path, shows a flyer directly with its data, lets
 * simulated time pass with Run, and then compares state names and positions. Drone tests also open
 * the scope after the show to get the drone going, while carrier tests call Deliver before they
 * count arrival events.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/events/AreaStartEventArgs.h"
#include "game/events/PlayerMoveToNewAreaFinishEventArgs.h"
#include "game/targets/CarrierHelicopterStates.h"
#include "game/targets/DroneStates.h"
#include "game/targets/EntityShowData.h"
#include "platform/rig/SmoothPath.h"
#include "tests/game/targets/MachineTargetFixture.h"

namespace game::testing {
namespace {

using eng::Vec3;
using T = TargetType;

class ShownDrone : public DroneTarget {
public:
    using DroneTarget::DroneTarget;
    void ShowOn(const TargetInfo& info, rig::SmoothPath* path, const Vec3& at)
    {
        // Calls OnShow directly, with no load in between. The data is stored as a shared_ptr to
        // the base type, since std::any gives back only the exact type it holds.
        std::shared_ptr<EntityShowData> data(TargetEntityData::Create(&info, at, eng::Quat(1, 0, 0, 0), nullptr,
                                                                      T::TargetUAV, false, nullptr, Posture::Stand,
                                                                      nullptr, nullptr, path));
        OnShow(std::any(std::move(data)));
    }
};

class Flyers : public MachineTargets {
protected:
    void SetUp() override
    {
        MachineTargets::SetUp();
        Record<PlayerMoveToNewAreaFinishEventArgs>();
    }
    rig::SmoothPath& Path(int waypoints, float seconds = 2.0f)
    {
        auto& path = Object("path").AddComponent<rig::SmoothPath>();
        std::vector<rig::Waypoint> w;
        // Waypoints lie 10 apart along x at height 5, so Path(3) runs from x 0 to x 20 and Path(1)
        // has no length at all.
        for (int i = 0; i < waypoints; ++i) w.push_back({Vec3(10.0f * float(i), 5, 0), Vec3(0.0f), 0});
        path.SetWaypoints(std::move(w));
        path.AnimationTime = seconds;
        return path;
    }
    ShownDrone& Drone(rig::SmoothPath* path, const Vec3& at = Vec3(0, 5, 30))
    {
        auto& drone = Object("drone").AddComponent<ShownDrone>();
        // With a path the drone starts at the path's attack index; the position given here counts
        // only without one.
        drone.ShowOn(*Targets().GetTargetInfo(T::TargetUAV), path, at);
        return drone;
    }
    void OpenScope()
    {
        Level().ChangeLevelState(LevelState::WaitingOpenScope);
        Level().SetOpenShootState();
    }
    template <class Owner>
    static bool In(fw::Fsm<Owner>* fsm, const char* state)
    {
        // Part of the name is enough, so a qualified state name matches too. A missing machine
        // counts as not being in the state.
        return fsm != nullptr && fsm->CurrentStateName().find(state) != std::string::npos;
    }
};

TEST_F(Flyers, ADroneAtItsPathsEndFliesItsFirstLegBackwardsAndHoversAfterIt)
{
    rig::SmoothPath& path = Path(3);
    path.AttackPosIndex = 5;  // shown past the last waypoint: clamped onto the end
    ShownDrone& drone = Drone(&path);
    Targets().IsHasWalkInArea = true;  // another walker claimed the area: the drone waits its patrol time
    OpenScope();
    Run(0.04f);
    ASSERT_TRUE(In(drone.GetFsm(), "UavFlyState"));
    EXPECT_TRUE(drone.GetFsm()->GetState<UavFlyState>()->IsReverse());
    int frames = 0;
    // The cap on frames turns a drone that never arrives into a failed check instead of an endless
    // loop.
    while (!In(drone.GetFsm(), "UavHoverState") && frames < 200) {
        Run(kStep);
        ++frames;
    }
    EXPECT_NEAR(frames * kStep, 2.0f, 2 * kStep) << "the leg takes the path's time";
    EXPECT_LT(glm::distance(drone.Position(), path.EvaluatePosition(0.0f)), 1e-3f) << "back at the start";
    EXPECT_NEAR(drone.transform().LocalEulerAngles().x, 0.0f, 1e-3f) << "level";
}

TEST_F(Flyers, APathlessDroneHoldsStillForItsPatrolTimeThenBobsKeepingItsPhaseThroughAPause)
{
    ShownDrone& drone = Drone(nullptr);
    OpenScope();
    Run(0.04f);
    ASSERT_TRUE(In(drone.GetFsm(), "UavHoverState"));
    const float patrol = drone.GetFsm()->GetState<UavHoverState>()->PatrolTime();
    const float amplitude = drone.GetFsm()->GetState<UavHoverState>()->BobAmplitude();
    EXPECT_GE(amplitude, 0.5f);
    EXPECT_LE(amplitude, 1.0f);
    const Vec3 base = drone.transform().LocalPosition();
    // Together with the 0.04 s already run, this stops about 0.06 s short of the patrol time, so
    // the drone must not have moved yet.
    Run(patrol - 0.1f);
    EXPECT_EQ(drone.transform().LocalPosition(), base) << "still for its patrol time";
    Run(1.0f);
    const float bobbed = drone.transform().LocalPosition().y - base.y;
    EXPECT_GT(bobbed, 0.1f);
    drone.Pause();
    Run(1.0f);
    EXPECT_FLOAT_EQ(drone.transform().LocalPosition().y - base.y, bobbed) << "the pause freezes the bob";
    drone.Resume();
    Run(kStep);
    // A bob restarted from its base would read close to 0, and bobbed is above 0.1, so the
    // tolerance of 0.05 tells going on from starting over.
    EXPECT_NEAR(drone.transform().LocalPosition().y - base.y, bobbed, 0.05f) << "and it goes on from there";
}

TEST_F(Flyers, ADroneKilledMidLegHangsWhereItWasAndItsBlastReachesTargetsOneByOne)
{
    ShownDrone& drone = Drone(&Path(3));
    auto& first = Show(Object("a").AddComponent<TargetableEntity>(), T::Target1, Vec3(1, 5, 30));
    auto& second = Show(Object("b").AddComponent<TargetableEntity>(), T::Target1, Vec3(2, 5, 30));
    // ShowOn bypasses the entity component, so the test enters the drone among the targets itself,
    // under an id of its own choosing.
    Targets().DicEntityTarget().Add(-100, drone);
    OpenScope();
    // A quarter of the path's two seconds, so the kill below catches the drone in mid-leg.
    Run(0.5f);
    ASSERT_TRUE(In(drone.GetFsm(), "UavFlyState"));
    drone.TakeBlastDamage(1000.0f);
    Run(kStep);
    EXPECT_TRUE(In(drone.GetFsm(), "UavHoverState"));
    const Vec3 hung = drone.Position();
    // The drone rows deal no blast; a drone that does chains it.
    drone.ApplyBlast(-1.0f, 500.0f);
    EXPECT_FALSE(first.IsDead() || second.IsDead()) << "the chain starts on the timer, not at once";
    // With links 0.17 s apart, the first falls due within 0.2 s and the second at 0.34 s, so
    // exactly one target is dead here and both are after 0.5 s.
    Run(0.2f);
    EXPECT_NE(first.IsDead(), second.IsDead()) << "one link 0.17 s after another";
    Run(0.3f);
    EXPECT_TRUE(first.IsDead());
    EXPECT_TRUE(second.IsDead());
    EXPECT_EQ(drone.Position(), hung);
}

class Carrier : public Flyers {
protected:
    CarrierHelicopter& Make(rig::SmoothPath* path)
    {
        eng::GameObject& root = Object("carrier");
        eng::GameObject& shadow = Object("Shadow", &root);
        auto& carrier = root.AddComponent<CarrierHelicopter>();
        // Set before the show, so the carrier has its shadow from its first state on.
        carrier.shadowObject = &shadow;
        std::shared_ptr<PathEntityData> data(PathEntityData::Create(Vec3(0.0f), eng::Quat(1, 0, 0, 0), path));
        carrier.ShowWith(std::move(data));
        return carrier;
    }
};

TEST_F(Carrier, AZeroLengthPathStaysIdleAndNeverAnnouncesArrival)
{
    CarrierHelicopter& carrier = Make(&Path(1));
    // Longer than the path's two seconds, so a flight started by mistake would have ended and been
    // counted.
    Run(3.0f);
    Deliver();
    EXPECT_TRUE(In(carrier.GetFsm(), "TransportHelicopterIdleState"));
    EXPECT_EQ(FiredCount<PlayerMoveToNewAreaFinishEventArgs>(), 0);
    EXPECT_EQ(carrier.shadowObject.Get()->Layer(), eng::Layers::kNoShadow);
}

TEST_F(Carrier, TheFirstFlightTakesItsTimeAPauseFreezesItAndALaterAreaArrivesAgainAtOnce)
{
    rig::SmoothPath& path = Path(3);
    CarrierHelicopter& carrier = Make(&path);
    Run(1.0f);
    carrier.Pause();
    const Vec3 held = carrier.transform().Position();
    Run(1.0f);
    EXPECT_EQ(carrier.transform().Position(), held);
    carrier.Resume();
    // Flying time is now 1.0 + 0.9 = 1.9 s, as the paused second doesn't count. The next 0.2 s
    // brings it to 2.1 s, past the path's 2 s.
    Run(0.9f);
    Deliver();
    EXPECT_EQ(FiredCount<PlayerMoveToNewAreaFinishEventArgs>(), 0) << "two seconds of flight, not yet";
    Run(0.2f);
    Deliver();
    EXPECT_EQ(FiredCount<PlayerMoveToNewAreaFinishEventArgs>(), 1);
    EXPECT_TRUE(In(carrier.GetFsm(), "TransportHelicopterStopState"));
    EXPECT_LT(glm::distance(carrier.transform().Position(), path.EvaluatePosition(path.MaxPosition())), 1e-3f);

    // The first area's start leaves it; a later one sends it on and it arrives on the next update.
    carrier.OnAreaStart();
    Run(0.1f);
    Deliver();
    EXPECT_EQ(FiredCount<PlayerMoveToNewAreaFinishEventArgs>(), 1);
    Level().CurrentLevel()->AdvanceArea();
    carrier.OnAreaStart();
    // Two steps are far less than another flight would take, so this arrival can't come from
    // flying the path again.
    Run(2 * kStep);
    Deliver();
    EXPECT_EQ(FiredCount<PlayerMoveToNewAreaFinishEventArgs>(), 2);
    carrier.HideNow();
    // Hiding must also dispose of the carrier's state machine, or the count would stay above zero.
    EXPECT_EQ(m_Fsms.Count(), 0u);
}

}  // namespace
}  // namespace game::testing
