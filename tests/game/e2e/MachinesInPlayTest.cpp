// Machine targets of the shipped levels, played headless through the harness: shot through the
// HUD's fire, dying as their kind does, moving on their paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/CoinChangedEventArgs.h"
#include "game/events/CoinTargetHitEventArgs.h"
#include "game/targets/BombTarget.h"
#include "game/targets/CargoTarget.h"
#include "game/targets/HumanTargetEntity.h"
#include "game/targets/CoinBoxTarget.h"
#include "game/targets/DroneTarget.h"
#include "game/targets/DrumTarget.h"
#include "game/targets/HelicopterTarget.h"
#include "game/targets/HostageBoatTarget.h"
#include "game/targets/MovingCarTarget.h"
#include "game/targets/MultiHitDrumTarget.h"
#include "game/targets/OutlineHighlight.h"
#include "game/targets/TargetHitPart.h"
#include "game/targets/TargetType.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityComponent.h"
#include "platform/framework/procedure/FsmComponent.h"
#include "tests/game/e2e/MachinesInPlaySupport.h"

namespace {

using game::TargetType;

// A target that carries no info matches no kind: the null check runs first, so the kind is read
// only from info that is there.
bool IsKind(game::TargetableEntity& target, TargetType kind)
{
    return target.GetTargetInfo() != nullptr && target.GetTargetInfo()->GetTargetType() == kind;
}

// Serves twice in a test: polled as the PlayUntil condition, then called again for the pointer.
// With several of a kind live it gives the first in LiveTargets order, and null when there is
// none.
game::TargetableEntity* LiveOfKind(TargetType kind)
{
    for (game::TargetableEntity* target : test::LiveTargets())
        if (IsKind(*target, kind)) return target;
    return nullptr;
}

// A multiset keeps a count per asset name. If the menu shows one copy of an asset and a level
// leaves a second behind, the two snapshots differ, which a plain set would hide.
std::multiset<std::string> LoadedEntities()
{
    std::multiset<std::string> names;
    for (fw::Entity* entity : game::GameManager::Entity()->GetAllLoadedEntities())
        names.insert(entity->EntityAssetName());
    return names;
}

// The id alone is not enough: the table must hold this very pointer under it. The id is read from
// the target itself, so the object must still exist after it is hidden.
bool Shown(game::TargetableEntity* target)
{
    return target != nullptr && test::Targets().DicEntityTarget().Holds(target->EntityId(), target);
}

// Level 23 shows a drum by a bomb and two men in its first fought area.
TEST(MachinesInPlay, AShotDrumBlowsUpAndItsBlastTakesTheBombAndTheMenInItsRange)
{
    test::MachinePlay play;
    ASSERT_TRUE(play.PlayUntil(23, [] { return LiveOfKind(TargetType::TargetDrum) != nullptr; }));
    auto* drum = test::FindTarget<game::DrumTarget>();
    // PlayUntil waited for the drum only, so the bomb needs its own null check before its position
    // and range are read.
    auto* bomb = test::FindTarget<game::BombTarget>();
    ASSERT_NE(drum, nullptr);
    ASSERT_NE(bomb, nullptr);
    const float range = drum->GetTargetInfo()->ExplosionRange();
    ASSERT_LT(glm::distance(drum->Position(), bomb->Position()), range) << "the level puts the bomb in reach";
    // The targets are sorted before the shot, while positions and the live list are still
    // untouched by the blasts.
    std::vector<game::TargetableEntity*> near, far;
    for (game::TargetableEntity* target : test::LiveTargets()) {
        if (target == drum || target == bomb) continue;
        const float fromDrum = glm::distance(drum->Position(), target->Position());
        const float fromBomb = glm::distance(bomb->Position(), target->Position());
        // Men walking near an edge are left out: either answer would be right.
        if (fromDrum < range - 1.0f) near.push_back(target);
        // A man out of the drum's range but within the bomb's goes in neither list, because the
        // bomb's own blast may take him. To count as far he must be more than one unit clear of
        // both ranges.
        if (fromDrum > range + 1.0f && fromBomb > bomb->GetTargetInfo()->ExplosionRange() + 1.0f) far.push_back(target);
    }
    // Without this the loop over near would pass on an empty list. The far list has no such guard
    // and may be empty.
    ASSERT_FALSE(near.empty());
    eng::Collider* collider = test::ShootableCollider(*drum);
    ASSERT_NE(collider, nullptr) << "the shot can hit the drum";

    play.Shoot(*collider);
    play.Game().Step(30);
    EXPECT_TRUE(drum->IsDead());
    EXPECT_TRUE(drum->m_BrokenObject.Get() != nullptr && drum->m_BrokenObject.Get()->ActiveSelf());
    // Either sign of death will do here and for the men: a target killed early in the 30 steps may
    // already have left the target table.
    EXPECT_TRUE(bomb->IsDead() || !Shown(bomb)) << "the bomb goes off in the drum's blast";
    for (game::TargetableEntity* target : near) EXPECT_TRUE(target->IsDead() || !Shown(target));
    for (game::TargetableEntity* target : far) EXPECT_FALSE(target->IsDead()) << "out of both blasts";
}

// A coin box of level 8 pays once, whatever else reaches it after the shot.
TEST(MachinesInPlay, AShotCoinBoxPaysItsRewardOnce)
{
    test::MachinePlay play;
    ASSERT_TRUE(play.PlayUntil(8, [] { return LiveOfKind(TargetType::TargetCoinBox) != nullptr; }));
    auto* box = test::FindTarget<game::CoinBoxTarget>();
    ASSERT_NE(box, nullptr);
    const double headKill = test::Level().GetOneTargetHeadKillReward(test::Level().GetCurLevelIdAtMost());
    // With a reward of zero, one and two rewards would be the same amount and the last check on
    // the payment would prove nothing.
    ASSERT_GT(headKill, 0.0);
    // One entry per coin flight, so a second payment shows as a second entry even if the amounts
    // are equal.
    std::vector<double> flown;
    int changed = 0;
    game::GameManager::Event()->Subscribe<game::CoinTargetHitEventArgs>(
        [&](const void*, const game::CoinTargetHitEventArgs& e) { flown.push_back(e.Amount()); });
    game::GameManager::Event()->Subscribe<game::CoinChangedEventArgs>(
        [&](const void*, const game::CoinChangedEventArgs&) { ++changed; });
    // Taken before the shot, so that the difference afterwards is what the box paid. The balance
    // is held here as a float, hence the tolerance of 1e-3 in the comparisons.
    const float before = game::GetPlayerData()->GetCoin();
    eng::Collider* collider = test::ShootableCollider(*box);
    ASSERT_NE(collider, nullptr) << "the shot can hit the box";

    play.Shoot(*collider);
    play.Game().Step(5);
    EXPECT_TRUE(box->IsDead());
    // The box is already dead. This later blast gives it a chance to pay again, and the five steps
    // that follow let such a payment reach the subscribers.
    box->TakeBlastDamage(1000.0f);
    play.Game().Step(5);
    // Has to stop the test on failure, since flown.front() is read below.
    ASSERT_EQ(flown.size(), 1u) << "the HUD flies the coins once";
    const double paid = game::GetPlayerData()->GetCoin() - before;
    EXPECT_NEAR(paid, flown.front(), 1e-3);
    // One or two head-kill rewards, as the box's multiplier drew.
    EXPECT_TRUE(std::abs(paid - headKill) < 1e-3 || std::abs(paid - 2.0 * headKill) < 1e-3) << paid;
    // Only a lower bound: the total is already pinned above, and the balance may be announced in
    // more than one event.
    EXPECT_GE(changed, 1);
}

// An empty list or an expired object gives false whichever state is asked for, so a drum with no
// parts listed cannot pass. This also means that asking for false is not the opposite of asking
// for true: with one object on and one off, both answers are false.
bool AllActive(const std::vector<eng::WeakRef<eng::GameObject>>& objects, bool active)
{
    for (const auto& object : objects)
        if (object.Get() == nullptr || object.Get()->ActiveSelf() != active) return false;
    return !objects.empty();
}

// Level 51 shows a two-hit drum in its first fought area.
TEST(MachinesInPlay, ATwoHitDrumSparksOnItsFirstPartHeedsItNoMoreAndBlowsUpOnItsSecond)
{
    test::MachinePlay play;
    // Passed as the targets to spare, so the player fights his way to the drum without hitting it
    // and both of its parts are still fresh.
    const auto isDrum = [](game::TargetableEntity& t) { return IsKind(t, TargetType::TargetDrum2Kill); };
    ASSERT_TRUE(play.PlayUntil(
        51, [] { return LiveOfKind(TargetType::TargetDrum2Kill) != nullptr; }, isDrum));
    auto* drum = dynamic_cast<game::MultiHitDrumTarget*>(LiveOfKind(TargetType::TargetDrum2Kill));
    ASSERT_NE(drum, nullptr);
    const std::vector<game::TargetHitPart*> parts = drum->HitBodyScript();
    ASSERT_EQ(parts.size(), 2u);
    ASSERT_TRUE(parts[0]->collider() != nullptr && parts[1]->collider() != nullptr);
    EXPECT_TRUE(AllActive(drum->m_OriginObjectArr, true));
    EXPECT_TRUE(AllActive(drum->m_BrokenObjectArr, false));
    // Compared exactly afterwards: a first part must leave the value untouched, not merely close.
    const float health = drum->Health();

    play.Shoot(*parts[0]->collider());
    play.Game().Step(5);
    EXPECT_FALSE(drum->IsDead());
    EXPECT_EQ(drum->Health(), health) << "a first part deals nothing";
    ASSERT_TRUE(drum->HitEffectEntityId().has_value()) << "it sparks";
    // Remembered so that the next shot can be told apart from one that starts a new effect. The
    // assertion above makes reading the optional valid.
    const int spark = *drum->HitEffectEntityId();
    EXPECT_FALSE(parts[0]->collider()->Enabled()) << "the part is spent";

    // Aims at the collider that was just found disabled, so neither the count of parts hit nor the
    // spark may change.
    play.Shoot(*parts[0]->collider());
    play.Game().Step(5);
    EXPECT_FALSE(drum->IsDead()) << "the same part again does not count";
    EXPECT_EQ(drum->HitParts().size(), 1u);
    // Comparing the optional with the id fails both when the spark is gone and when another has
    // taken its place.
    EXPECT_EQ(drum->HitEffectEntityId(), spark) << "no second spark";

    play.Shoot(*parts[1]->collider());
    play.Game().Step(5);
    EXPECT_TRUE(drum->IsDead());
    EXPECT_FALSE(drum->HitEffectEntityId().has_value()) << "the spark goes with it";
    EXPECT_EQ(play.Game().Log().Count(fw::LogLevel::Error, "not tracked"), 0u)
        << "a burnt-out spark is not hidden twice";
    // The two lists swap states from the start of the test: the whole drum is switched off and the
    // broken one on.
    EXPECT_TRUE(AllActive(drum->m_OriginObjectArr, false));
    EXPECT_TRUE(AllActive(drum->m_BrokenObjectArr, true)) << "broken";
}

// Level 22 hangs a cargo over a man of its second fought area.
TEST(MachinesInPlay, AShotCargoFallsOnTheManBelowAndKillsHim)
{
    test::MachinePlay play;
    game::CargoTarget* cargo = nullptr;
    game::HumanTargetEntity* below = nullptr;
    // Looks everything up afresh at each poll, so when it returns true cargo and below point at
    // what is there at that moment. A cargo already dead does not count.
    const auto hanging = [&] {
        cargo = test::FindTarget<game::CargoTarget>();
        below = nullptr;
        if (cargo == nullptr || cargo->IsDead()) return false;
        for (game::TargetableEntity* target : test::LiveTargets()) {
            // Points from the cargo to the target. The man must be more than 3 units lower and
            // less than 1 unit away on the ground plane: an offset of (0.6, -5, 0.6) is 0.85 away
            // and passes, (0.8, -5, 0.8) is 1.13 away and does not.
            const eng::Vec3 d = target->Position() - cargo->Position();
            if (auto* man = dynamic_cast<game::HumanTargetEntity*>(target);
                man != nullptr && d.y < -3.0f && glm::length(glm::vec2(d.x, d.z)) < 1.0f)
                below = man;
        }
        return below != nullptr;
    };
    // Spares whoever is there once the second area is reached, cargo and man alike, while the area
    // before it is still fought normally.
    const auto spareArea = [](game::TargetableEntity&) { return test::Level().CurrentLevel()->AreaIndex() == 2; };
    ASSERT_TRUE(play.PlayUntil(22, hanging, spareArea));
    ASSERT_GT(below->Health(), 100.0f) << "a man no stray blast would kill";
    eng::Collider* collider = test::ShootableCollider(*cargo);
    ASSERT_NE(collider, nullptr) << "the shot can hit the cargo";

    play.Shoot(*collider);
    // Stops at the first step that finds him dead, with 240 steps allowed for the fall.
    EXPECT_TRUE(play.StepUntil([&] { return below->IsDead(); }, 240)) << "crushed";
    const std::vector<game::KillKind>& kinds = below->KillKinds();
    // His death alone would not show what killed him. The recorded kinds must include this one,
    // though others may stand beside it.
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), game::KillKind::InterActiveKill), kinds.end());
    EXPECT_TRUE(cargo->HasCrushed(*below));
}

