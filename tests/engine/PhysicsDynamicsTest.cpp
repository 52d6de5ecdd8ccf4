/*
 * Drives the physics through engine ticks and compares poses, velocities and contact callbacks
 * with values worked out by hand. Most tests use a small world whose fixed step equals the frame
 * time, so one tick is one physics step and results can be stated per step. Forces, torques and
 * poses are set between ticks and take effect in the next one. A recording listener turns contact
 * and overlap callbacks into text, so that tests can count them or compare whole sequences. Joints
 * are checked by tracking the worst drift over many steps, not just the final pose.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/Joint.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/engine/physics/SphereCollider.h"

namespace {

using eng::ForceMode;
using eng::Vec3;

constexpr float kStep = 0.02f;

// Sets the fixed step before a body exists, so that each tick of kStep runs one physics step.
struct World {
    World() { engine.SetFixedDeltaTime(kStep); }
    eng::Engine engine;

    // The collider is added before the body. Angular drag is set to zero so that a spin can be
    // compared with torque over inertia without a loss term.
    eng::RigidBody& Ball(const std::string& name, const Vec3& at, float mass = 2.0f, float radius = 0.5f)
    {
        eng::GameObject& go = engine.CreateGameObject(name);
        go.transform().SetLocalPosition(at);
        go.AddComponent<eng::SphereCollider>().SetRadius(radius);
        auto& body = go.AddComponent<eng::RigidBody>();
        body.SetMass(mass);
        body.SetAngularDrag(0.0f);
        return body;
    }
    // The box is 1 m high and centred at -0.5, so its top face lies at y = 0. It has no body,
    // which is why contacts with it report no other body.
    eng::BoxCollider& Ground()
    {
        eng::GameObject& go = engine.CreateGameObject("ground");
        go.transform().SetLocalPosition(Vec3(0, -0.5f, 0));
        auto& box = go.AddComponent<eng::BoxCollider>();
        box.SetSize(Vec3(40, 1, 40));
        return box;
    }
    void Run(float seconds)
    {
        // Rounding matters: a quotient such as 0.1 / 0.02 may land just under 5 in floating point,
        // and cutting it off would lose a step.
        for (int i = 0, n = int(std::lround(seconds / kStep)); i < n; ++i) engine.Tick(kStep);
    }
};

TEST(PhysicsDynamics, BlastForceFallsOffWithTheDistanceOfTheNearestPoint)
{
    constexpr float kForce = 100.0f, kRadius = 10.0f, kMass = 2.0f, kBall = 0.5f;
    // The share falls in a straight line from 1 at the centre to 0 at the radius, and stays 0
    // beyond it. The upward value changes only the direction, so rows that differ just in that
    // expect the same share.
    const struct {
        float gap;  // from the centre to the ball's nearest point
        float upward;
        ForceMode mode;
        float share;  // of the full force expected
    } cases[] = {
        {0.0f, 0.0f, ForceMode::Force, 1.0f},          {kRadius / 2, 0.0f, ForceMode::Force, 0.5f},
        {kRadius, 0.0f, ForceMode::Force, 0.0f},       {kRadius * 1.1f, 0.0f, ForceMode::Force, 0.0f},
        {kRadius / 2, 2.0f, ForceMode::Force, 0.5f},   {0.0f, 3.0f, ForceMode::Force, 1.0f},
        {kRadius / 2, 0.0f, ForceMode::Impulse, 0.5f}, {kRadius / 2, 2.0f, ForceMode::Impulse, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("gap " + std::to_string(c.gap) + " upward " + std::to_string(c.upward) +
                     (c.mode == ForceMode::Impulse ? " impulse" : " force"));
        // A new world for each row keeps earlier balls and their velocities out of the result.
        World w;
        // The ball's centre is placed one ball radius beyond the gap, since the falloff is
        // measured to the surface.
        auto& ball = w.Ball("ball", Vec3(c.gap + kBall, 0, 0), kMass, kBall);
        ball.SetUseGravity(false);
        ball.AddBlastForce(kForce, Vec3(0.0f), kRadius, c.upward, c.mode);
        w.engine.Tick(kStep);
        // The upward value acts as if the blast came from that far below its centre: a gap of 5
        // with 2 upward pushes along (5.5, 2, 0).
        const Vec3 dir = glm::normalize(Vec3(c.gap + kBall, c.upward, 0));
        // A force acts for one step, an impulse at once. At half share a force gives 100 * 0.5 / 2
        // * 0.02 = 0.5 m/s, an impulse 25 m/s.
        const float dv = kForce * c.share / kMass * (c.mode == ForceMode::Force ? kStep : 1.0f);
        const Vec3 v = ball.Velocity();
        EXPECT_NEAR(v.x, dir.x * dv, 1e-4f);
        EXPECT_NEAR(v.y, dir.y * dv, 1e-4f);
        EXPECT_NEAR(v.z, 0.0f, 1e-6f);
        EXPECT_NEAR(glm::length(ball.AngularVelocity()), 0.0f, 1e-6f) << "a blast turns nothing";
    }

    World w;
    // At 50 m this ball is far outside the radius used in the table, so only the special meaning
    // of radius 0 can give it the full 50 m/s.
    auto& zeroRadius = w.Ball("zero radius", Vec3(50, 0, 0), kMass, kBall);
    zeroRadius.SetUseGravity(false);
    zeroRadius.AddBlastForce(kForce, Vec3(0.0f), 0.0f, 0.0f, ForceMode::Impulse);
    auto& kinematic = w.Ball("kinematic", Vec3(0, 5, 0), kMass, kBall);
    kinematic.SetKinematic(true);
    // A kinematic body must take neither the blast nor the plain impulse; both its position and
    // its velocity are checked after the step.
    kinematic.AddBlastForce(kForce, Vec3(0, 4, 0), kRadius);
    kinematic.AddForce(Vec3(0, 1000, 0), ForceMode::Impulse);
    auto& spun = w.Ball("spun", Vec3(0, -5, 0), kMass, kBall);
    spun.SetUseGravity(false);
    // The inertia is 0.4 * 2 * 0.25 = 0.2, so a torque of 3 over one step of 0.02 s gives 0.3
    // rad/s.
    spun.AddTorque(Vec3(0, 0, 3), ForceMode::Force);
    auto& falling = w.Ball("falling", Vec3(0, 20, 0), kMass, kBall);
    w.engine.Tick(kStep);
    EXPECT_NEAR(zeroRadius.Velocity().x, kForce / kMass, 1e-4f) << "radius 0: full force at any distance";
    EXPECT_EQ(kinematic.transform().Position(), Vec3(0, 5, 0));
    EXPECT_EQ(kinematic.Velocity(), Vec3(0.0f));
    // A solid ball: I = 2/5 m r^2.
    EXPECT_NEAR(spun.AngularVelocity().z, 3.0f / (0.4f * kMass * kBall * kBall) * kStep, 1e-4f);
    EXPECT_NEAR(falling.Velocity().y, -9.81f * kStep, 1e-4f);
    falling.SetUseGravity(false);
    // The speed already gained is kept; switching gravity off only stops it from growing.
    const float before = falling.Velocity().y;
    w.engine.Tick(kStep);
    EXPECT_NEAR(falling.Velocity().y, before, 1e-5f) << "gravity switched off";
}

// A blast 3 m from a body's mesh part, which sits 5 m off the body through its collider's centre:
// the nearest point is on the mesh, so the body takes 0.7 of the force in a radius of 10 m.
TEST(PhysicsDynamics, ABlastMeasuresToTheMeshPartOfABoxAndMeshBodyWhereItsCentrePutsIt)
{
    constexpr float kForce = 100.0f, kRadius = 10.0f, kMass = 2.0f;
    World w;
    eng::GameObject& root = w.engine.CreateGameObject("body");
    eng::GameObject& box = w.engine.CreateGameObject("box");
    box.transform().SetParent(&root.transform());
    // This small box sits at the body's origin, nearly 8 m from the blast. Measuring to it instead
    // of the mesh would give a share of about 0.21, not 0.7.
    box.AddComponent<eng::BoxCollider>().SetSize(Vec3(0.2f));
    eng::GameObject& wall = w.engine.CreateGameObject("mesh");
    wall.transform().SetParent(&root.transform());
    auto& mesh = wall.AddComponent<eng::MeshCollider>();
    // Two triangles form a flat square of 1 m in the plane x = 0, so the centre set next puts its
    // surface at exactly x = 5.
    mesh.SetTriangles({{0, -0.5f, -0.5f}, {0, 0.5f, -0.5f}, {0, -0.5f, 0.5f}, {0, 0.5f, 0.5f}}, {0, 1, 2, 2, 1, 3});
    mesh.SetCenter(Vec3(5, 0, 0));
    auto& body = root.AddComponent<eng::RigidBody>();
    body.SetMass(kMass);
    body.SetUseGravity(false);
    body.AddBlastForce(kForce, Vec3(8, 0, 0), kRadius, 0.0f, ForceMode::Impulse);
    w.engine.Tick(kStep);
    // The nearest point is 8 - 5 = 3 m away, which gives 100 * 0.7 / 2 = 35 m/s. Only the length
    // is compared, so the direction is left open.
    EXPECT_NEAR(glm::length(body.Velocity()), kForce * 0.7f / kMass, 1e-3f);
}

// Keeps the callbacks in the order they arrive, with separate words for contacts and overlaps, so
// a trigger that wrongly made a contact would show up by name.
struct Recorder : eng::Behaviour, eng::PhysicsListener {
    using Behaviour::Behaviour;
    std::vector<std::string> log;
    std::function<void(const eng::Collision&)> onBegin;
    // The other collider may have been destroyed by the time an end is delivered, so the weak
    // reference is tested before its name is read.
    static std::string Name(const eng::WeakRef<eng::Collider>& c) { return c ? c->gameObject().Name() : "<gone>"; }
    void OnContactBegin(const eng::Collision& c) override
    {
        log.push_back("begin " + Name(c.Other));
        // The entry is logged first, so it is there even if the hook destroys objects.
        if (onBegin) onBegin(c);
    }
    void OnContactStay(const eng::Collision& c) override { log.push_back("stay " + Name(c.Other)); }
    void OnContactEnd(const eng::Collision& c) override { log.push_back("end " + Name(c.Other)); }
    void OnOverlapBegin(const eng::Overlap& o) override { log.push_back("enter " + Name(o.Other)); }
    void OnOverlapStay(const eng::Overlap& o) override { log.push_back("inside " + Name(o.Other)); }
    void OnOverlapEnd(const eng::Overlap& o) override { log.push_back("exit " + Name(o.Other)); }

    // Whole entries are compared: the kind of event and the object's name must both match.
    int Count(const std::string& entry) const { return int(std::count(log.begin(), log.end(), entry)); }
};

TEST(PhysicsDynamics, ABoxRestingOnTheGroundBeginsOnceStaysAndEndsWhenLifted)
{
    World w;
    w.Ground();
    eng::GameObject& box = w.engine.CreateGameObject("box");
    // The box ends up with its centre at 0.5, so it drops 1 m and lands at about 4.4 m/s, well
    // past the 1 m/s the hook asks for.
    box.transform().SetLocalPosition(Vec3(0, 1.5f, 0));
    box.AddComponent<eng::BoxCollider>();
    auto& body = box.AddComponent<eng::RigidBody>();
    auto& rec = box.AddComponent<Recorder>();
    Vec3 normal(0.0f);
    rec.onBegin = [&](const eng::Collision& c) {
        // A failed assertion here leaves only the lambda, not the test; it guards the read of the
        // first point.
        ASSERT_FALSE(c.Points.empty());
        normal = c.Points[0].Normal;
        EXPECT_LT(c.RelativeVelocity.y, -1.0f) << "the box was falling onto the ground";
        EXPECT_EQ(c.OtherBody.Get(), nullptr);
    };
    w.Run(3.0f);  // falls, lands and rests (long enough to fall asleep)
    EXPECT_EQ(rec.Count("begin ground"), 1);
    EXPECT_EQ(rec.Count("end ground"), 0);
    // The normal points up, from the ground towards the box that hears the event.
    EXPECT_NEAR(normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(box.transform().Position().y, 0.5f, 0.02f);
    rec.log.clear();
    w.Run(0.2f);
    // 0.2 s is 10 steps, and each must report a stay even though the body may be asleep.
    EXPECT_EQ(rec.Count("stay ground"), 10) << "a stay every step while resting";

    // Made kinematic first, so the box stays where it is put and doesn't fall back to the ground.
    body.SetKinematic(true);
    box.transform().SetLocalPosition(Vec3(0, 5, 0));
    rec.log.clear();
    w.Run(0.1f);
    // The whole log is compared: one end, with no stay before or after it.
    EXPECT_EQ(rec.log, std::vector<std::string>{"end ground"});
}

TEST(PhysicsDynamics, TriggerVolumeHearsEachBodyOnceAndDisablingItEndsBoth)
{
    World w;
    eng::GameObject& volume = w.engine.CreateGameObject("volume");
    auto& trigger = volume.AddComponent<eng::BoxCollider>();
    trigger.SetSize(Vec3(4));
    trigger.SetTrigger(true);
    auto& rec = volume.AddComponent<Recorder>();
    for (const char* name : {"one", "two"}) {
        // The first letter picks the side. The balls are 2 m apart with a radius of 0.5, so they
        // never touch each other.
        auto& ball = w.Ball(name, Vec3(name[0] == 'o' ? -1.0f : 1.0f, 6, 0));
        ball.SetUseGravity(false);
        ball.SetVelocity(Vec3(0, -5, 0));
    }
    // The volume reaches from -2 to 2, so a ball touches it from y = 2.5 down to -2.5, from about
    // 0.7 s to 1.7 s. The run is long enough for both events.
    w.Run(2.5f);
    // They went through at 5 m/s: one enter and one exit each, in between only stays.
    EXPECT_EQ(rec.Count("enter one"), 1);
    EXPECT_EQ(rec.Count("enter two"), 1);
    EXPECT_EQ(rec.Count("exit one"), 1);
    EXPECT_EQ(rec.Count("exit two"), 1);
    EXPECT_EQ(rec.Count("begin one"), 0) << "a trigger never makes contacts";

    // Two slow ones that stay inside: disabling the volume ends both.
    rec.log.clear();
    for (const char* name : {"three", "four"}) {
        auto& ball = w.Ball(name, Vec3(name[0] == 't' ? -1.0f : 1.0f, 0, 0), 1.0f, 0.2f);
        ball.SetUseGravity(false);
    }
    w.Run(0.1f);
    EXPECT_EQ(rec.Count("enter three"), 1);
    EXPECT_EQ(rec.Count("enter four"), 1);
    trigger.SetEnabled(false);
    // Cleared after the volume is disabled, so the exits must come from the steps that follow, one
    // for each ball and in this order.
    rec.log.clear();
    w.Run(0.1f);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"exit three", "exit four"}));
}

TEST(PhysicsDynamics, DestroyingObjectsInsideACallbackIsSafe)
{
    World w;
    w.Ground();
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        // The balls start 0.1 m above the ground, all at the same height, so they land within the
        // same step and their callbacks can meet objects already marked for destruction.
        auto& ball = w.Ball("ball" + std::to_string(i), Vec3(float(i) * 2, 0.6f, 0));
        auto& rec = ball.gameObject().AddComponent<Recorder>();
        rec.onBegin = [&w, &ball, &heard, i](const eng::Collision& c) {
            heard.push_back(ball.gameObject().Name());
            // Destroys itself, the ground and a neighbour from inside the call.
            w.engine.Destroy(ball.gameObject());
            if (eng::Collider* other = c.Other.Get()) w.engine.Destroy(other->gameObject());
            // The last ball has no next one; the lookup then gives null and nothing more is
            // destroyed.
            if (eng::GameObject* next = w.engine.Find("ball" + std::to_string(i + 1))) w.engine.Destroy(*next);
        };
    }
    w.Run(0.5f);
    // Only one call is required, because a ball may be destroyed by a neighbour before it is told
    // of its own contact.
    EXPECT_FALSE(heard.empty());
    EXPECT_EQ(w.engine.Find("ground"), nullptr);
    w.Run(0.5f);  // the ends of the gone pairs are delivered to nobody
}

TEST(PhysicsDynamics, FixPhysicsSpeedKeepsTheFallSmoothInSlowMotion)
{
    constexpr float kFrame = 1.0f / 60.0f;
    // 120 frames at a speed of 0.1 are 0.2 s of game time. That is about 100 steps of 0.002 s, a
    // move in most frames, but only 10 steps of 0.02 s, which looks jerky. At speed 0 nothing may
    // move.
    const struct {
        const char* what;
        float speed;
        float step;
        int minMoves, maxMoves;  // frames with a move, of 120
    } cases[] = {
        {"fix-physics speed 0.1", 0.1f, 0.002f, 90, 120},
        {"plain speed 0.1", 0.1f, 0.02f, 9, 11},
        {"speed 0", 0.0f, 0.02f, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Engine engine;
        engine.SetTimeScale(c.speed);
        engine.SetFixedDeltaTime(c.step);
        eng::GameObject& go = engine.CreateGameObject("ball");
        go.transform().SetLocalPosition(Vec3(0, 100, 0));
        go.AddComponent<eng::SphereCollider>();
        go.AddComponent<eng::RigidBody>();
        int moves = 0;
        for (int i = 0; i < 120; ++i) {
            const float y = go.transform().Position().y;
            engine.Tick(kFrame);
            // The comparison is exact, so even the tiny first moves count; each frame adds 0 or 1.
            moves += go.transform().Position().y != y;
        }
        EXPECT_GE(moves, c.minMoves);
        EXPECT_LE(moves, c.maxMoves);
        if (c.step == 0.002f) {
            // The game-time path: 0.2 s of game time have gone by.
            const double t = engine.GetTime().GameTime;
            const double fallen = 100.0 - go.transform().Position().y;
            EXPECT_NEAR(fallen, 0.5 * 9.81 * t * t, 0.01 * 0.5 * 9.81 * t * t);
        }
    }
}

TEST(PhysicsDynamics, APoseSetByCodeSticksAndKeepsTheVelocity)
{
    World w;
    auto& ball = w.Ball("ball", Vec3(0, 50, 0));
    w.Run(0.5f);
    const Vec3 v = ball.Velocity();
    ASSERT_LT(v.y, -4.0f);
    ball.transform().SetLocalPosition(Vec3(3, 50, 0));
    w.engine.Tick(kStep);
    EXPECT_NEAR(ball.transform().Position().x, 3.0f, 1e-4f);
    // The step adds gravity to the velocity first and then moves by the new velocity: from about
    // -4.9 m/s the ball ends near y = 49.9, not back on its old path.
    EXPECT_NEAR(ball.transform().Position().y, 50.0f + (v.y - 9.81f * kStep) * kStep, 1e-3f);
    EXPECT_NEAR(ball.Velocity().y, v.y - 9.81f * kStep, 1e-3f);

    // A velocity written in the frame the body turns dynamic applies at the next step.
    ball.SetKinematic(true);
    // This tick lets the body really become kinematic; without it the two switches would fall in
    // the same frame and cancel out.
    w.engine.Tick(kStep);
    ball.SetKinematic(false);
    ball.SetUseGravity(false);
    ball.SetVelocity(Vec3(0, 0, 7));
    w.engine.Tick(kStep);
    EXPECT_NEAR(ball.Velocity().z, 7.0f, 1e-4f);
    EXPECT_NEAR(ball.transform().Position().z, 7.0f * kStep, 1e-4f);
}

// Angle of a rotation about x alone, degrees.
float AngleAboutX(const eng::Quat& q) { return glm::degrees(2.0f * std::atan2(q.x, q.w)); }

// Applies its torque anew in each fixed step, since a torque given once lasts for one step only.
// The object must have a body, as the lookup isn't checked.
struct Twister : eng::Behaviour {
    using Behaviour::Behaviour;
    Vec3 torque{0.0f};
    void FixedUpdate() override { gameObject().GetComponent<eng::RigidBody>()->AddTorque(torque); }
};

TEST(PhysicsDynamics, ALimitedJointHoldsItsLimitsAndALockedAnchorItsPoint)
{
    // Each direction gets its own world, because the two limits differ and must not be mixed up.
    for (const float push : {1.0f, -1.0f}) {
        SCOPED_TRACE(push > 0 ? "towards the high limit" : "towards the low limit");
        World w;
        eng::GameObject& go = w.engine.CreateGameObject("door");
        go.transform().SetLocalPosition(Vec3(0, 3, 0));
        go.AddComponent<eng::BoxCollider>().SetSize(Vec3(0.2f, 2, 1));
        go.AddComponent<eng::RigidBody>().SetMass(5.0f);
        auto& joint = go.AddComponent<eng::Joint>();
        joint.SetLinearMotions(eng::Joint::Motion::Locked, eng::Joint::Motion::Locked, eng::Joint::Motion::Locked);
        // Only the turn about x is free between its limits; the locked axes keep the rotation
        // about x alone, which the angle helper needs.
        joint.SetAngularMotions(eng::Joint::Motion::Limited, eng::Joint::Motion::Locked, eng::Joint::Motion::Locked);
        joint.SetAngularLimits(-30.0f, 45.0f, 0.0f, 0.0f);
        // The push is strong and constant, so the door is held against its limit for the rest of
        // the run.
        go.AddComponent<Twister>().torque = Vec3(push * 2000.0f, 0, 0);
        float lowest = 0.0f, highest = 0.0f, drift = 0.0f;
        for (int i = 0; i < 100; ++i) {
            w.engine.Tick(kStep);
            const float a = AngleAboutX(go.transform().Rotation());
            lowest = std::min(lowest, a);
            highest = std::max(highest, a);
            // There is no ground here: without the locked anchor the door would simply fall, and
            // the drift would show it.
            drift = std::max(drift, glm::length(go.transform().Position() - Vec3(0, 3, 0)));
        }
        // Two degrees of give are allowed past each limit, both on the way and at rest.
        EXPECT_GE(lowest, -32.0f);
        EXPECT_LE(highest, 47.0f);
        EXPECT_NEAR(AngleAboutX(go.transform().Rotation()), push > 0 ? 45.0f : -30.0f, 2.0f);
        EXPECT_LT(drift, 0.01f);
    }
}

TEST(PhysicsDynamics, APinLockedAtRunTimeHoldsItsPointAndAFreeJointChangesNothing)
{
    World w;
    auto& pinned = w.Ball("pinned", Vec3(0, 10, 0));
    // No motion is set on this joint yet, so it must not hold the ball until it is locked below.
    auto& joint = pinned.gameObject().AddComponent<eng::Joint>();
    auto& free = w.Ball("free", Vec3(5, 10, 0));
    free.gameObject().AddComponent<eng::Joint>();
    auto& plain = w.Ball("plain", Vec3(10, 10, 0));
    for (auto* b : {&pinned, &free, &plain}) b->SetVelocity(Vec3(0, 0, 2));
    w.Run(0.5f);
    // Taking away each ball's starting x leaves the shared path, so the three can be compared
    // directly.
    const Vec3 offset = free.transform().Position() - Vec3(5, 0, 0);
    EXPECT_LT(glm::length(offset - (plain.transform().Position() - Vec3(10, 0, 0))), 1e-4f);
    EXPECT_LT(glm::length(pinned.transform().Position() - offset), 1e-4f) << "a free joint changes nothing";

    // Lock the ball's top where it is now, as a hit reaction pins a leg.
    const Vec3 top = pinned.transform().Position() + Vec3(0, 0.5f, 0);
    // The anchor is in the ball's own space and is moved to the top before the motions are locked,
    // so the lock holds that point and not the centre.
    joint.SetAnchor(Vec3(0, 0.5f, 0));
    joint.SetLinearMotions(eng::Joint::Motion::Locked, eng::Joint::Motion::Locked, eng::Joint::Motion::Locked);
    float drift = 0.0f;
    for (int i = 0; i < 50; ++i) {
        w.engine.Tick(kStep);
        // The ball is still moving when it is pinned and swings about its top, so the offset must
        // be turned by its rotation; the centre itself is free to move.
        const Vec3 now = pinned.transform().Position() + pinned.transform().Rotation() * Vec3(0, 0.5f, 0);
        drift = std::max(drift, glm::length(now - top));
    }
    EXPECT_LT(drift, 0.01f);
}

}  // namespace
