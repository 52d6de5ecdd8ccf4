/*
 * Drives a ragdoll on a hand-built eleven-bone skeleton and checks how hits, falls and blends move
 * it between its states. StartHitReaction, StartRagdoll and BlendToAnimation queue requests, which
 * take effect in ProcessRequests or in the next engine tick. The fixture's callbacks write to hits
 * and events, which the tests clear themselves between phases. Expected values follow from the
 * force: a partial reaction moves the hit bone at half of it and lasts the force divided by 240,
 * in seconds.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/targets/BodyColliderScript.h"
#include "game/targets/RagdollManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/engine/physics/SphereCollider.h"

namespace {

using namespace game;
using P = BodyPart;

// An eleven-bone man standing at the origin, his bones in body-part order, each with a body, a
// collider and its tag; the ragdoll set up with the defaults.
class RagdollTest : public ::testing::Test {
protected:
    // Bones are made parents first: every index in Parent is lower than its child's, so the bones
    // vector already holds the parent when a child looks it up. Bone 0, the root, hangs from the
    // man.
    RagdollTest()
    {
        static constexpr std::array<eng::Vec3, 11> Rest{{{0, 0.95f, 0},
                                                         {0, 0.25f, 0},
                                                         {0, 0.3f, 0},
                                                         {-0.2f, 0.2f, 0},
                                                         {0.2f, 0.2f, 0},
                                                         {0, -0.28f, 0},
                                                         {0, -0.28f, 0},
                                                         {-0.1f, -0.05f, 0},
                                                         {0.1f, -0.05f, 0},
                                                         {0, -0.45f, 0},
                                                         {0, -0.45f, 0}}};
        // Parent of each bone by index (-1: the man).
        static constexpr std::array<int, 11> Parent{-1, 0, 1, 1, 1, 3, 4, 0, 0, 7, 8};
        m_Man.AddComponent<eng::Animator>();
        std::vector<eng::Transform*> bones;
        for (int i = 0; i < 11; ++i) {
            eng::GameObject& go = m_Engine.CreateGameObject("bone" + std::to_string(i));
            go.transform().SetParent(Parent[i] < 0 ? &m_Man.transform() : bones[static_cast<std::size_t>(Parent[i])]);
            go.transform().SetLocalPosition(Rest[static_cast<std::size_t>(i)]);
            go.AddComponent<eng::RigidBody>().SetKinematic(true);
            go.AddComponent<eng::SphereCollider>();
            auto& tag = go.AddComponent<BodyColliderScript>();
            tag.bodyPart = static_cast<P>(i);
            tag.index = i;
            bones.push_back(&go.transform());
        }
        // Initialize runs last, once the list is set and each bone has its body, collider and tag.
        // The order of this list gives the bone numbers used throughout the tests.
        m_Ragdoll.SetRagdollBones(bones);
        m_Ragdoll.Initialize();
        m_Ragdoll.OnHit = [this] { ++hits; };
        m_Ragdoll.OnBlendEnd = [this] { events.push_back("blend end"); };
        m_Ragdoll.LastEvent = [this] { events.push_back("last"); };
    }

    eng::Vec3 Velocity(int bone) { return m_Ragdoll.GetBone(bone)->body->Velocity(); }
    void Tick(float dt) { m_Engine.Tick(dt); }

    eng::Engine m_Engine;
    // Declaration order matters: m_Man is created from m_Engine and m_Ragdoll is added to m_Man,
    // so each must stand after the one it uses.
    eng::GameObject& m_Man = m_Engine.CreateGameObject("man");
    RagdollManagerHum& m_Ragdoll = m_Man.AddComponent<RagdollManagerHum>();
    int hits = 0;
    std::vector<std::string> events;
};

TEST_F(RagdollTest, TheForceOfAHitDecidesNothingAPartialReactionOrAFall)
{
    ASSERT_TRUE(m_Ragdoll.IsInitialized());
    EXPECT_EQ(m_Ragdoll.JointedBones(), (std::vector<int>{9, 10}));
    struct Case {
        const char* what;
        std::vector<int> bones;
        float force;
        RagdollState state;
        bool full;
        float duration;
    };
    // A force of 1.9 is ignored, 2 to 31 gives a partial reaction and more than 31 a fall; 31
    // against 31.01 pins the tolerance as inclusive. Both knees, the two jointed bones, cause a
    // fall even at 2. The duration is compared for partial reactions only, so the zeros elsewhere
    // go unused.
    const std::vector<Case> cases{
        {"too weak", {1}, 1.9f, RagdollState::Animated, false, 0.0f},
        {"just strong enough", {1}, 2.0f, RagdollState::Ragdoll, false, 2.0f / 240.0f},
        {"at the tolerance", {1}, 31.0f, RagdollState::Ragdoll, false, 31.0f / 240.0f},
        {"past the tolerance", {1}, 31.01f, RagdollState::Ragdoll, true, 0.0f},
        {"both knees", {9, 10}, 2.0f, RagdollState::Ragdoll, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the animated state; otherwise the fall of one would carry over
        // into the next.
        m_Ragdoll.ResetToAnimated();
        hits = 0;
        const eng::Vec3 force{c.force, 0.0f, 0.0f};
        m_Ragdoll.StartHitReaction(c.bones, force);
        // Handles the queued hit at once with no time passing, so velocities are read before
        // gravity or a timer can alter them.
        m_Ragdoll.ProcessRequests();
        EXPECT_EQ(m_Ragdoll.State(), c.state);
        EXPECT_EQ(m_Ragdoll.IsFullRagdoll(), c.full);
        EXPECT_TRUE(m_Ragdoll.StoredHitBones().empty()) << "nothing is kept for a later fall";
        EXPECT_FALSE(m_Ragdoll.StoredHitForce());
        if (c.state == RagdollState::Animated) {
            EXPECT_EQ(hits, 0);
            EXPECT_FALSE(m_Ragdoll.PhysicsActive());
            continue;
        }
        EXPECT_EQ(hits, 1);
        if (!c.full) {
            EXPECT_TRUE(m_Ragdoll.InHitReaction());
            EXPECT_FLOAT_EQ(m_Ragdoll.HitReactionDuration(), c.duration);
            EXPECT_FLOAT_EQ(Velocity(1).x, c.force / 2.0f) << "the hit bone moves at the force over the resistance";
            EXPECT_FALSE(m_Ragdoll.IsFallen());
        } else if (c.bones.size() == 1) {
            EXPECT_FLOAT_EQ(Velocity(0).x, c.force / 2.0f) << "every bone at half the force";
            EXPECT_FLOAT_EQ(Velocity(5).x, c.force / 2.0f);
            EXPECT_FLOAT_EQ(Velocity(1).x, c.force) << "the hit bone at the full force";
            EXPECT_TRUE(m_Ragdoll.IsFallen());
        } else {
            EXPECT_TRUE(m_Ragdoll.IsFallen());
            EXPECT_FLOAT_EQ(Velocity(9).x, c.force);
        }
    }
}

TEST_F(RagdollTest, ADroppedHitLeavesNothingForALaterFall)
{
    m_Ragdoll.hitInterval = HitIntervalMode::Timed;
    m_Ragdoll.StartHitReaction({1}, {10.0f, 0.0f, 0.0f});
    Tick(0.05f);
    EXPECT_EQ(m_Ragdoll.State(), RagdollState::Ragdoll) << "the first hit after set-up passes the gate";
    EXPECT_EQ(hits, 1);
    for (int i = 0; i < 3; ++i) Tick(0.05f);  // 0.2 s after the first
    // A force of 100 is far over the tolerance of 31, so it would throw the body if it got
    // through. The zero-length tick processes it without moving the clock any further.
    m_Ragdoll.StartHitReaction({2}, {100.0f, 0.0f, 0.0f});
    Tick(0.0f);
    EXPECT_EQ(hits, 1) << "dropped by the gate";
    EXPECT_TRUE(m_Ragdoll.StoredHitBones().empty());
    EXPECT_FALSE(m_Ragdoll.StoredHitForce());

    // A forced fall now carries nothing of the dropped hit.
    m_Ragdoll.StartRagdoll({}, std::nullopt, std::nullopt, true);
    // The fall happens inside this call, with no tick or ProcessRequests, so the velocity read
    // below is the one the fall gave.
    m_Ragdoll.RagdollNow();
    EXPECT_TRUE(m_Ragdoll.IsFullRagdoll());
    EXPECT_NE(Velocity(2).x, 100.0f);
}

TEST_F(RagdollTest, AFallCancelsABlendOfTheSameFrameAndADownedBodyIsThrownAgain)
{
    m_Ragdoll.StartRagdoll({}, std::nullopt, std::nullopt, true);
    m_Ragdoll.BlendToAnimation();
    m_Ragdoll.ProcessRequests();
    EXPECT_EQ(m_Ragdoll.State(), RagdollState::Ragdoll) << "hit, ragdoll, blend: the fall cancels the blend";
    EXPECT_TRUE(events.empty());

    // The tracked velocity is written by hand on each bone's record; -4 halved gives the -2
    // expected below, while bone 2 takes the whole 50.
    for (int i = 0; i < 11; ++i) m_Ragdoll.GetBone(i)->velocity = {0.0f, -4.0f, 0.0f};
    m_Ragdoll.StartHitReaction({2}, {0.0f, 0.0f, 50.0f});
    m_Ragdoll.ProcessRequests();
    EXPECT_FLOAT_EQ(Velocity(0).y, -2.0f) << "half its tracked velocity";
    EXPECT_FLOAT_EQ(Velocity(7).y, -2.0f);
    EXPECT_FLOAT_EQ(Velocity(2).z, 50.0f) << "the hit bone at the unscaled force";
    // The forced fall counted as the first hit although it named no bone; the new throw is the
    // second.
    EXPECT_EQ(hits, 2);
}

TEST_F(RagdollTest, BackFromAFallTheRootIsOnTheGroundAndWaitsForTheGetUpFromAReactionItIsNot)
{
    eng::GameObject& ground = m_Engine.CreateGameObject("ground");
    ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
    // One metre thick and centred at -0.5, so its top is at height 0, where the root should land.
    ground.AddComponent<eng::BoxCollider>().SetSize({100.0f, 1.0f, 100.0f});
    m_Man.transform().SetPosition({0.0f, 3.0f, 0.0f});
    Tick(0.0f);

    // A partial reaction blends back by itself, in place, straight to animated.
    m_Ragdoll.StartHitReaction({1}, {4.0f, 0.0f, 0.0f});
    Tick(0.0f);
    ASSERT_TRUE(m_Ragdoll.InHitReaction());
    Tick(0.02f);  // past 4/240 s: the blend is asked for
    Tick(0.0f);
    EXPECT_EQ(m_Ragdoll.State(), RagdollState::Blend);
    EXPECT_FLOAT_EQ(m_Man.transform().Position().y, 3.0f) << "no grounding after a reaction";
    // The blend takes 0.4 s, so 0.45 s carries it past its end.
    Tick(0.45f);
    EXPECT_EQ(m_Ragdoll.State(), RagdollState::Animated);
    // LastEvent comes before OnBlendEnd here. After the fall below, only the blend end has fired
    // by the time getting up starts.
    EXPECT_EQ(events, (std::vector<std::string>{"last", "blend end"}));

    // A fall: the root comes down to the ground under the body, halfway at half the blend time.
    events.clear();
    m_Ragdoll.StartRagdoll({}, std::nullopt, std::nullopt, true);
    Tick(0.0f);
    eng::Transform& hips = *m_Ragdoll.RootBone();
    hips.SetPosition({1.0f, 3.2f, 0.0f});
    m_Ragdoll.BlendToAnimation();
    Tick(0.0f);
    EXPECT_EQ(m_Ragdoll.State(), RagdollState::Blend);
    EXPECT_NEAR(m_Man.transform().Position().y, 0.0f, 1e-3f) << "on the ground the 20 m ray found";
    EXPECT_NEAR(m_Man.transform().Position().x, 1.0f, 1e-3f);
    const eng::Vec3 fallen = m_Ragdoll.GetBone(0)->ragdollPosition;
    // The animator's pose this frame: the hips back at their rest place.
    hips.SetLocalPosition({0.0f, 0.95f, 0.0f});
    const eng::Vec3 animated = hips.Position();
    Tick(0.2f);
    const eng::Vec3 half = (fallen + animated) * 0.5f;
    EXPECT_NEAR(glm::distance(hips.Position(), half), 0.0f, 1e-3f);
    Tick(0.25f);
    EXPECT_EQ(m_Ragdoll.State(), RagdollState::GettingUpAnim);
    EXPECT_EQ(events, std::vector<std::string>{"blend end"});
    // After a fall the end of the blend is not enough: the state holds until the get-up animation
    // reports that it has ended.
    m_Ragdoll.OnAnimationEvent(RagdollManager::GetUpEndEvent);
    EXPECT_EQ(m_Ragdoll.State(), RagdollState::Animated);
    EXPECT_FALSE(m_Ragdoll.IsFallen());
}

TEST_F(RagdollTest, ResetToAnimatedPutsEveryBoneBackAndFiresNothing)
{
    m_Ragdoll.StartRagdoll({3}, eng::Vec3{0.0f, 0.0f, 40.0f}, std::nullopt, true);
    m_Ragdoll.ProcessRequests();
    m_Ragdoll.GetBone(5)->bone->SetLocalPosition({3.0f, 3.0f, 3.0f});
    // Stays queued, unprocessed, so that the reset has a pending request to drop as well as a fall
    // to undo.
    m_Ragdoll.StartHitReaction({1}, {10.0f, 0.0f, 0.0f});
    events.clear();
    hits = 0;
    m_Ragdoll.ResetToAnimated();
    EXPECT_EQ(m_Ragdoll.State(), RagdollState::Animated);
    EXPECT_FALSE(m_Ragdoll.PhysicsActive());
    EXPECT_FALSE(m_Ragdoll.IsFallen());
    // Back at the local offset the fixture gave bone 5, not at the (3, 3, 3) set above.
    EXPECT_EQ(m_Ragdoll.GetBone(5)->bone->LocalPosition(), eng::Vec3(0.0f, -0.28f, 0.0f));
    EXPECT_TRUE(m_Man.GetComponent<eng::Animator>()->Enabled());
    m_Ragdoll.ProcessRequests();
    EXPECT_EQ(hits, 0) << "the queued hit went with the reset";
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(m_Ragdoll.GetBone(5)->bone->gameObject().Layer(), eng::Layers::kBoneAnimated);
}

}  // namespace
