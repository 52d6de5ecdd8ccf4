/*
 * Exercises a TerroristTarget through its public calls and compares the bullets, events, counters
 * and ragdoll throws that follow. Bullets gather in the fixture's m_Bullets list as frames run,
 * and a bullet's effect appears after its arrival callback is run and the events are delivered.
 * Several tests hide a man and show another, relying on the pool to return the same object, so
 * that state left over from an earlier show would be noticed. Tests that need firing or a level in
 * play call ToNormal first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "game/models/LevelSession.h"
#include "game/models/DataUITask.h"
#include "game/targets/OutlineHighlight.h"
#include "game/targets/RagdollManager.h"
#include "game/targets/TerroristAttackState.h"
#include "game/targets/TerroristDeathState.h"
#include "game/targets/TerroristIdleState.h"
#include "platform/engine/Animator.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "game/services/RemoteSwitches.h"
#include "tests/game/targets/HumanTargetFixture.h"

namespace game::testing {
namespace {

class Terrorist : public HumanTargetFixture {
protected:
    // A crouching man at the origin, in play: no state of his fires by itself within a frame.
    TerroristTarget& Crouching() { return Show({.posture = Posture::Crouch}); }
    // The bullets' offsets beside the aim point, in shot order (signed along x).
    std::vector<float> Offsets(const eng::Vec3& aim, std::size_t from = 0) const
    {
        // The sign of an offset tells which side of the aim point a bullet goes to, and its size
        // how far. Passing `from` skips bullets recorded before that index.
        std::vector<float> out;
        for (std::size_t i = from; i < m_Bullets.size(); ++i)
            out.push_back(m_Bullets[i].data->TargetPosition().x - aim.x);
        return out;
    }
    // Every bullet arrives; how many told the HUD of a hit.
    int ArriveAll()
    {
        // OnArrive() returns the callback, and the second pair of brackets runs it. Hits are
        // counted after Deliver, because the events reach their listeners there.
        for (const Bullet& b : m_Bullets) b.data->OnArrive()();
        Deliver();
        return FiredCount<PlayerHitEventArgs>();
    }
    // Builds the hit by hand instead of casting a ray, so the bone struck does not depend on pose
    // or aim. A gtest ASSERT cannot be used in a function that returns a value, so a wrong path is
    // reported by EXPECT_NE and the null checks below let the function go on to a hit without a
    // collider.
    eng::RaycastHit HitOn(TerroristTarget& man, const char* bonePath)
    {
        eng::RaycastHit hit;
        eng::Transform* bone = man.transform().Find(bonePath);
        EXPECT_NE(bone, nullptr) << bonePath;
        hit.ColliderRef = bone != nullptr ? bone->gameObject().GetComponent<eng::Collider>() : nullptr;
        hit.Point = bone != nullptr ? bone->Position() : eng::Vec3(0.0f);
        hit.Normal = {0.0f, 0.0f, -1.0f};
        return hit;
    }
};

// Runs the same burst at full speed and at a tenth of it. The gaps stay 0.11 s in game time, while
// in real time the whole burst stretches from 0.22 s to 2.2 s.
TEST_F(Terrorist, ABurstIsThreeBulletsElevenHundredthsApartInGameTimeEachOffsetOnceOnOneSide)
{
    ToNormal();
    TerroristTarget& man = Crouching();
    const eng::Vec3 aim = m_Shooter.transform().Position() + eng::Vec3(1.0f, 0.0f, 0.0f);
    const eng::Transform* flashObject = man.FirePos()->Find("MuzzleFlash");
    ASSERT_NE(flashObject, nullptr);
    const MuzzleFlashes& flash = *flashObject->gameObject().GetComponent<MuzzleFlashes>();
    struct Case {
        float speed;
        bool side;
    };
    for (const Case c : {Case{1.0f, true}, Case{0.1f, false}}) {
        SCOPED_TRACE(c.speed);
        // Emptied for each case, so that indexes 0 to 2 below mean this burst's bullets.
        m_Bullets.clear();
        m_Engine.SetTimeScale(c.speed);
        man.FireBurst(aim, c.side);
        // Checked before a frame has run, so the flash has to start inside FireBurst itself.
        EXPECT_GT(flash.Remaining(), 0.0f) << "one flash a burst";
        // The wait grows as time slows: 1 s at full speed, 5.5 s at a tenth, which is 0.55 s of
        // game time and still longer than the 0.22 s burst.
        Run(0.5f / c.speed + 0.5f);
        ASSERT_EQ(m_Bullets.size(), 3u);
        EXPECT_NEAR(m_Bullets[1].at - m_Bullets[0].at, 0.11, 0.02);
        EXPECT_NEAR(m_Bullets[2].at - m_Bullets[1].at, 0.11, 0.02);
        EXPECT_NEAR(m_Bullets[2].real - m_Bullets[0].real, 0.22 / c.speed, 0.04 / c.speed);
        std::vector<float> sizes;
        for (const float offset : Offsets(aim)) {
            EXPECT_EQ(offset > 0.0f, c.side);
            sizes.push_back(std::abs(offset));
        }
        // The order in which the three distances are used is not fixed, so they are sorted before
        // being compared; a distance used twice would still show up.
        std::sort(sizes.begin(), sizes.end());
        EXPECT_NEAR(sizes[0], 0.3f, 1e-4f);
        EXPECT_NEAR(sizes[1], 0.5f, 1e-4f);
        EXPECT_NEAR(sizes[2], 1.0f, 1e-4f);
        for (const Bullet& b : m_Bullets) {
            EXPECT_NEAR(b.data->TargetPosition().y, aim.y - 0.5f, 1e-4f);
            EXPECT_NEAR(b.data->TargetPosition().z, aim.z, 1e-4f);
            EXPECT_EQ(b.data->Speed(), 500.0f);
            EXPECT_EQ(b.data->LifeTime(), 2.0f);
        }
    }
    m_Engine.SetTimeScale(1.0f);
}

TEST_F(Terrorist, OnlyTheThirdBulletCarriesAHitAndAboutHalfOfManyBurstsHit)
{
    ToNormal();
    TerroristTarget& man = Crouching();
    // A fixed seed makes the thousand bursts repeatable. With a chance of one half, 500 hits are
    // expected with a standard deviation of about 16, so the bounds of 440 and 560 lie almost four
    // deviations away.
    Random().Seed(20);
    int hitting = 0;
    for (int burst = 0; burst < 1000; ++burst) {
        m_Bullets.clear();
        ClearFired();
        man.FireBurst(eng::Vec3(0.0f), true);
        // Sixteen frames must outlast the 0.22 s from the first shot to the third; with a shorter
        // frame step the size check below would fail.
        Frames(16);
        ASSERT_EQ(m_Bullets.size(), 3u);
        m_Bullets[0].data->OnArrive()();
        m_Bullets[1].data->OnArrive()();
        Deliver();
        ASSERT_EQ(FiredCount<PlayerHitEventArgs>(), 0) << "the first two bullets never hit";
        m_Bullets[2].data->OnArrive()();
        Deliver();
        // Adds 0 or 1: the count was cleared for this burst and has just been shown to be 0 before
        // the third bullet arrived.
        hitting += FiredCount<PlayerHitEventArgs>();
    }
    EXPECT_GT(hitting, 440);
    EXPECT_LT(hitting, 560);
}

TEST_F(Terrorist, ABurstStopsWhenItsManDiesOrTheLevelLeavesPlayAndNeverReachesHisNextShow)
{
    ToNormal();
    TerroristTarget& man = Crouching();
    man.FireBurst(eng::Vec3(0.0f), true);
    // Long enough for the first bullet but not for the second, due 0.11 s later, so the man dies
    // in the middle of his burst.
    Frames(2);
    ASSERT_EQ(m_Bullets.size(), 1u);
    man.TakeBlastDamage(1000.0f);
    Run(0.5f);
    EXPECT_EQ(m_Bullets.size(), 1u) << "a dead man fires no more";

    TerroristTarget& other = Crouching();
    m_Bullets.clear();
    Level().LevelPause();
    other.FireBurst(eng::Vec3(0.0f), true);
    Run(0.5f);
    EXPECT_TRUE(m_Bullets.empty()) << "outside play nothing is fired";
    Level().LevelResume();

    // A burst started in one show is gone with it.
    other.FireBurst(eng::Vec3(0.0f), true);
    Frames(1);
    Hide(other);
    Frames(1);
    EXPECT_FALSE(other.HasPendingBurst());
    // The burst may have fired a bullet in the frame before the hide, so the final check compares
    // with this count and not with zero.
    const std::size_t before = m_Bullets.size();
    TerroristTarget& again = Crouching();
    EXPECT_EQ(&again, &other) << "the pool hands the same man out again";
    Run(0.5f);
    EXPECT_EQ(m_Bullets.size(), before);
}

TEST_F(Terrorist, EveryHeadKillCountsOnceDoubleOrNot)
{
    ToNormal();
    struct Case {
        std::vector<KillKind> kinds;
        int headKills;
    };
    // The second case guards against counting a kill with two kinds twice, the third against a
    // double kill counting as a head kill.
    const Case cases[] = {{{KillKind::HeadKill}, 1},
                          {{KillKind::HeadKill, KillKind::DoubleKill}, 1},
                          {{KillKind::DoubleKill}, 0},
                          {{}, 0}};
    for (const Case& c : cases) {
        TerroristTarget& man = Crouching();
        // The level's counter runs on through the cases, so each one compares the difference.
        const int before = Level().CurrentLevel()->HeadKillCount;
        for (const KillKind k : c.kinds) man.AddKillKind(k);
        man.TakeBlastDamage(1000.0f);
        EXPECT_EQ(Level().CurrentLevel()->HeadKillCount - before, c.headKills);
        // Returns him to the pool before the next case. A head kill kind that outlived its show
        // would make the later cases count 1 instead of 0.
        Hide(man);
        Frames(1);
    }
}

TEST_F(Terrorist, EachDeathCountsTheTwoDailyKillStepsOncePerShow)
{
    ToNormal();
    DataUITask& tasks = *m_Data->Get<DataUITask>();
    // The two kill tasks of the day, running.
    for (const TaskType type : {TaskType::KillFoeTask1, TaskType::KillFoeTask2}) {
        TaskRecord record;
        record.TaskId = static_cast<int>(type);
        // Far above the two kills made here, so neither task can fill up during the test.
        record.Target = 100;
        tasks.GetAssignmentInfoList().push_back(record);
    }
    const int first = tasks.AssignmentProgress(TaskType::KillFoeTask1);
    const int second = tasks.AssignmentProgress(TaskType::KillFoeTask2);
    TerroristTarget& man = Crouching();
    // Three ways to die in a row within one show: the first counts and the other two must add
    // nothing.
    man.TakeBlastDamage(1000.0f);
    man.TakeDamageFrom(1000.0f, eng::Vec3(0.0f));
    man.Die();
    EXPECT_EQ(tasks.AssignmentProgress(TaskType::KillFoeTask1), first + 1);
    EXPECT_EQ(tasks.AssignmentProgress(TaskType::KillFoeTask2), second + 1);
    Hide(man);
    Frames(1);
    TerroristTarget& again = Crouching();
    again.TakeBlastDamage(1000.0f);
    EXPECT_EQ(tasks.AssignmentProgress(TaskType::KillFoeTask1), first + 2);
}

TEST_F(Terrorist, PauseStopsHisAnimationAndAHideWhilePausedBringsHimBackUnpaused)
{
    TerroristTarget& man = Crouching();
    ASSERT_NE(man.BodyAnimator(), nullptr);
    man.Pause();
    // The second pause is deliberate. If it stored the current speed again it would store 0, and
    // the single Resume below would leave him frozen.
    man.Pause();
    EXPECT_EQ(man.BodyAnimator()->Speed(), 0.0f);
    man.Resume();
    EXPECT_EQ(man.BodyAnimator()->Speed(), 1.0f);
    EXPECT_FALSE(man.IsPaused());

    man.Pause();
    Hide(man);
    Frames(1);
    TerroristTarget& again = Crouching();
    EXPECT_FALSE(again.IsPaused());
    EXPECT_EQ(again.BodyAnimator()->Speed(), 1.0f);
}

TEST_F(Terrorist, ANewManHasTheDefaultBounceFactors)
{
    // Added to an empty object, so the values read are the component's own defaults and not those
    // of a configured man.
    eng::GameObject& object = m_Engine.CreateGameObject("bare");
    const TerroristTarget& man = object.AddComponent<TerroristTarget>();
    EXPECT_EQ(man.HitBounce(), 50.0f);
    EXPECT_EQ(man.UpBounce(), 5.0f);
    EXPECT_EQ(man.BackBounce(), 2.0f);
    EXPECT_EQ(man.BombBounce(), 48.0f);
    EXPECT_EQ(man.BombUpBounce(), 2.0f);
}

TEST_F(Terrorist, HisBodyBoxLivesWithHimAndEveryShowStartsAFreshMachine)
{
    ToNormal();
    TerroristTarget& man = Crouching();
    ASSERT_NE(man.FreeBox(), nullptr);
    EXPECT_TRUE(man.FreeBox()->Enabled());
    EXPECT_EQ(man.FreeBox()->gameObject().Layer(), eng::Layers::kTargetBody);
    // Taken while he is shown, so his own machine is included: the count drops by one after the
    // hide and returns to this number with the next show.
    const std::size_t machines = GameManager::Fsm()->Count();
    man.TakeBlastDamage(1000.0f);
    // No frame has run since the damage, so the box is switched off within the damage call.
    EXPECT_FALSE(man.FreeBox()->Enabled());
    Hide(man);
    Frames(2);
    EXPECT_EQ(GameManager::Fsm()->Count(), machines - 1);
    EXPECT_EQ(man.Fsm(), nullptr);

    TerroristTarget& again = Crouching();
    // The checks below prove a reset only if this is the object that died before, hence an
    // assertion that stops the test.
    ASSERT_EQ(&again, &man);
    ASSERT_NE(again.GetRagdollManager(), nullptr);
    EXPECT_EQ(again.GetRagdollManager()->State(), RagdollState::Animated) << "no corpse pose in a new show";
    EXPECT_TRUE(again.FreeBox()->Enabled());
    EXPECT_FALSE(again.IsDead());
    EXPECT_TRUE(In<TerroristIdleState>(again));
    EXPECT_EQ(GameManager::Fsm()->Count(), machines);
}

TEST_F(Terrorist, AnExplosionThrowsEveryBoneAwayFromItsSourceWithTheSameStrengthAtAnyDistance)
{
    ToNormal();
    struct Case {
        eng::Vec3 source;
        eng::Vec3 away;  // unit direction from the source to the man
    };
    // The first two sources are 3 m and 40 m away and must give equal strength. The third has no
    // distance at all, where no direction can be derived from the positions, and up is used
    // instead.
    const Case cases[] = {{{-3.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
                          {{0.0f, 0.0f, 40.0f}, {0.0f, 0.0f, -1.0f}},
                          {{0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}}};  // at his feet: straight up
    for (const Case& c : cases) {
        TerroristTarget& man = Crouching();
        man.TakeDamageFrom(1000.0f, c.source);
        ASSERT_TRUE(man.LastThrow().has_value());
        const HumanTargetEntity::RagdollThrow& fall = *man.LastThrow();
        EXPECT_EQ(fall.Bones, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        // With the default factors, 2 up and 48 overall, a source on the -x side gives (1, 2, 0) x
        // 48 = (48, 96, 0), and one at his feet (0, 3, 0) x 48 = (0, 144, 0).
        const eng::Vec3 want = (c.away + eng::Vec3(0.0f, 1.0f, 0.0f) * man.BombUpBounce()) * man.BombBounce();
        EXPECT_NEAR(glm::length(fall.HitForce - want), 0.0f, 1e-3f);
        EXPECT_FALSE(fall.OverallVelocity.has_value());
        Hide(man);
        Frames(1);
    }
}

TEST_F(Terrorist, ABulletThrowsTheHitBoneAlongTheShootersForwardAndAHitWithoutColliderThrowsNothing)
{
    ToNormal();
    // Turned away from the z axis on purpose: HitOn reports a normal along -z, so a throw taken
    // from the hit's normal instead of the shooter's forward would fail.
    m_Shooter.transform().SetRotation(eng::QuatFromEuler({0.0f, 90.0f, 0.0f}));  // looking along +x
    const eng::Vec3 forward = m_Shooter.transform().Forward();
    struct Case {
        const char* bone;  // none: a hit on nothing
        int thrown;        // -1: no fall
    };
    const Case cases[] = {{"Armature/Spine/Chest/Neck/Head", 2},
                          {"Armature/Spine/LeftHip/LeftKnee", 9},
                          {"BodyBox", 1},  // a collider without a bone tag: bone 1
                          {nullptr, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bone != nullptr ? c.bone : "no collider");
        TerroristTarget& man = Crouching();
        const eng::RaycastHit hit = c.bone != nullptr ? HitOn(man, c.bone) : eng::RaycastHit{};
        man.TakeBulletDamage(1000.0f, hit);
        ASSERT_TRUE(man.IsDead());
        Frames(1);
        ASSERT_NE(man.GetRagdollManager(), nullptr);
        // A hit without a collider still kills him, as asserted above, but leaves his body
        // animated.
        EXPECT_EQ(man.GetRagdollManager()->State() == RagdollState::Ragdoll, c.thrown >= 0);
        if (c.thrown < 0) {
            EXPECT_FALSE(man.LastThrow().has_value());
        } else {
            ASSERT_TRUE(man.LastThrow().has_value());
            const HumanTargetEntity::RagdollThrow& fall = *man.LastThrow();
            EXPECT_EQ(fall.Bones, std::vector<int>{c.thrown});
            EXPECT_NEAR(glm::length(fall.HitForce - forward * man.HitBounce()), 0.0f, 1e-3f);
            ASSERT_TRUE(fall.OverallVelocity.has_value());
            // With the default factors, the shooter facing +x and the man upright, this is (2, 5,
            // 0), while the force on the struck bone is (50, 0, 0).
            const eng::Vec3 velocity = forward * man.BackBounce() + man.transform().Up() * man.UpBounce();
            EXPECT_NEAR(glm::length(*fall.OverallVelocity - velocity), 0.0f, 1e-3f);
        }
        Hide(man);
        Frames(1);
    }
}

TEST_F(Terrorist, ATowerOrCargoDropsHimFirstAndHisDeathThrowsNoSecondFall)
{
    ToNormal();
    TerroristTarget& man = Crouching();
    // Leaves an earlier bullet hit on record, which must not turn into a throw when the tower
    // kills him afterwards.
    man.TakeBulletDamage(10.0f, HitOn(man, "Armature/Spine/Chest"));  // a hit that leaves him standing
    ASSERT_FALSE(man.IsDead());
    Targets().DicEntityTarget().Add(man.GetEntityId(), man);
    Targets().TowerKill(nullptr, 0.0f, 1000.0f);
    Targets().DicEntityTarget().Remove(man.GetEntityId());
    EXPECT_TRUE(man.IsDead());
    // He is in ragdoll although no throw was recorded, so the fall came from the tower kill and
    // his death added none.
    EXPECT_TRUE(man.IsRagdoll());
    EXPECT_FALSE(man.LastThrow().has_value());
    EXPECT_FALSE(man.FreeBox()->Enabled());
}

class NightTerrorist : public Terrorist {
protected:
    // Replaces the base SetUp without calling it, so Start has to do the whole setup for these
    // tests.
    void SetUp() override { Start(true); }
};

TEST_F(NightTerrorist, AnOrdinaryKillKeepsTheOutlineTwoSecondsAKillCamKillDropsItAtOnceAndAHideCancelsIt)
{
    ToNormal();
    TerroristTarget& man = Crouching();
    man.TakeBlastDamage(1000.0f);
    EXPECT_TRUE(man.HasOutlineTimer());
    // Checks at 1.9 s and 2.1 s bracket the two seconds.
    Run(1.9f);
    EXPECT_TRUE(man.HasOutlineTimer());
    Run(0.2f);
    EXPECT_FALSE(man.HasOutlineTimer());

    TerroristTarget& shown = Crouching();
    // Has to be set before the damage, since the outline is decided during the kill. It is cleared
    // again below so that the next man dies an ordinary death.
    Level().CurrentLevel()->IsKillCamShot = true;
    shown.TakeBlastDamage(1000.0f);
    EXPECT_FALSE(shown.HasOutlineTimer());
    Level().CurrentLevel()->IsKillCamShot = false;

    TerroristTarget& hidden = Crouching();
    hidden.TakeBlastDamage(1000.0f);
    ASSERT_TRUE(hidden.HasOutlineTimer());
    Hide(hidden);
    Frames(1);
    EXPECT_FALSE(hidden.HasOutlineTimer());
}

// The same kill as in the night test, on the fixture's default level: no timer is running even
// directly after the death.
TEST_F(Terrorist, OnADayLevelTheOutlineGoesAtOnce)
{
    ToNormal();
    TerroristTarget& man = Crouching();
    man.TakeBlastDamage(1000.0f);
    EXPECT_FALSE(man.HasOutlineTimer());
}

TEST_F(Terrorist, BulletHitsShowBloodUnlessTheRemoteSwitchKeepsItOff)
{
    ToNormal();
    int blood = 0;
    Record<ShowEntityInLevelEventArgs>([&](const ShowEntityInLevelEventArgs& e) {
        if (e.EntityTypeId() == static_cast<int>(EntityTypeId::Blood)) ++blood;
    });
    TerroristTarget& man = Crouching();
    // One point of damage a hit keeps him alive for the second shot; another test shows him
    // surviving 10.
    man.TakeBulletDamage(1.0f, HitOn(man, "Armature/Spine/Chest"));
    Deliver();
    EXPECT_EQ(blood, 1);
    // Answers "0" for this one key and hands back the caller's fallback for any other, so other
    // switches keep their defaults.
    RemoteSwitches::Instance().SetConfigLookup([](std::string_view key, std::string_view fallback) {
        return std::string(key == RemoteSwitches::TERRORIST_SWITCH_KEY ? "0" : fallback);
    });
    man.TakeBulletDamage(1.0f, HitOn(man, "Armature/Spine/Chest"));
    Deliver();
    // The switches are a shared instance that outlives the test, so the lookup is removed here;
    // left in place it would keep blood off in later tests.
    RemoteSwitches::Instance().SetConfigLookup({});
    EXPECT_EQ(blood, 1);
}

}  // namespace
}  // namespace game::testing
