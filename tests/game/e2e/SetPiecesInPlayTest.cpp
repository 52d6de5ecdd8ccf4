// The set pieces of the shipped levels, played headless through the harness: a tower felled by a
// shot at its trigger, a parked car's blast through the containers and the tent by it, the men
// riding the passenger helicopter, the carrier flying the player in.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameManager.h"
#include "game/level/PlayerEntity.h"
#include "game/models/DataPlayer.h"
#include "game/targets/CarrierHelicopter.h"
#include "game/targets/HelicopterTarget.h"
#include "game/targets/HostageTarget.h"
#include "game/targets/HumanTargetEntity.h"
#include "game/targets/MovableSceneItem.h"
#include "game/targets/MultiHitTargetEntity.h"
#include "game/targets/SceneContainerStack.h"
#include "game/targets/TargetHitPart.h"
#include "game/targets/SceneSetPieceManager.h"
#include "game/targets/LevelScenery.h"
#include "game/targets/SceneTent.h"
#include "game/targets/SceneTower.h"
#include "game/targets/SceneTowerTrigger.h"
#include "game/targets/TargetType.h"
#include "game/targets/VehicleMoveState.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityComponent.h"
#include "platform/rig/SmoothPath.h"
#include "tests/game/e2e/MachinesInPlaySupport.h"

