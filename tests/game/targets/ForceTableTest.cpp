// What each kind throws its loose pieces with, read from the bodies before the step that applies
// it: a blast of the kind's force from its force point, falling off to nothing at its radius and
// lifted by its upward modifier, and a spin, both as plain forces and each added once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/geometric.hpp>

#include "game/targets/CargoBody.h"
#include "game/targets/CargoTarget.h"
#include "game/targets/DroneTarget.h"
#include "game/targets/DrumTarget.h"
#include "game/targets/HelicopterTarget.h"
#include "game/targets/MovableSceneItem.h"
#include "game/targets/MovingCarTarget.h"
#include "game/targets/MultiHitTargetEntity.h"
#include "game/targets/SceneBoatDebris.h"
#include "game/targets/SceneContainerStack.h"
#include "game/targets/SceneTower.h"
#include "tests/game/targets/MachineTargetFixture.h"

namespace game::testing {
namespace {

using eng::Vec3;
using T = TargetType;

// A piece stands 2 m beside the force point: 2 m to its centre, 1.85 m to its box's near face.
constexpr Vec3 kPieceAt{2.0f, 0.0f, 0.0f};
constexpr float kToCentre = 2.0f;
constexpr float kToNearFace = 1.85f;

struct Push {
    float force, radius, upward;
    Vec3 torque;
};

// The blast a piece at kPieceAt takes from a force point at the origin: away from the point lowered
// by the upward modifier, less with the distance.
Vec3 BlastOnPiece(const Push& p, float distance)
{
    return glm::normalize(kPieceAt + Vec3(0.0f, p.upward, 0.0f)) * (p.force * (1.0f - distance / p.radius));
}

class ForceTable : public MachineTargets {
protected:
    // A machine of the row with one shootable part and one loose piece beside its root.
    template <class Kind>
    Kind& Machine(TargetType row, eng::GameObject*& piece)
    {
        eng::GameObject& root = Object("machine");
        eng::GameObject& part = Part("Body", root, Vec3(0.0f, 0.0f, -3.0f));
        piece = &Piece("Piece", root, kPieceAt);
        auto& target = root.AddComponent<Kind>();
        if constexpr (std::is_base_of_v<MultiHitTargetEntity, Kind>) {
            target.SetHitBodyObjects({&part});
            target.m_HitTimesExplode = 1;
        }
        target.Pieces().SetPieces({piece}, {piece}, nullptr);
        return Show(target, row);
    }
    static void Shoot(TargetableEntity& target)
    {
        eng::GameObject& part = target.transform().Find("Body")->gameObject();
        target.RegisterHitPart(HitPartOf(part));
        eng::RaycastHit hit;
        hit.ColliderRef = part.GetComponent<eng::Collider>();
        hit.Point = part.transform().Position();
        target.TakeBulletDamage(1.0e6f, hit);
    }
    // A body kept still until its set piece throws it.
    eng::GameObject& StillBody(const std::string& name, eng::GameObject& parent)
    {
        eng::GameObject& go = Piece(name, parent, kPieceAt);
        go.GetComponent<eng::RigidBody>()->SetKinematic(true);
        go.GetComponent<eng::RigidBody>()->SetUseGravity(false);
        return go;
    }
    // A tower of the wave being played, felled the given way, with one loose item beside the point.
    eng::GameObject& Tower(eng::GameObject& origin, TowerTriggerType type)
    {
        auto& tower = Object("Tower").AddComponent<SceneTower>();
        tower.m_ExcuteWaveNum = SceneSetPiece::CurrentWave();
        tower.m_TriggerType = type;
        tower.m_OriginForcePoint = &origin;
        eng::GameObject& item = StillBody("TowerItem", tower.gameObject());
        item.AddComponent<MovableSceneItem>();
        tower.m_MoveObjItem = {&item};
        tower.Prepare();
        tower.Trigger();
        return item;
    }
    static void ExpectPush(eng::GameObject& piece, const Vec3& force, const Vec3& torque)
    {
        const eng::RigidBody& body = *piece.GetComponent<eng::RigidBody>();
        EXPECT_FALSE(body.IsKinematic());
        const Vec3 got = body.PendingForce();
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], force[i], 1e-3f) << "force " << i;
        EXPECT_EQ(body.PendingTorque(), torque);
        EXPECT_EQ(body.PendingForce(eng::ForceMode::Impulse), Vec3(0.0f)) << "as a plain force";
        EXPECT_EQ(body.PendingTorque(eng::ForceMode::Impulse), Vec3(0.0f));
    }
};

