/*
 * Plays one hostage through being shot, blasted, paused and shown again, on the day level the
 * fixture has left in Prepare. A test that needs the level in play calls ToNormal before showing
 * him. Checks made straight after a damage call see what happens inside that call. Those made
 * after Frames or Run see what arrives through the event queue, the state machine or the tweens,
 * which move when the engine ticks.
 */
#include <gtest/gtest.h>

#include "game/events/GameResultEventArgs.h"
#include "game/targets/HostageDeathState.h"
#include "game/targets/HostageIdleState.h"
#include "platform/engine/Camera.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "tests/game/targets/HumanTargetFixture.h"

namespace game::testing {
namespace {

class Hostage : public HumanTargetFixture {
protected:
    // Both arguments must name the hostage: the kind picks the target row and its entity id, the
    // template argument the logic class. ShowArgs alone would default to Target1.
    HostageTarget& ShowHostage() { return Show<HostageTarget>({.kind = TargetType::TargetHostage}); }
    float Scale(const HostageTarget& h) const { return h.BubbleScale(); }
};

TEST_F(Hostage, ShotInPlayHeFailsTheLevelAtOnceWithoutARevive)
{
    ToNormal();
    std::vector<LevelResult> results;
    Record<GameResultEventArgs>([&](const GameResultEventArgs& e) { results.push_back(e.Result()); });
    HostageTarget& hostage = ShowHostage();
    eng::RaycastHit hit;
    eng::Transform* chest = hostage.transform().Find("Armature/Spine/Chest");
    ASSERT_NE(chest, nullptr);
    hit.ColliderRef = chest->gameObject().GetComponent<eng::Collider>();
    hit.Point = chest->Position();
    hostage.TakeBulletDamage(1000.0f, hit);
    // No frame has run since the hit, so the level state changes inside the damage call. The
    // result event and the death state are read two frames later.
    EXPECT_EQ(Level().GetLevelState(), LevelState::Gameover);
    EXPECT_TRUE(hostage.IsRagdolled());
    Frames(2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], LevelResult::Fail);
    EXPECT_TRUE(In<HostageDeathState>(hostage));
}

TEST_F(Hostage, KilledOutsidePlayTheLevelGoesOn)
{
    HostageTarget& hostage = ShowHostage();
    // ToNormal is left out on purpose of the case: the level must still be in Prepare when he
    // dies, or the last check would prove nothing.
    ASSERT_EQ(Level().GetLevelState(), LevelState::Prepare);
    hostage.TakeBlastDamage(1000.0f);
    EXPECT_TRUE(hostage.IsDead());
    EXPECT_EQ(Level().GetLevelState(), LevelState::Prepare);
}

TEST_F(Hostage, AHelpBubbleGrowsHoldsAndShrinksAndANewCallGrowsFromTheSizeReached)
{
    ToNormal();
    HostageTarget& hostage = ShowHostage();
    EXPECT_EQ(Scale(hostage), 0.0f);
    hostage.ShowHelpBubble();
    EXPECT_TRUE(hostage.IsHelpBubbleShown());
    // Three frames of 1/60 s, which must land mid-growth: the bounds rule out both a bubble that
    // has not started and one that is already full.
    Run(0.05f);
    const float half = Scale(hostage);
    EXPECT_GT(half, 0.1f);
    EXPECT_LT(half, 0.95f);
    hostage.ShowHelpBubble();
    Run(0.02f);
    EXPECT_GT(Scale(hostage), half) << "the new call grows on from where the bubble was";
    Run(0.1f);
    EXPECT_FLOAT_EQ(Scale(hostage), 1.0f);
    // Since the second call 1 + 6 + 288 = 295 frames have passed, about 4.92 s, and the bubble is
    // still full. The next 18 frames bring it to 5.22 s, by when it has shrunk away.
    Run(4.8f);
    EXPECT_FLOAT_EQ(Scale(hostage), 1.0f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(Scale(hostage), 0.0f);
    EXPECT_FALSE(hostage.IsHelpBubbleShown());
}

TEST_F(Hostage, AHiddenBubbleClosesInRealTimeDuringSlowMotionAndNoTweenOutlivesTheShow)
{
    ToNormal();
    HostageTarget& hostage = ShowHostage();
    hostage.ShowHelpBubble();
    Run(0.2f);
    ASSERT_FLOAT_EQ(Scale(hostage), 1.0f);
    m_Engine.SetTimeScale(0.1f);
    // At time scale 0.1 the four frames below give about 0.007 game seconds, too few for a close
    // that ran on game time.
    hostage.HideHelpBubble();
    Frames(4);  // 0.067 real seconds
    EXPECT_FLOAT_EQ(Scale(hostage), 0.0f);
    m_Engine.SetTimeScale(1.0f);

    hostage.ShowHelpBubble();
    // Three frames leave the growth unfinished, so a tween is still running when he is hidden.
    Run(0.05f);
    Hide(hostage);
    Frames(1);
    EXPECT_FALSE(m_Tweens.IsTweening(hostage.HelpBubbleParent()));
    hostage.ShowHelpBubble();
    Run(0.2f);
    EXPECT_EQ(Scale(hostage), 0.0f) << "a call reaching a hidden hostage does nothing";
}

TEST_F(Hostage, TheBubbleFacesTheMainCameraAlsoWhileHidden)
{
    eng::GameObject& cameraObject = m_Engine.CreateGameObject("Main Camera");
    cameraObject.SetTag(std::string(eng::Layers::kTagMainCamera));
    cameraObject.AddComponent<eng::Camera>();
    cameraObject.transform().SetRotation(eng::QuatFromEuler({10.0f, 30.0f, 0.0f}));
    HostageTarget& hostage = ShowHostage();
    Frames(1);
    ASSERT_NE(hostage.HelpBubble(), nullptr);
    EXPECT_EQ(Scale(hostage), 0.0f);
    const eng::Quat want = cameraObject.transform().Rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
    // of 0.9999 allows about 1.6 degrees between the two.
    EXPECT_GT(std::abs(glm::dot(hostage.HelpBubble()->Rotation(), want)), 0.9999f);
}

TEST_F(Hostage, APausedHostageEntersDeathOnlyOnResumeAndThenItsWaitRunsWhilePaused)
{
    HostageTarget& hostage = ShowHostage();
    hostage.Pause();
    hostage.TakeBlastDamage(1000.0f);
    // A whole second passes without a state change, so the kill is kept until Resume rather than
    // lost.
    Run(1.0f);
    EXPECT_TRUE(In<HostageIdleState>(hostage));
    hostage.Resume();
    Frames(1);
    ASSERT_TRUE(In<HostageDeathState>(hostage));
    hostage.Pause();
    // Paused again, now inside the death state: 36 frames later his id has still been handed over
    // once, with the record-only flag set.
    Run(0.6f);
    ASSERT_EQ(m_Handed.size(), 1u);
    EXPECT_EQ(m_Handed[0], std::make_pair(hostage.GetEntityId(), true));
    EXPECT_EQ(hostage.CurrentAction(), HumanAction::None);
}

TEST_F(Hostage, HisBodyFallsAlongTheShotAndAKillWithoutAHitOfThisShowThrowsNothing)
{
    HostageTarget& hostage = ShowHostage();
    eng::Transform* chest = hostage.transform().Find("Armature/Spine/Chest");
    ASSERT_NE(chest, nullptr);
    eng::RaycastHit hit;
    hit.ColliderRef = chest->gameObject().GetComponent<eng::Collider>();
    hit.Point = chest->Position();
    hostage.TakeBulletDamage(1000.0f, hit);
    ASSERT_TRUE(hostage.LastThrow().has_value());
    EXPECT_EQ(hostage.LastThrow()->Bones, std::vector<int>{1});
    const eng::Vec3 forward = m_Shooter.transform().Forward();
    // The force must match in direction and size: the shooter's forward scaled by HitBounce,
    // within 0.001.
    EXPECT_NEAR(glm::length(hostage.LastThrow()->HitForce - forward * hostage.HitBounce()), 0.0f, 1e-3f);

    // Shown again, he keeps nothing of that hit: a blast kill throws no fall.
    Hide(hostage);
    Frames(1);
    HostageTarget& again = ShowHostage();
    // The second show must hand back the same logic object, otherwise a leftover throw could not
    // be seen here.
    ASSERT_EQ(&again, &hostage);
    again.TakeBlastDamage(1000.0f);
    EXPECT_TRUE(again.IsDead());
    EXPECT_FALSE(again.LastThrow().has_value());
}

}  // namespace
}  // namespace game::testing