namespace {

using game::TargetType;

// Gives -1 while there is no current level, so conditions polled during loading or after the end
// compare false with any area number instead of reading a null level.
int AreaIndex() { return test::Level().CurrentLevel() != nullptr ? test::Level().CurrentLevel()->AreaIndex() : -1; }

// True only while the target table holds this same pointer under the target's id. A target that
// was killed may already be gone from it, so the checks below accept either dead or not shown.
bool Shown(game::TargetableEntity* target)
{
    return target != nullptr && test::Targets().DicEntityTarget().Holds(target->EntityId(), target);
}

// The first match in LiveTargets order, or null. The car test uses it both to wait for the car and
// to fetch it.
game::TargetableEntity* LiveOfKind(TargetType kind)
{
    for (game::TargetableEntity* target : test::LiveTargets())
        if (target->GetTargetInfo()->GetTargetType() == kind) return target;
    return nullptr;
}

// Picks a set piece of the current level by its C++ type and its wave number, and gives null if no
// piece fits both. It needs a current level, so the tests call it only after PlayUntil or Continue
// has succeeded.
template <class T>
T* PieceOfWave(int wave)
{
    for (game::SceneSetPiece* piece : game::LevelScenery::SetPieces(*test::Level().CurrentLevel())->SceneOrigins())
        if (auto* p = dynamic_cast<T*>(piece); p != nullptr && static_cast<int>(p->m_ExcuteWaveNum) == wave) return p;
    return nullptr;
}

game::SceneTower* TowerOfWave(int wave) { return PieceOfWave<game::SceneTower>(wave); }

// Null objects and those without the component are dropped, so the result can be shorter than the
// input or empty. Callers assert that it is not empty before looping over it.
std::vector<game::MovableSceneItem*> Items(const std::vector<eng::GameObject*>& objects)
{
    std::vector<game::MovableSceneItem*> items;
    for (eng::GameObject* object : objects)
        if (auto* item = object != nullptr ? object->GetComponent<game::MovableSceneItem>() : nullptr)
            items.push_back(item);
    return items;
}

// Level 5 stands a tower behind the man and the drum of its first fought area.
TEST(SetPiecesInPlay, AShotAtATowersTriggerFellsItOnItsMenAndARestartStandsItUpAgain)
{
    test::MachinePlay play;
    // Asks for live targets as well as the area number, since the test needs men to be standing
    // there when the tower falls.
    const auto areaOne = [] { return AreaIndex() == 1 && !test::LiveTargets().empty(); };
    // With all targets spared, the player's own fire kills nobody, and the deaths below have to
    // come from the tower.
    const auto spareAll = [](game::TargetableEntity&) { return true; };
    ASSERT_TRUE(play.PlayUntil(5, areaOne, spareAll));
    play.Game().Step(30);
    game::SceneTower* tower = TowerOfWave(1);
    ASSERT_NE(tower, nullptr) << "the level's tower stands in wave 1";
    ASSERT_NE(tower->TowerTrigger, nullptr);
    const std::vector<game::MovableSceneItem*> items = Items(tower->m_MoveObjItem);
    ASSERT_FALSE(items.empty());
    // Establishes the state that the shot must change: the pieces are held still until the trigger
    // is hit.
    for (game::MovableSceneItem* item : items) ASSERT_TRUE(item->Body() != nullptr && item->Body()->IsKinematic());
    std::vector<game::TargetableEntity*> men;
    for (game::TargetableEntity* target : test::LiveTargets())
        if (dynamic_cast<game::HumanTargetEntity*>(target) != nullptr &&
            dynamic_cast<game::HostageTarget*>(target) == nullptr)
            men.push_back(target);
    ASSERT_FALSE(men.empty());
    eng::Collider* trigger = tower->TowerTrigger->gameObject().GetComponent<eng::Collider>();
    ASSERT_NE(trigger, nullptr) << "the trigger can be shot";

    play.Shoot(*trigger);
    play.Game().Step(20);
    EXPECT_TRUE(tower->IsFallen());
    EXPECT_FALSE(tower->TowerTrigger->gameObject().ActiveSelf()) << "the trigger is gone";
    // The same items as before the shot. Losing the kinematic flag is what hands them over to
    // physics.
    for (game::MovableSceneItem* item : items) EXPECT_FALSE(item->Body()->IsKinematic()) << "falling";
    for (game::TargetableEntity* man : men) EXPECT_TRUE(man->IsDead() || !Shown(man)) << "crushed";
    // The player still spares everyone, so the area can be cleared only by what the tower has
    // done. The step limit keeps a stuck level from running on.
    EXPECT_TRUE(play.Continue([] { return AreaIndex() == 2; }, spareAll, 3000)) << "the crush clears the area";

    // As the pause menu's restart does.
    test::Level().ReStartGame();
    play.Game().Step();
    ASSERT_TRUE(play.Continue(areaOne, spareAll));
    // The tower and its items are looked up again after the restart instead of reusing the earlier
    // pointers.
    tower = TowerOfWave(1);
    ASSERT_NE(tower, nullptr);
    EXPECT_FALSE(tower->IsFallen());
    EXPECT_TRUE(tower->TowerTrigger->gameObject().ActiveSelf());
    for (game::MovableSceneItem* item : Items(tower->m_MoveObjItem)) {
        EXPECT_TRUE(item->Body()->IsKinematic());
        // Compared in local space with the position the item itself saved, to within 1e-3.
        EXPECT_LT(glm::distance(item->transform().LocalPosition(), item->savedLocalPosition), 1e-3f)
            << item->gameObject().Name() << " stands where it stood";
    }
}

// Joins the bodies of the group's two lists into one. Walking pointers to the lists avoids copying
// them, and objects that are null or have no rigid body are left out.
std::vector<eng::RigidBody*> Bodies(const game::SceneBodyGroup& group)
{
    std::vector<eng::RigidBody*> bodies;
    for (const auto* list : {&group.m_RagArr, &group.m_BoxContainArr})
        for (eng::GameObject* object : *list)
            if (auto* body = object != nullptr ? object->GetComponent<eng::RigidBody>() : nullptr)
                bodies.push_back(body);
    return bodies;
}

// Level 10 parks a car by a container stack and a tent in its second fought area.
TEST(SetPiecesInPlay, AParkedCarsBlastThrowsTheContainersAndFellsTheTentOfItsWaveAndARestartStandsThemUp)
{
    test::MachinePlay play;
    // The area is part of the condition because the stack and tent looked up below belong to wave
    // 2, and the car has to be the one standing by them.
    const auto carShown = [] { return AreaIndex() == 2 && LiveOfKind(TargetType::TargetCar) != nullptr; };
    // Only the car is spared: the player may shoot the others on the way, but the blast must not
    // go off before the pieces have been checked at rest.
    const auto spareCar = [](game::TargetableEntity& t) {
        return t.GetTargetInfo()->GetTargetType() == TargetType::TargetCar;
    };
    ASSERT_TRUE(play.PlayUntil(10, carShown, spareCar));
    auto* stack = PieceOfWave<game::SceneContainerStack>(2);
    auto* tent = PieceOfWave<game::SceneTent>(2);
    ASSERT_TRUE(stack != nullptr && tent != nullptr) << "the level's stack and tent are in wave 2";
    // These pointers, and those to the stack, tent and cloth, are used again after the restart.
    // The test therefore expects the restart to reset the same objects in place.
    const std::vector<eng::RigidBody*> boxes = Bodies(*stack);
    const std::vector<game::MovableSceneItem*> cloth = Items(tent->m_MoveObjItem);
    ASSERT_FALSE(boxes.empty());
    ASSERT_FALSE(cloth.empty());
    for (eng::RigidBody* box : boxes) ASSERT_TRUE(box->IsKinematic());
    for (game::MovableSceneItem* item : cloth) ASSERT_TRUE(item->Body() != nullptr && item->Body()->IsKinematic());

    auto* car = dynamic_cast<game::MultiHitTargetEntity*>(LiveOfKind(TargetType::TargetCar));
    ASSERT_NE(car, nullptr);
    // The car is brought down by ordinary shots and nothing here touches the stack or the tent, so
    // what moves them is what follows from the car's end.
    ASSERT_TRUE(play.ShootDown(*car)) << "the player's bullets wreck it";
    play.Game().Step(20);
    for (eng::RigidBody* box : boxes) EXPECT_FALSE(box->IsKinematic()) << "thrown";
    EXPECT_TRUE(tent->IsTriggered());
    for (game::MovableSceneItem* item : cloth) EXPECT_FALSE(item->Body()->IsKinematic()) << "down";

    test::Level().ReStartGame();
    play.Game().Step();
    ASSERT_TRUE(play.Continue(carShown, spareCar));
    EXPECT_FALSE(tent->IsTriggered());
    for (eng::RigidBody* box : boxes) {
        EXPECT_TRUE(box->IsKinematic());
        // Rest positions are kept by the instance id of the box's object. A box without a record
        // stops the test before the missing entry is read.
        const auto rest = stack->PositionRecords().find(box->gameObject().InstanceId());
        ASSERT_NE(rest, stack->PositionRecords().end());
        EXPECT_LT(glm::distance(box->transform().LocalPosition(), rest->second), 1e-3f) << "stacked again";
    }
    for (game::MovableSceneItem* item : cloth) {
        EXPECT_TRUE(item->Body()->IsKinematic());
        EXPECT_LT(glm::distance(item->transform().LocalPosition(), item->savedLocalPosition), 1e-3f) << "up again";
    }
}

// Level 51's third fought area flies two men in the passenger helicopter.
TEST(SetPiecesInPlay, TheMenRidingAHelicopterRideWithItAndDieWithIt)
{
    test::MachinePlay play;
    fw::EntityComponent& entities = *game::GameManager::Entity();
    game::TargetableEntity* helicopter = nullptr;
    // Riders are the helicopter's child entities whose logic is a target. Other children are
    // skipped, and with no helicopter found the list is empty.
    const auto riders = [&] {
        std::vector<game::TargetableEntity*> on;
        if (helicopter == nullptr) return on;
        for (fw::Entity* child : entities.GetChildEntities(helicopter->EntityId()))
            if (auto* man = child->LogicAs<game::TargetableEntity>()) on.push_back(man);
        return on;
    };
    // Clears and finds the helicopter again at each poll, so a pointer from an earlier poll is not
    // kept. Both men must be attached before the test goes on.
    const auto aboard = [&] {
        helicopter = nullptr;
        for (game::TargetableEntity* target : test::LiveTargets())
            if (target->GetTargetInfo()->GetTargetType() == TargetType::TargetHelicopterOneHitTake) helicopter = target;
        return AreaIndex() == 3 && riders().size() == 2;
    };
    // Everyone is spared once the third area is reached, so helicopter and riders are unhurt when
    // the flight is measured.
    ASSERT_TRUE(play.PlayUntil(51, aboard, [](game::TargetableEntity&) { return AreaIndex() == 3; }));
    const std::vector<game::TargetableEntity*> men = riders();
    std::vector<eng::Vec3> offsets;
    // Offsets are taken in world space, so turning counts as well as drifting: for a seat one unit
    // from the centre, a quarter turn would shift the offset by about 1.41, well over the 0.5
    // allowed.
    for (game::TargetableEntity* man : men) offsets.push_back(man->Position() - helicopter->Position());
    const eng::Vec3 start = helicopter->Position();
    play.Game().Step(60);
    // Stops the test if the helicopter has not moved, since men keeping their places on a still
    // machine would show nothing.
    ASSERT_GT(glm::distance(helicopter->Position(), start), 2.0f) << "on its way";
    for (std::size_t i = 0; i < men.size(); ++i) {
        EXPECT_FALSE(men[i]->IsDead());
        EXPECT_LT(glm::distance(men[i]->Position() - helicopter->Position(), offsets[i]), 0.5f) << "in his seat";
    }

    ASSERT_TRUE(play.ShootDown(*helicopter)) << "the player's bullets bring it down";
    play.Game().Step(20);
    for (game::TargetableEntity* man : men) EXPECT_TRUE(man->IsDead() || !Shown(man)) << "died with it";
    // Nobody is spared any more, so the player is free to shoot whatever the area still holds.
    EXPECT_TRUE(play.Continue([] { return AreaIndex() == 4; }, {}, 3000)) << "the area is cleared";
}

// Level 60 is fought from the carrier: it flies the player in at the start and hovers there.
TEST(SetPiecesInPlay, TheCarrierFliesThePlayerInAndEveryAreaIsFoughtFromItUntilTheWin)
{
    test::MachinePlay play;
    ASSERT_TRUE(play.Enter(60));
    fw::EntityComponent& entities = *game::GameManager::Entity();
    game::PlayerEntity* player = nullptr;
    ASSERT_TRUE(play.StepUntil(
        [&] {
            // The order matters: the player must exist before his carrier id is read, and the id
            // must be set and its entity loaded before GetEntity is called below.
            player = game::GetDataManager<game::DataPlayer>()->EntityPlayer();
            return player != nullptr && player->CarrierId() != 0 && entities.HasEntity(player->CarrierId());
        },
        300))
        << "the player is shown with the carrier";
    fw::Entity* entity = entities.GetEntity(player->CarrierId());
    auto* carrier = entity->LogicAs<game::CarrierHelicopter>();
    ASSERT_NE(carrier, nullptr);
    // Being shown and being attached are waited for separately, with up to 60 more steps for the
    // player to become the carrier's child.
    ASSERT_TRUE(play.StepUntil([&] { return entities.GetParentEntity(player->GetEntityId()) == entity; }, 60))
        << "he rides it";
    const eng::Vec3 start = carrier->transform().Position();
    // A local position, relative to the carrier he rides. It stays the same however far the
    // carrier flies, which allows a much tighter tolerance than the world offsets used for the
    // helicopter's riders.
    const eng::Vec3 seat = player->transform().LocalPosition();
    play.Game().Step(60);
    EXPECT_EQ(carrier->CurrentMoveState(), game::VehicleMoveState::Move);
    EXPECT_GT(glm::distance(carrier->transform().Position(), start), 2.0f) << "on its way";
    EXPECT_LT(glm::distance(player->transform().LocalPosition(), seat), 1e-3f) << "in his seat";

    // The first area opens once the flight has arrived.
    ASSERT_TRUE(play.Continue([] { return AreaIndex() == 1; }, {}, 3000));
    EXPECT_EQ(carrier->CurrentMoveState(), game::VehicleMoveState::Stop);
    // Recorded once the carrier has stopped, and used as the reference for the later areas too.
    const eng::Vec3 hover = carrier->transform().Position();
    rig::SmoothPath* path = carrier->CarrierPath();
    ASSERT_NE(path, nullptr);
    // MaxPosition is the last position on the path, so evaluating there gives the end point that
    // the carrier should be hovering at.
    EXPECT_LT(glm::distance(hover, path->EvaluatePosition(path->MaxPosition())), 0.05f) << "at its path's end";
    // Each later area arrives at once: the player never leaves the carrier, which stays where it hovers.
    for (int area = 2; area <= 4; ++area) {
        ASSERT_TRUE(play.Continue([&] { return AreaIndex() == area; }, {}, 3000)) << "area " << area;
        // Checked in every later area: he must still be the child of the same carrier entity, not
        // merely be near it.
        EXPECT_EQ(entities.GetParentEntity(player->GetEntityId()), entity);
        EXPECT_LT(glm::distance(carrier->transform().Position(), hover), 0.05f);
    }
    // The condition is never true, so this plays on until the level ends or the steps run out. The
    // return value says nothing useful here, and the outcome is read from Result instead.
    play.Continue([] { return false; }, {}, 3000);
    // Fails here if the level did not end within the limit, before the empty result could be read.
    ASSERT_TRUE(play.Result().has_value());
    EXPECT_EQ(*play.Result(), game::LevelResult::Success);
}

}  // namespace