TEST_F(ForceTable, EachMachineThrowsItsPiecesWithItsOwnBlastAndSpinWhetherShotOrBlownUp)
{
    struct Case {
        const char* name;
        std::function<TargetableEntity&(eng::GameObject*&)> make;
        Push push;
    };
    const Case cases[] = {
        {"multi-hit machine",
         [this](eng::GameObject*& p) -> TargetableEntity& { return Machine<MultiHitTargetEntity>(T::TargetCar, p); },
         {150.0f, 20.0f, 0.5f, {-150.0f, 0.0f, -275.0f}}},
        {"drum",
         [this](eng::GameObject*& p) -> TargetableEntity& { return Machine<DrumTarget>(T::TargetDrum, p); },
         {125.0f, 5.0f, 0.5f, {100.0f, 0.0f, 100.0f}}},
        {"car",
         [this](eng::GameObject*& p) -> TargetableEntity& { return Machine<MovingCarTarget>(T::TargetMoveCar, p); },
         {225.0f, 20.0f, 1.0f, {-50.0f, 10.0f, -50.0f}}},
        {"helicopter",
         [this](eng::GameObject*& p) -> TargetableEntity& { return Machine<HelicopterTarget>(T::TargetHelicopter, p); },
         {250.0f, 20.0f, 0.5f, {100.0f, 0.0f, 100.0f}}},
        {"drone",
         [this](eng::GameObject*& p) -> TargetableEntity& { return Machine<DroneTarget>(T::TargetUAV, p); },
         {150.0f, 5.0f, 0.5f, {100.0f, 0.0f, 100.0f}}},
    };
    for (const Case& c : cases) {
        for (const bool shot : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (shot ? ", shot" : ", blown up"));
            eng::GameObject* piece = nullptr;
            TargetableEntity& target = c.make(piece);
            if (shot) {
                Shoot(target);
            } else {
                target.TakeBlastDamage(1.0e6f);
            }
            ASSERT_TRUE(target.IsDead());
            // A machine's pieces take their colliders only after the throw: the blast measures to their
            // centres.
            ExpectPush(*piece, BlastOnPiece(c.push, kToCentre), c.push.torque);
            Deliver();
            Run(kStep);
            EXPECT_EQ(piece->GetComponent<eng::RigidBody>()->PendingForce(), Vec3(0.0f)) << "taken by the step";
        }
    }
}

TEST_F(ForceTable, EachSetPieceThrowsItsBodiesWithItsOwnBlastAndSpin)
{
    eng::GameObject& origin = Object("ForcePoint");
    struct Case {
        const char* name;
        std::function<eng::GameObject&(eng::GameObject&)> trigger;
        Push push;
    };
    const Case cases[] = {
        {"boat debris",
         [this](eng::GameObject& at) -> eng::GameObject& {
             auto& debris = Object("Debris").AddComponent<SceneBoatDebris>();
             debris.m_OriginForcePoint = &at;
             eng::GameObject& body = StillBody("DebrisBody", debris.gameObject());
             debris.m_RagArr = {&body};
             debris.Prepare();
             debris.Trigger();
             return body;
         },
         {250.0f, 100.0f, 10.0f, {50.0f, 50.0f, 50.0f}}},
        {"container stack",
         [this](eng::GameObject& at) -> eng::GameObject& {
             auto& stack = Object("Stack").AddComponent<SceneContainerStack>();
             stack.m_OriginForcePoint = &at;
             eng::GameObject& body = StillBody("StackBody", stack.gameObject());
             stack.m_RagArr = {&body};
             stack.Prepare();
             stack.Trigger();
             return body;
         },
         {200.0f, 20.0f, 1.0f, Vec3(0.0f)}},
        {"tower felled by a shot",
         [this](eng::GameObject& at) -> eng::GameObject& { return Tower(at, TowerTriggerType::Gun); },
         {1.0f, 50.0f, 20.0f, {10.0f, -10.0f, 10.0f}}},
        {"tower blown up",
         [this](eng::GameObject& at) -> eng::GameObject& { return Tower(at, TowerTriggerType::Explode); },
         {10.0f, 50.0f, 1.0f, {10.0f, -10.0f, 10.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject& body = c.trigger(origin);
        ExpectPush(body, BlastOnPiece(c.push, kToNearFace), c.push.torque);
        Run(kStep);
    }
}

TEST_F(ForceTable, FallingCargoIsPushedStraightDown)
{
    eng::GameObject& root = Object("cargo");
    eng::GameObject& self = Object("SelfBox", &root);
    self.AddComponent<eng::BoxCollider>();
    eng::GameObject& load = Object("Load", &root, Vec3(0, 5, 0));
    load.AddComponent<eng::BoxCollider>();
    load.AddComponent<eng::RigidBody>();
    load.AddComponent<CargoBody>().m_PerentTarget = &root;
    auto& cargo = root.AddComponent<CargoTarget>();
    cargo.m_SelfBox = &self;
    cargo.m_RigCargo = &load;
    cargo.m_BoxCargo = &load;
    cargo.m_TransCargo = &load;
    Show(cargo, T::TargetCargo);
    cargo.ApplyDamage(1000.0f);
    ExpectPush(load, Vec3(0.0f, -50.0f, 0.0f), Vec3(0.0f));
}

}  // namespace
}  // namespace game::testing