// One row of the parameter table below. The text in what becomes the test's name, so it must be
// unique among the rows and hold only letters, digits and underscores.
struct Mover {
    int level;
    TargetType kind;
    const char* what;
};

class MovingMachine : public ::testing::TestWithParam<Mover> {};

// Each moving kind in the first level that shows it: it travels its path while the player looks
// on, and the player's bullets bring it down.
TEST_P(MovingMachine, TravelsItsPathAndIsShotDown)
{
    const Mover m = GetParam();
    test::MachinePlay play;
    ASSERT_TRUE(play.PlayUntil(
        m.level, [&] { return LiveOfKind(m.kind) != nullptr; },
        [&](game::TargetableEntity& target) { return IsKind(target, m.kind); }));
    game::TargetableEntity* machine = LiveOfKind(m.kind);
    // A copy, because the distance is measured from where the machine was. It is the straight line
    // between the two points, not the length of path travelled.
    const eng::Vec3 start = machine->Position();
    play.Game().Step(60);
    EXPECT_GT(glm::distance(machine->Position(), start), 2.0f) << "on its way";
    // An empty list would let the loop below pass without looking at an outline.
    EXPECT_FALSE(machine->Outlines().empty());
    for (game::OutlineHighlight* outline : machine->Outlines())
        EXPECT_TRUE(outline->IsHighlighted()) << "ringed while the scope is open";

    int shots = 0;
    // Ends on death, after 12 shots or with the last bullet, so a machine that will not die fails
    // the check after the loop instead of hanging the test.
    while (!machine->IsDead() && shots < 12 && test::Level().CurLevelBulletCount() > 0) {
        // Looked up again for every shot, since a hit can switch a collider off, as the two-hit
        // drum's parts show.
        eng::Collider* collider = test::ShootableCollider(*machine);
        ASSERT_NE(collider, nullptr) << "the shot can still hit it after " << shots << " shots";
        play.Shoot(*collider);
        play.Game().Step(10);
        ++shots;
    }
    EXPECT_TRUE(machine->IsDead()) << shots << " shots";
    // Death and removal are separate moments: the wreck may stay in the target table for a while,
    // here up to 900 steps.
    EXPECT_TRUE(play.StepUntil([&] { return !Shown(machine); }, 900)) << "the wreck is taken away";
}

