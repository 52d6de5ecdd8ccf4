/*
 * Drives vehicle targets and their riders through the real show, scope, death and hide steps and
 * checks where they stand and which state their machines report. The templates build a target from
 * scene objects, and the entity hooks are called directly in place of the entity component. The
 * vehicles share one level, whose scope state the tests move forward by hand, so the order
 * matters: show first, then open the scope, then finish opening it. Time passes only in the
 * explicit runs, so each run length is chosen against the two seconds a path takes. The rider
 * tests reuse the same builders and add seats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/targets/TargetAdjunctComponent.h"
#include "game/targets/BoatStates.h"
#include "game/targets/CarAnimator.h"
#include "game/targets/EntityShowData.h"
#include "game/targets/HelicopterTargetStates.h"
#include "game/targets/HostageBoatTarget.h"
#include "game/targets/HostageTarget.h"
#include "game/targets/MovingCarStates.h"
#include "game/targets/TerroristTarget.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneBuildContext.h"
#include "platform/rig/SmoothPath.h"
#include "tests/game/targets/MachineTargetFixture.h"

namespace game::testing {
namespace {

using eng::Vec3;
using T = TargetType;

// The hooks only the entity component calls, for checks.
template <class Kind>
class Driven : public Kind {
public:
    using Kind::Kind;
    void ShowOn(TargetType kind, const TargetInfo& info, rig::SmoothPath* path, const Vec3& at)
    {
        // std::any holds only copyable types, so the created data travels in a shared_ptr, which
        // also frees it once the last holder lets go.
        std::shared_ptr<EntityShowData> data(TargetEntityData::Create(
            &info, at, eng::Quat(1, 0, 0, 0), nullptr, kind, false, nullptr, Posture::Stand, nullptr, nullptr, path));
        this->OnShow(std::any(std::move(data)));
    }
    void HideNow() { this->OnHide(false, {}); }
};

class Vehicles : public MachineTargets {
protected:
    // Waypoints lie 10 apart along x from the origin, so Path(3) runs 0, 10, 20 and ends at (20,
    // 0, 0). The component belongs to a scene object, which is why a test may keep its address.
    rig::SmoothPath& Path(int waypoints, float seconds = 2.0f)
    {
        auto& path = Object("path").AddComponent<rig::SmoothPath>();
        std::vector<rig::Waypoint> w;
        for (int i = 0; i < waypoints; ++i) w.push_back({Vec3(10.0f * float(i), 0, 0), Vec3(0.0f), 0});
        path.SetWaypoints(std::move(w));
        path.AnimationTime = seconds;
        return path;
    }
    // The body part is made before the component. It is handed over only for kinds derived from
    // MultiHitTargetEntity; if constexpr drops the call for the others, which need not have that
    // setter.
    template <class Kind>
    Driven<Kind>& Make(const std::string& name)
    {
        eng::GameObject& root = Object(name);
        eng::GameObject& part = Part("Body", root, Vec3(0.0f));
        auto& target = root.AddComponent<Driven<Kind>>();
        if constexpr (std::is_base_of_v<MultiHitTargetEntity, Kind>) target.SetHitBodyObjects({&part});
        return target;
    }
    // The show point has z = 50 while every path lies at z = 0, so a vehicle found at (20, 0, 0)
    // took its place from the path itself and not from an offset to where it was shown.
    template <class Kind>
    Driven<Kind>& Shown(const std::string& name, TargetType kind, rig::SmoothPath* path)
    {
        Driven<Kind>& target = Make<Kind>(name);
        target.ShowOn(kind, *Targets().GetTargetInfo(kind), path, Vec3(0, 0, 50));
        return target;
    }
    // The level's scope opens (OpenShootCam) and then reaches Normal.
    void OpenScope()
    {
        Level().ChangeLevelState(LevelState::WaitingOpenScope);
        Level().SetOpenShootState();
        // A failed ASSERT here returns from this helper only; the calling test runs on with the
        // failure recorded.
        ASSERT_TRUE(Level().IsOpeningScope());
    }
    void ScopeOpened() { Level().FinishOpenShootState(); }
    // A missing machine reads as "none", which matches no state name, so a check fails with a
    // readable text instead of dereferencing null. Callers search for the state's name within the
    // result rather than comparing the whole string.
    template <class Owner>
    static std::string StateOf(fw::Fsm<Owner>* fsm)
    {
        return fsm != nullptr ? fsm->CurrentStateName() : std::string("none");
    }
};

TEST_F(Vehicles, EachKindWaitsForTheScopeThenTravelsToItsPathsEndAndRests)
{
    rig::SmoothPath& carPath = Path(3);
    rig::SmoothPath& heliPath = Path(3);
    rig::SmoothPath& boatPath = Path(3);
    auto& car = Shown<MovingCarTarget>("car", T::TargetMoveCar, &carPath);
    auto& heli = Shown<HelicopterTarget>("heli", T::TargetHelicopter, &heliPath);
    auto& boat = Shown<BoatTarget>("boat", T::TargetBoat1, &boatPath);
    const Vec3 start = car.Position();
    Run(0.5f);
    EXPECT_EQ(car.Position(), start) << "nothing moves before the scope opens";
    EXPECT_NE(StateOf(car.GetFsm()).find("MoveCarIdleState"), std::string::npos) << StateOf(car.GetFsm());

    OpenScope();
    // Half of the two-second path: car and helicopter are under way, while the boat has used none
    // of its time.
    Run(1.0f);
    EXPECT_NE(StateOf(car.GetFsm()).find("MoveCarDriveState"), std::string::npos);
    EXPECT_NE(StateOf(heli.GetFsm()).find("HelicopterTargetFlyState"), std::string::npos);
    EXPECT_GT(car.Position().x, 1.0f) << "the car drives while the scope opens";
    EXPECT_GT(heli.Position().x, 1.0f);
    EXPECT_FLOAT_EQ(boat.Position().x, 0.0f) << "a boat moves only in Normal and its time waits";

    ScopeOpened();
    // The boat starts its two seconds only now, so the run must exceed 2.0 s; car and helicopter
    // need just their remaining second.
    Run(2.1f);
    EXPECT_NE(StateOf(car.GetFsm()).find("MoveCarStopState"), std::string::npos);
    EXPECT_NE(StateOf(heli.GetFsm()).find("HelicopterTargetEndState"), std::string::npos);
    EXPECT_NE(StateOf(boat.GetFsm()).find("Boat1StopState"), std::string::npos);
    // The base pointer type lets one loop check three unrelated template instances.
    for (TargetableEntity* target : std::vector<TargetableEntity*>{&car, &heli, &boat})
        EXPECT_LT(glm::distance(target->Position(), Vec3(20, 0, 0)), 1e-3f) << "exactly on the end";
    EXPECT_FALSE(car.GetAnimator() != nullptr && car.GetAnimator()->GetBool(CarAnimator::Drive));

    car.HideNow();
    heli.HideNow();
    boat.HideNow();
    EXPECT_EQ(m_Fsms.Count(), 0u) << "every machine goes with its target";
}

// The runs add up to 3.1 s, longer than any path here would take, so a car or boat still in its
// travel state is not merely late. Only death moves these two on, whereas the helicopter reaches
// its end state alive.
TEST_F(Vehicles, WithoutAPathCarsAndBoatsStandInTheirTravelStateUntilDeathAndTheHelicopterEnds)
{
    auto& car = Shown<MovingCarTarget>("car", T::TargetMoveCar, nullptr);
    auto& heli = Shown<HelicopterTarget>("heli", T::TargetHelicopter, nullptr);
    auto& boat = Shown<BoatTarget>("boat", T::TargetBoat1, nullptr);
    OpenScope();
    Run(0.1f);
    ScopeOpened();
    Run(3.0f);
    EXPECT_NE(StateOf(car.GetFsm()).find("MoveCarDriveState"), std::string::npos) << StateOf(car.GetFsm());
    EXPECT_NE(StateOf(boat.GetFsm()).find("Boat1MoveState"), std::string::npos);
    EXPECT_NE(StateOf(heli.GetFsm()).find("HelicopterTargetEndState"), std::string::npos);
    car.TakeBlastDamage(1000.0f);
    boat.TakeBlastDamage(1000.0f);
    // The machines notice the death when they next update, so some time must pass before their
    // states are read.
    Run(0.1f);
    EXPECT_NE(StateOf(car.GetFsm()).find("MoveCarStopState"), std::string::npos);
    EXPECT_NE(StateOf(boat.GetFsm()).find("Boat1StopState"), std::string::npos);
}

TEST_F(Vehicles, KilledBeforeTheScopeOrWhilePausedTheTravelEndsOnItsFirstLiveFrame)
{
    rig::SmoothPath& path = Path(3);
    auto& early = Shown<MovingCarTarget>("early", T::TargetMoveCar, &path);
    auto& paused = Shown<HelicopterTarget>("paused", T::TargetHelicopter, &Path(3));
    early.TakeBlastDamage(1000.0f);
    // Death alone does not leave the idle state: the dead car still waits for the scope.
    Run(0.2f);
    EXPECT_NE(StateOf(early.GetFsm()).find("MoveCarIdleState"), std::string::npos);
    OpenScope();
    Run(0.1f);
    EXPECT_NE(StateOf(early.GetFsm()).find("MoveCarStopState"), std::string::npos);
    // At an even pace, 0.1 s of this path would cover about 1 of its 20 units, so the tight bound
    // shows that no travel took place.
    EXPECT_LT(early.Position().x, 1e-3f) << "it rests where it died";

    paused.Pause();
    // Taken after the pause, so that any later movement shows up as a difference.
    const Vec3 held = paused.Position();
    paused.TakeBlastDamage(1000.0f);
    // The damage lands during the pause, but the state and position stay frozen until the resume;
    // the short run after it is enough for the end state.
    Run(0.5f);
    EXPECT_NE(StateOf(paused.GetFsm()).find("HelicopterTargetFlyState"), std::string::npos);
    EXPECT_EQ(paused.Position(), held);
    paused.Resume();
    Run(0.05f);
    EXPECT_NE(StateOf(paused.GetFsm()).find("HelicopterTargetEndState"), std::string::npos);
}

TEST_F(Vehicles, ACarDiesOnItsFirstPartWhateverItsAssetSaysAndComesBackIntactAfterItsHide)
{
    auto& car = Make<MovingCarTarget>("car");
    eng::GameObject& piece = Piece("Door", car.gameObject(), Vec3(1, 0.5f, 0));
    car.Pieces().SetPieces({&piece}, {&piece}, nullptr);
    // A value other than 1, so that the check after the show proves the show overwrote it.
    car.m_HitTimesExplode = 2;
    // The second pass repeats every check on the same car, so anything the first death left behind
    // would fail it.
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        Show(car, T::TargetMoveCar);
        EXPECT_EQ(car.m_HitTimesExplode, 1);
        EXPECT_TRUE(piece.GetComponent<eng::RigidBody>()->IsKinematic());
        TargetHitPart& body = *car.transform().Find("Body")->gameObject().GetComponent<TargetHitPart>();
        // True means this part completes the count needed to kill, here the first of one. The
        // death itself comes from the blast below.
        ASSERT_TRUE(car.RegisterHitPart(&body));
        car.TakeBlastDamage(1000.0f);
        ASSERT_TRUE(car.IsDead());
        EXPECT_FALSE(piece.GetComponent<eng::RigidBody>()->IsKinematic());
        EXPECT_FALSE(body.gameObject().ActiveSelf()) << "its parts cannot be hit again";
        // The piece is no longer kinematic, so it has time to leave its place before the hide has
        // to restore it.
        Run(0.3f);
        car.HideNow();
        EXPECT_LT(glm::distance(piece.transform().LocalPosition(), Vec3(1, 0.5f, 0)), 1e-4f);
        EXPECT_TRUE(body.gameObject().ActiveSelf());
    }
}

TEST_F(Vehicles, AHelicopterPartThatDoesNotKillLosesItsHitTipAtOnce)
{
    auto& adjunct = Object("adjunct").AddComponent<TargetAdjunctComponent>();
    GameManager::SetTargetAdjunct(&adjunct);
    eng::GameObject& root = Object("heli");
    eng::GameObject& body = Object("Body", &root);
    eng::GameObject& tip = Object("Tip", &body);
    body.AddComponent<eng::BoxCollider>();
    const eng::SceneBuildContext context("level", "heli.json", {&root});
    // The tip is named by its path from a root in the context, so the three objects must already
    // be linked under these exact names when the part is added.
    body.AddComponent<TargetHitPart>(nlohmann::json::parse(R"({"hitTip": "heli/Body/Tip"})"), context);
    auto& heli = root.AddComponent<Driven<HelicopterTarget>>();
    heli.SetHitBodyObjects({&body});
    // Same-part mode keeps a part's tip in the base; the helicopter takes it all the same.
    heli.m_isSameHitBody = true;
    Show(heli, T::TargetHelicopter);
    // The indicator is put up by hand after the show, so there is one to lose when the part is
    // hit.
    adjunct.ShowIndicator(tip.transform(), false);
    EXPECT_FALSE(heli.RegisterHitPart(body.GetComponent<TargetHitPart>()));
    EXPECT_FALSE(adjunct.HasIndicator(tip.transform()));
    // The part's collider stays enabled after a hit that did not kill.
    EXPECT_TRUE(body.GetComponent<eng::BoxCollider>()->Enabled());
}

class Riders : public Vehicles {
protected:
    // Riders are shown at (7, 0, 7), away from every seat used here, so a seated rider is told
    // apart from one left standing; the last test relies on this point.
    template <class Rider>
    Rider& MakeRider(const std::string& name, TargetType kind)
    {
        auto& rider = Object(name).AddComponent<Rider>();
        return Show(rider, kind, Vec3(7, 0, 7));
    }
    // Creates the seat objects as children of the vehicle, at local positions. The list holds weak
    // references, so it does not keep the seats alive.
    std::vector<eng::WeakRef<eng::GameObject>> Seats(eng::GameObject& parent, const std::vector<Vec3>& at,
                                                     const std::string& prefix)
    {
        std::vector<eng::WeakRef<eng::GameObject>> seats;
        for (std::size_t i = 0; i < at.size(); ++i)
            seats.emplace_back(&Object(prefix + std::to_string(i), &parent, at[i]));
        return seats;
    }
};

TEST_F(Riders, ThreeRidersOnTwoSeatsShareThemOnceTheListRunsOut)
{
    auto& car = Make<MovingCarTarget>("car");
    const std::vector<Vec3> at{Vec3(-0.5f, 1, 0), Vec3(0.5f, 1, 0)};
    car.Seats().SetSeats(Seats(car.gameObject(), at, "Seat"));
    Show(car, T::TargetMoveCar);
    std::vector<Vec3> taken;
    for (int i = 0; i < 3; ++i) {
        auto& rider = MakeRider<TerroristTarget>("rider" + std::to_string(i), T::Target1);
        // Parented first, so that the local position read afterwards is in the car's space and
        // compares directly with the seat offsets.
        rider.transform().SetParent(&car.transform());
        car.SeatRider(rider, car.transform());
        taken.push_back(rider.transform().LocalPosition());
    }
    EXPECT_NE(taken[0], taken[1]) << "the first two take both seats";
    // The third rider may get either seat, so the check accepts both and does not depend on the
    // order in which they are handed out.
    for (const Vec3& p : taken) EXPECT_TRUE(p == at[0] || p == at[1]);
}

TEST_F(Riders, AHostageBoatKeepsTheKindsToTheirOwnSeatsAndANoSeatRiderStaysWhereHeStood)
{
    auto& boat = Make<HostageBoatTarget>("boat");
    const std::vector<Vec3> men{Vec3(-1, 1, 0), Vec3(1, 1, 0)};
    const std::vector<Vec3> hostages{Vec3(0, 1, -2)};
    boat.Seats().SetSeats(Seats(boat.gameObject(), men, "Man"));
    boat.HostageSeats().SetSeats(Seats(boat.gameObject(), hostages, "Hostage"));
    Show(boat, T::TargetBoat2);
    // Vec3 has no ordering for a set, so x and z stand for the spot; y is 1 for both seats. Two
    // entries mean the men did not share a seat.
    std::set<std::pair<float, float>> manSpots;
    for (int i = 0; i < 2; ++i) {
        auto& man = MakeRider<TerroristTarget>("man" + std::to_string(i), T::Target1);
        man.transform().SetParent(&boat.transform());
        boat.SeatRider(man, boat.transform());
        EXPECT_NE(man.transform().LocalPosition(), hostages[0]);
        manSpots.insert({man.transform().LocalPosition().x, man.transform().LocalPosition().z});
    }
    EXPECT_EQ(manSpots.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        auto& hostage = MakeRider<HostageTarget>("hostage" + std::to_string(i), T::TargetHostage);
        hostage.transform().SetParent(&boat.transform());
        boat.SeatRider(hostage, boat.transform());
        EXPECT_EQ(hostage.transform().LocalPosition(), hostages[0]) << "the list refills with the one seat";
    }

    // A car without seats: the rider rides where he was shown, and the fault is told.
    auto& bare = Make<MovingCarTarget>("bare");
    // The car stands far from the rider, so a rider pulled to its origin would miss the world
    // position checked below.
    Show(bare, T::TargetMoveCar, Vec3(100, 0, 0));
    auto& rider = MakeRider<TerroristTarget>("lost", T::Target1);
    // Cleared just before seating, so the warning found afterwards cannot come from the setup.
    m_Log.Reset();
    rider.transform().SetParent(&bare.transform());
    bare.SeatRider(rider, bare.transform());
    EXPECT_LT(glm::distance(rider.transform().Position(), Vec3(7, 0, 7)), 1e-4f);
    EXPECT_TRUE(m_Log.Contains(fw::LogLevel::Warning, "no seat"));
}

}  // namespace
}  // namespace game::testing
