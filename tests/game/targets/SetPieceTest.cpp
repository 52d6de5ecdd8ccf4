/*
 * Exercises scenery that reacts to shots, blasts and falling bodies, mostly through the manager
 * that prepares, triggers and restores it. The fixture loads a level and builds each piece by
 * hand, with the links a scene file would otherwise supply. A typical test moves to a wave, calls
 * PrepareAll, sets something off, lets physics run and calls RestoreAll. That order counts,
 * because prepare records poses, restore puts them back, and towers compare their own wave with
 * the level's. The last two tests instead build pieces from scene text and check how a target
 * marker sets its flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/frame/ui/TimerComponent.h"
#include "game/targets/TargetAdjunctComponent.h"
#include "game/targets/HelicopterFollowPoints.h"
#include "game/targets/MovableSceneItem.h"
#include "game/targets/OutlineHighlight.h"
#include "game/targets/SceneBoatDebris.h"
#include "game/targets/SceneCloudEffect.h"
#include "game/targets/SceneContainerStack.h"
#include "game/targets/SceneSetPieceManager.h"
#include "game/targets/SceneTargetPoint.h"
#include "game/targets/SceneTent.h"
#include "game/targets/SceneTower.h"
#include "game/targets/SceneTowerTrigger.h"
#include "game/targets/MachineComponents.h"
#include "game/targets/TargetableEntity.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/game/models/ModelsFixture.h"

namespace game::testing {
namespace {

using eng::Vec3;

// Used for both the physics step and the frame length, so each tick carries one physics step's
// worth of time.
constexpr float kStep = 0.02f;

class SetPieces : public ModelsFixture {
protected:
    void SetUp() override
    {
        Boot();
        m_Engine.SetFixedDeltaTime(kStep);
        Level().LoadLevel();
        ASSERT_NE(Level().CurrentLevel(), nullptr);
    }
    void TearDown() override
    {
        // The targets added by a test live in this fixture's engine, so the dictionary is emptied
        // while those objects still exist.
        Targets().DicEntityTarget().Clear();
        ModelsFixture::TearDown();
    }
    // Moves forward only: for a wave at or below the current one the loop does nothing, and waves
    // in between are passed one area at a time.
    void GoToWave(int wave)
    {
        while (Level().CurrentLevel()->AreaIndex() < wave) Level().CurrentLevel()->AdvanceArea();
    }
    // The time is summed in floats, so half a second gives about 25 ticks and rounding may add
    // one. Checks made after a run therefore compare loosely.
    void Run(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += kStep) m_Engine.Tick(kStep);
    }

    // A loose box under a parent, standing still in the air.
    eng::GameObject& Body(const std::string& name, eng::GameObject& parent, const Vec3& at)
    {
        eng::GameObject& go = m_Engine.CreateGameObject(name);
        go.transform().SetParent(&parent.transform());
        go.transform().SetLocalPosition(at);
        go.AddComponent<eng::BoxCollider>().SetSize(Vec3(0.5f));
        auto& body = go.AddComponent<eng::RigidBody>();
        // Kinematic and without gravity, the box hangs still until something throws it; Thrown
        // requires both flags to have flipped.
        body.SetKinematic(true);
        body.SetUseGravity(false);
        return go;
    }
    eng::GameObject& Item(const std::string& name, eng::GameObject& parent, const Vec3& at)
    {
        eng::GameObject& go = Body(name, parent, at);
        go.AddComponent<MovableSceneItem>();
        return go;
    }
    // Works for types with m_ExcuteWaveNum, m_OriginForcePoint and m_RagArr, which the stack and
    // the debris share. The force point lies 1 m below the root, so a blast from there comes from
    // underneath. The boxes are 0.5 wide and 1 m apart, so they start without touching.
    template <class Group>
    Group& MakeGroup(const std::string& name, WaveNumber wave)
    {
        eng::GameObject& root = m_Engine.CreateGameObject(name);
        auto& group = root.AddComponent<Group>();
        group.m_ExcuteWaveNum = wave;
        group.m_OriginForcePoint = &m_Engine.CreateGameObject(name + "Force");
        group.m_OriginForcePoint->transform().SetPosition(Vec3(0, -1, 0));
        for (int i = 0; i < 2; ++i) group.m_RagArr.push_back(&Body(name + std::to_string(i), root, Vec3(i, 0, 0)));
        m_Manager.AddSetPiece(group);
        return group;
    }
    // Tower and trigger point at each other, and both links are needed: a shot on the trigger
    // fells its tower, and the tests reach the trigger through the tower. The items hang 8 m up,
    // which gives them room to fall.
    SceneTower& MakeTower(WaveNumber wave, TowerTriggerType type)
    {
        eng::GameObject& root = m_Engine.CreateGameObject("Tower");
        root.transform().SetPosition(Vec3(0, 0, 30));
        auto& tower = root.AddComponent<SceneTower>();
        tower.m_ExcuteWaveNum = wave;
        tower.m_TriggerType = type;
        tower.hitCollider = &m_Engine.CreateGameObject("Hit");
        tower.IndicateTrans = &m_Engine.CreateGameObject("Indicator");
        eng::GameObject& triggerObject = m_Engine.CreateGameObject("Trigger");
        auto& trigger = triggerObject.AddComponent<SceneTowerTrigger>();
        trigger.m_PerentTower = &tower;
        trigger.OutlineCustom = &triggerObject.AddComponent<OutlineHighlight>();
        tower.TowerTrigger = &trigger;
        for (int i = 0; i < 3; ++i)
            tower.m_MoveObjItem.push_back(&Item("Item" + std::to_string(i), root, Vec3(i, 8, 0)));
        m_Manager.AddSetPiece(tower);
        return tower;
    }
    // The volume covers heights -1 to 1 around x = 20. The pole hangs at height 3, clear of it, so
    // the tent's own part does not lie in the volume that sets it off.
    SceneTent& MakeTent(WaveNumber wave)
    {
        eng::GameObject& root = m_Engine.CreateGameObject("Tent");
        root.transform().SetPosition(Vec3(20, 0, 0));
        auto& volume = root.AddComponent<eng::BoxCollider>();
        volume.SetSize(Vec3(4, 2, 4));
        volume.SetTrigger(true);
        auto& tent = root.AddComponent<SceneTent>();
        tent.m_ExcuteWaveNum = wave;
        tent.TriggerCollider = &volume;
        tent.m_MoveObjItem.push_back(&Item("Pole", root, Vec3(0, 3, 0)));
        m_Manager.AddSetPiece(tent);
        return tent;
    }
    // The component is dereferenced unchecked, so the object must carry a RigidBody, as everything
    // made by Body and Item does.
    static eng::RigidBody& BodyOf(eng::GameObject* go) { return *go->GetComponent<eng::RigidBody>(); }
    static bool Thrown(eng::GameObject* go) { return !BodyOf(go).IsKinematic() && BodyOf(go).UseGravity(); }

    eng::Engine m_Engine;
    SceneSetPieceManager& m_Manager = m_Engine.CreateGameObject("SetPieces").AddComponent<SceneSetPieceManager>();
};

TEST_F(SetPieces, AnExplosionThrowsEveryStackAndDebrisButFellsOnlyTheTowersAndTentsOfItsWave)
{
    auto& stackLater = MakeGroup<SceneContainerStack>("StackWave2", WaveNumber::Two);
    auto& debrisLater = MakeGroup<SceneBoatDebris>("DebrisWave3", WaveNumber::Three);
    SceneTower& towerNow = MakeTower(WaveNumber::One, TowerTriggerType::Explode);
    SceneTower& towerLater = MakeTower(WaveNumber::Two, TowerTriggerType::Explode);
    SceneTent& tentNow = MakeTent(WaveNumber::One);
    GoToWave(1);
    m_Manager.PrepareAll();
    // An explosion tower stands with its trigger off, so only a blast can fell it.
    EXPECT_FALSE(towerNow.TowerTrigger->gameObject().ActiveSelf());
    const Vec3 itemBefore = towerNow.m_MoveObjItem[0]->transform().Position();

    // The level is at wave 1. The tower and the tent compare their own wave with it, while the
    // groups of waves 2 and 3 are thrown regardless.
    m_Manager.TriggerAll();
    for (eng::GameObject* body : stackLater.m_RagArr) EXPECT_TRUE(Thrown(body));
    for (eng::GameObject* body : debrisLater.m_RagArr) EXPECT_TRUE(Thrown(body));
    EXPECT_TRUE(towerNow.IsFallen());
    EXPECT_FLOAT_EQ(towerNow.ExplosionForce(), SceneTower::EXPLODE_FORCE);
    EXPECT_FALSE(towerNow.hitCollider->ActiveSelf());
    for (eng::GameObject* item : towerNow.m_MoveObjItem) EXPECT_TRUE(Thrown(item));
    EXPECT_TRUE(tentNow.IsTriggered());
    EXPECT_FALSE(towerLater.IsFallen());
    for (eng::GameObject* item : towerLater.m_MoveObjItem) EXPECT_FALSE(Thrown(item));

    Run(0.5f);
    EXPECT_LT(towerNow.m_MoveObjItem[0]->transform().Position().y, itemBefore.y) << "the items fall";
    // The debris spins (its torque) where the stack only flies.
    EXPECT_GT(glm::length(BodyOf(debrisLater.m_RagArr[0]).AngularVelocity()), 0.1f);
}

TEST_F(SetPieces, AGunTowersTriggerCrushesEveryTargetButOnlyInItsWave)
{
    // Counts down from -1, so the two targets get ids -1 and -2 and do not share a dictionary key.
    int nextId = -1;
    auto show = [this, &nextId](TargetType kind) -> TargetableEntity& {
        auto& target = m_Engine.CreateGameObject("target").AddComponent<TargetableEntity>();
        // The targets stand at z = 500 and the tower at 30, so a crush limited to nearby targets
        // would miss them.
        target.Show(nextId--, *Targets().GetTargetInfo(kind), Vec3(0, 0, 500));
        Targets().DicEntityTarget().Add(target.EntityId(), target);
        return target;
    };
    TargetableEntity& far = show(TargetType::Target1);
    TargetableEntity& car = show(TargetType::TargetCar);
    SceneTower& tower = MakeTower(WaveNumber::Two, TowerTriggerType::Gun);
    SceneTowerTrigger& trigger = *tower.TowerTrigger;

    GoToWave(1);
    m_Manager.PrepareAll();
    trigger.OnShot();
    EXPECT_FALSE(tower.IsFallen()) << "outside its wave the shot does nothing";
    EXPECT_FALSE(far.IsDead());
    EXPECT_TRUE(trigger.gameObject().ActiveSelf());

    GoToWave(2);
    m_Manager.PrepareAll();
    // Switched on by hand, so that finding the outline off after the shot shows that the shot
    // cleared it.
    trigger.OutlineCustom->SetHighlight(true);
    auto& adjunct = m_Engine.CreateGameObject("adjunct").AddComponent<TargetAdjunctComponent>();
    GameManager::SetTargetAdjunct(&adjunct);
    tower.ShowIndicator();
    EXPECT_TRUE(adjunct.HasIndicator(tower.IndicateTrans->transform()));
    EXPECT_FALSE(adjunct.IsHumanIndicator(tower.IndicateTrans->transform()));
    trigger.OnShot();
    EXPECT_FALSE(adjunct.HasIndicator(tower.IndicateTrans->transform())) << "the arrow goes with the tower";
    EXPECT_TRUE(tower.IsFallen());
    EXPECT_FLOAT_EQ(tower.ExplosionForce(), SceneTower::GUN_FORCE);
    EXPECT_FLOAT_EQ(tower.UpwardsModifier(), SceneTower::GUN_UPWARD);
    EXPECT_FALSE(tower.IsIndicatorShown());
    // Range -1: far away or not, every target takes the crush.
    for (TargetableEntity* target : {&far, &car}) {
        // The crush takes 100 and stops at zero: a target with 80 health would end at 0, one with
        // 250 at 150. Either way exactly one kill kind is recorded.
        EXPECT_EQ(target->Health(), std::max(0.0f, target->GetTargetInfo()->Health() - 100.0f));
        EXPECT_EQ(target->KillKinds(), std::vector<KillKind>{KillKind::InterActiveKill});
    }
    EXPECT_FALSE(trigger.gameObject().ActiveSelf());
    EXPECT_FALSE(trigger.OutlineCustom->IsHighlighted());

    // Gone until a restore, which puts it back outlined.
    m_Manager.PrepareAll();
    m_Manager.RestoreAll();
    EXPECT_TRUE(trigger.gameObject().ActiveSelf());
    EXPECT_TRUE(trigger.OutlineCustom->IsHighlighted());
}

TEST_F(SetPieces, ARestartStandsATowerUpAtItsFirstPosesEvenWhenItFellInAnEarlierWave)
{
    SceneTower& tower = MakeTower(WaveNumber::One, TowerTriggerType::Gun);
    eng::GameObject* item = tower.m_MoveObjItem[1];
    // The reference pose, (1, 8, 0) under the root, is read before anything can move the item.
    const Vec3 standing = item->transform().LocalPosition();
    GoToWave(1);
    m_Manager.PrepareAll();
    tower.TowerTrigger->OnShot();
    Run(1.0f);
    // Makes sure the item really left its place; without that the restore check at the end would
    // pass by itself.
    ASSERT_GT(glm::distance(item->transform().LocalPosition(), standing), 0.5f);
    // The next area's prepare must not take the fallen pose for the standing one.
    GoToWave(2);
    m_Manager.PrepareAll();
    m_Manager.RestoreAll();
    EXPECT_LT(glm::distance(item->transform().LocalPosition(), standing), 1e-4f);
    // Restoring must also end the throw: a body left loose would start falling again with the next
    // physics step.
    EXPECT_TRUE(BodyOf(item).IsKinematic());
}

TEST_F(SetPieces, RestartsPutStacksAndDebrisBackByTheirOwnRulesAndShowTheCloud)
{
    auto& stack = MakeGroup<SceneContainerStack>("Stack", WaveNumber::One);
    auto& debris = MakeGroup<SceneBoatDebris>("Debris", WaveNumber::One);
    eng::GameObject& cloudObject = m_Engine.CreateGameObject("Cloud");
    auto& cloud = cloudObject.AddComponent<SceneCloudEffect>();
    m_Manager.AddSetPiece(cloud);
    const Vec3 stackFirst = stack.m_RagArr[0]->transform().LocalPosition();
    const Vec3 debrisFirst = debris.m_RagArr[0]->transform().LocalPosition();

    GoToWave(1);
    m_Manager.PrepareAll();
    EXPECT_FALSE(cloudObject.ActiveSelf());
    m_Manager.RestoreAll();
    EXPECT_TRUE(cloudObject.ActiveSelf());

    // Both moved by hand between two runs: the stack records its new place at the next prepare,
    // the debris keeps the poses of the first prepare of the run.
    const Vec3 moved(5, 5, 5);
    stack.m_RagArr[0]->transform().SetLocalPosition(moved);
    debris.m_RagArr[0]->transform().SetLocalPosition(moved);
    m_Manager.PrepareAll();
    m_Manager.TriggerAll();
    // The run takes the bodies away from (5, 5, 5), so finding the stack's body there afterwards
    // is the work of the restore.
    Run(0.3f);
    m_Manager.RestoreAll();
    EXPECT_LT(glm::distance(stack.m_RagArr[0]->transform().LocalPosition(), moved), 1e-4f);
    // The debris goes back to (0, 0, 0), its pose at the first prepare, although the second
    // prepare found it at (5, 5, 5).
    EXPECT_LT(glm::distance(debris.m_RagArr[0]->transform().LocalPosition(), debrisFirst), 1e-4f);
    EXPECT_NE(stackFirst, moved);
    for (eng::GameObject* body : debris.m_RagArr) EXPECT_TRUE(BodyOf(body).IsKinematic());
}

TEST_F(SetPieces, ATentGoesOffOnceForBodiesAndNotAtAllForOtherLayers)
{
    SceneTent& tent = MakeTent(WaveNumber::One);
    GoToWave(1);
    m_Manager.PrepareAll();
    // The layer is set before the collider and the body are added, so both belong to it from the
    // start. The body keeps its default settings and is left to fall.
    auto drop = [this](const std::string& name, int layer, const Vec3& at) {
        eng::GameObject& go = m_Engine.CreateGameObject(name);
        go.SetLayer(layer);
        go.transform().SetPosition(at);
        go.AddComponent<eng::SphereCollider>().SetRadius(0.3f);
        go.AddComponent<eng::RigidBody>();
    };
    drop("crate", eng::Layers::kScenery, Vec3(20, 3, 0));
    Run(0.6f);
    EXPECT_FALSE(tent.IsEntered()) << "a crate is no body";
    EXPECT_FALSE(tent.IsTriggered());

    // With a radius of 0.3 and a start at height 2, each bone has 0.7 m to fall before it touches
    // the top of the volume at 1. They are 1 m apart, so they come down side by side without
    // touching each other.
    drop("bone1", eng::Layers::kBonePhysics, Vec3(20, 2, 0.5f));
    drop("bone2", eng::Layers::kBonePhysics, Vec3(20, 2, -0.5f));
    Run(0.6f);
    EXPECT_TRUE(tent.IsEntered());
    EXPECT_TRUE(tent.IsTriggered());
    EXPECT_FALSE(tent.TriggerCollider->Enabled()) << "the volume goes after the first body";
    EXPECT_TRUE(Thrown(tent.m_MoveObjItem[0]));
}

TEST_F(SetPieces, TheSceneFileBuildsTheSetPiecesWithTheirLinks)
{
    eng::ComponentRegistry registry;
    RegisterMachineComponents(registry);
    // Links are written as full paths from the root object. The tower names its trigger before
    // that child has been described, so the link cannot be complete when the tower itself is read.
    // The manager comes last and lists the pieces by path.
    const std::string file = R"({"format": 1, "objects": [
      {"name": "Level", "children": [
        {"name": "Tower", "components": [{"type": "SceneTower", "m_ExcuteWaveNum": 2, "m_TriggerType": "Gun",
            "TowerTrigger": "Level/Tower/Trigger", "m_MoveObjItem": ["Level/Tower/Item"]}],
         "children": [
           {"name": "Trigger", "components": [{"type": "SceneTowerTrigger", "m_PerentTower": "Level/Tower"}]},
           {"name": "Item", "components": [{"type": "MovableSceneItem"}]}]},
        {"name": "1", "components": [{"type": "HelicopterFollowPoints", "m_ExcuteWaveNum": 1,
            "HelicopterPoint": "Level/Heli", "FollowTargetPoints": ["Level/Rider"]}]},
        {"name": "Heli", "components": [{"type": "SceneTargetPoint", "m_TargetType": 9}]},
        {"name": "Rider", "components": [{"type": "SceneTargetPoint", "m_TargetType": 1}]},
        {"name": "SetPieces", "components": [{"type": "SceneSetPieceManager",
            "sceneOrigins": ["Level/Tower", "Level/1"]}]}]}]})";
    std::vector<std::string> warnings;
    // Set before Build, so that problems met while building are collected. Each view is copied
    // into a string, because the text behind it may not outlive the call.
    registry.SetWarningSink([&warnings](std::string_view w) { warnings.emplace_back(w); });
    std::string error;
    const auto document = eng::SceneLoader::Parse(file, "test.json", error);
    ASSERT_TRUE(document) << error;
    const auto roots = eng::SceneLoader::Build(*document, m_Engine, registry, "test");
    // The streamed message is evaluated only when the check fails, and then the list is not empty,
    // so front() is valid.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    eng::GameObject* level = roots.empty() ? nullptr : roots.front();
    ASSERT_NE(level, nullptr);
    auto* tower = level->transform().Find("Tower")->gameObject().GetComponent<SceneTower>();
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->m_ExcuteWaveNum, WaveNumber::Two);
    ASSERT_NE(tower->TowerTrigger, nullptr) << "the trigger, built after the tower, links both";
    EXPECT_EQ(tower->TowerTrigger->m_PerentTower, tower);
    auto* manager = level->transform().Find("SetPieces")->gameObject().GetComponent<SceneSetPieceManager>();
    ASSERT_EQ(manager->SceneOrigins().size(), 2u);
    // The origins keep the order of the file, so index 1 is the object named 1. They are held by a
    // common base type, hence the cast.
    auto* group = dynamic_cast<HelicopterFollowPoints*>(manager->SceneOrigins()[1]);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetHelicopterPoint()->m_TargetType, TargetType::TargetHelicopter);
    EXPECT_EQ(group->GetFollowTargetPoint(0)->m_TargetType, TargetType::Target1);
    // The file lists a single rider, so index 1 is past the end and must give null.
    EXPECT_EQ(group->GetFollowTargetPoint(1), nullptr);
}

TEST(TargetPointMarkers, TheKindDecidesWhetherATargetCountsOnlyWhenItChanged)
{
    struct Case {
        TargetType kind;
        bool before;
        bool after;
    };
    // Rows whose two flags differ show that the kind sets the value. TargetMoveCar is run from
    // both starting values and keeps each, so that kind leaves the flag alone.
    const std::vector<Case> cases{
        {TargetType::Target2, false, true},      {TargetType::TargetTattooGuy, false, true},
        {TargetType::TargetDrum, true, false},   {TargetType::TargetHostage, true, false},
        {TargetType::TargetMoveCar, true, true}, {TargetType::TargetMoveCar, false, false},
        {TargetType::TargetCoinBox, true, true}, {TargetType::TargetUAV, true, false},
    };
    eng::Engine engine;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Each case needs a new point: Validate acts on a change of kind, so a reused point would
        // bring along the kind of the case before. On a new point the first call counts as a
        // change.
        auto& point = engine.CreateGameObject("point").AddComponent<SceneTargetPoint>();
        point.m_TargetType = c.kind;
        point.IsPassTarget = c.before;
        point.Validate();
        EXPECT_EQ(point.IsPassTarget, c.after);
        // Unchanged kind: the author's later choice stands.
        point.IsPassTarget = !c.after;
        point.Validate();
        EXPECT_EQ(point.IsPassTarget, !c.after);
    }
}

}  // namespace
}  // namespace game::testing