INSTANTIATE_TEST_SUITE_P(Shipped, MovingMachine,
                         ::testing::Values(Mover{23, TargetType::TargetMoveCar, "car"},
                                           Mover{33, TargetType::TargetHelicopter, "helicopter"},
                                           Mover{52, TargetType::TargetUAV, "drone"},
                                           Mover{12, TargetType::TargetBoat2, "boat"}),
                         [](const ::testing::TestParamInfo<Mover>& info) { return std::string(info.param.what); });

// The machines still on screen when the player leaves: a car breaking apart, a shot drone, men and
// a hostage. Level 23's car drives in its last area.
TEST(MachinesInPlay, AWreckedCarIsWholeAgainAfterARestartAndLeavingTheLevelLeavesNoMachineBehind)
{
    test::MachinePlay play;
    auto* machines = game::GameManager::Fsm();
    ASSERT_NE(machines, nullptr);
    // Both baselines are read before PlayUntil enters a level, and are compared again once the
    // player is back in the menu.
    const std::size_t menuMachines = machines->Count();
    const std::multiset<std::string> menuEntities = LoadedEntities();
    const auto carShown = [] { return test::FindTarget<game::MovingCarTarget>() != nullptr; };
    const auto spareCar = [](game::TargetableEntity& t) { return IsKind(t, TargetType::TargetMoveCar); };
    ASSERT_TRUE(play.PlayUntil(23, carShown, spareCar));
    auto* car = test::FindTarget<game::MovingCarTarget>();
    // Damage is dealt directly, so this part does not depend on aim or bullets.
    car->TakeBlastDamage(1.0e6f);
    play.Game().Step(30);
    ASSERT_TRUE(car->IsDead());
    ASSERT_FALSE(car->Pieces().Bodies().empty());
    // A kinematic body is held where the code puts it. Once the flag is off, physics moves the
    // piece.
    EXPECT_FALSE(car->Pieces().Bodies().front()->IsKinematic()) << "broken apart";

    // As the pause menu's restart does.
    test::Level().ReStartGame();
    play.Game().Step();
    ASSERT_TRUE(play.Continue(carShown, spareCar));
    // Fetched again, because the restarted level need not show the car through the same object.
    car = test::FindTarget<game::MovingCarTarget>();
    EXPECT_FALSE(car->IsDead());
    for (eng::RigidBody* piece : car->Pieces().Bodies()) {
        EXPECT_TRUE(piece->IsKinematic());
        const auto rest = car->Pieces().RestPositions().find(piece->gameObject().InstanceId());
        ASSERT_NE(rest, car->Pieces().RestPositions().end());
        // Local positions are compared, so where the car stands on its path does not matter, only
        // that the piece sits where it belongs on the car.
        EXPECT_LT(glm::distance(piece->transform().LocalPosition(), rest->second), 1e-3f) << "at its recorded pose";
    }
    for (game::TargetHitPart* part : car->HitBodyScript()) {
        EXPECT_TRUE(part->gameObject().ActiveSelf());
        EXPECT_TRUE(part->collider() != nullptr && part->collider()->Enabled());
    }

    // Leave with the machine mid-way: shot, burning, a chained blast's steps still to come.
    play.Shoot(*test::ShootableCollider(*car));
    // No step is run between the shot, this blast and the exit, so whatever they have set going is
    // still pending when the level is left.
    test::Targets().InterlinkBomb(*car, 1000.0f, 1.0f);
    test::ChangeLevelState(play.Game(), game::LevelState::Exit);
    ASSERT_TRUE(test::InProcedure<game::ProcedureMenu>(play.Game()));
    // Gives delayed work time to run out, or to show itself, before the counts are compared with
    // the menu's.
    play.Game().Step(120);
    EXPECT_TRUE(test::Targets().DicEntityTarget().empty());
    EXPECT_EQ(machines->Count(), menuMachines) << "every target's and machine's state machine is gone";
    EXPECT_EQ(LoadedEntities(), menuEntities) << "no machine, rider, effect or carrier is left shown";
}

}  // namespace
