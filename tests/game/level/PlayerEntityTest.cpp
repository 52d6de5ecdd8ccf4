#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/events/AreaStartEventArgs.h"
#include "game/events/PlayerAreaChangeEventArgs.h"
#include "game/events/PlayerMoveToNewAreaFinishEventArgs.h"
#include "game/level/PlayerAnimator.h"
#include "game/level/PlayerStates.h"
#include "game/level/ProjectorShadow.h"
#include "platform/rig/SmoothPath.h"
#include "tests/game/level/PlayerFixture.h"

namespace game::testing {
namespace {

using eng::Vec3;

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class PlayerEntityTest : public PlayerFixture {
protected:
    // The footstep sound of the current move, if one plays.
    const fw::NullAudioOutput::Voice* Footstep(PlayerEntity& p)
    {
        auto* move = p.GetFsm()->GetState<PlayerMoveState>();
        if (!move || !move->FootstepSerialId()) return nullptr;
        return m_Audio->FindBySerialId(*move->FootstepSerialId());
    }
    bool InState(PlayerEntity& p, const char* name) { return p.CurrentStateName().find(name) != std::string::npos; }
};

// A wall stands between the start and the first hide point: the player walks round it, arrives
// within 0.5 m, reports it once, aims for 1.25 s and idles.
TEST_F(PlayerEntityTest, TheFirstMoveGoesRoundTheWallArrivesOnceAimsAndIdles)
{
    Box("Wall", Vec3(0, 1.5f, 0), Vec3(10, 3, 1));
    Layout({{Vec3(0, 0, -5), 0.0f, Stance::Stand, Stance::Stand}, {Vec3(0, 0, 5), 0.0f, Stance::Crouch}});
    Record<PlayerMoveToNewAreaFinishEventArgs>();
    PlayerEntity& p = ShowPlayer();
    EXPECT_TRUE(InState(p, "PlayerMoveState")) << "a first area without carrier starts walking at once";
    EXPECT_EQ(p.MoveSpeed(), PlayerEntity::MOVE_SPEED);
    EXPECT_FALSE(Agent(p).UpdatePosition()) << "the clips carry him";
    Step();
    ASSERT_NE(p.Shadow(), nullptr) << "the shadow is loaded with the show";
    EXPECT_EQ(p.Shadow()->Follow(), &p.transform());

    float closestToWall = 1e9f;
    const int frames = StepUntil(
        [&] {
            const Vec3 at = p.transform().Position();
            const float dx = std::max(0.0f, std::abs(at.x) - 5.0f), dz = std::max(0.0f, std::abs(at.z) - 0.5f);
            closestToWall = std::min(closestToWall, std::sqrt(dx * dx + dz * dz));
            return FiredCount<PlayerMoveToNewAreaFinishEventArgs>() > 0;
        },
        60 * 30);
    ASSERT_GE(frames, 0) << "never arrived; stands at " << p.transform().Position().x << ", "
                         << p.transform().Position().z;
    EXPECT_GT(closestToWall, 0.1f) << "walked through the wall";
    EXPECT_LT(glm::distance(p.transform().Position(), Vec3(0, 0, 5)), 0.5f);
    EXPECT_GT(frames, 60 * 4) << "the way round is longer than 10 m at 2.5 m/s";
    EXPECT_TRUE(InState(p, "PlayerAimState"));
    EXPECT_TRUE(Anim(p).GetBool(PlayerAnimator::Aiming));
    EXPECT_FLOAT_EQ(Anim(p).GetFloat(PlayerAnimator::NextStance), 1.0f) << "the next hide point's crouch";

    // 1.25 s of aiming, then idle; the arrival was reported once.
    const int aimFrames = StepUntil([&] { return InState(p, "PlayerIdleState"); }, 200);
    EXPECT_NEAR(aimFrames * kPlayerFrame, PlayerAimState::AIM_SECONDS, 2 * kPlayerFrame);
    EXPECT_FALSE(Anim(p).GetBool(PlayerAnimator::Aiming));
    Step(60);
    EXPECT_EQ(FiredCount<PlayerMoveToNewAreaFinishEventArgs>(), 1);
    EXPECT_EQ(m_Log.Count(fw::LogLevel::Error), 0u);

    // The hide takes the machine, the shadow and the agent away.
    const eng::WeakRef<eng::GameObject> shadow = &p.Shadow()->gameObject();
    m_Entities->HideEntity(m_PlayerId);
    Step();
    EXPECT_EQ(p.GetFsm(), nullptr);
    EXPECT_EQ(m_Host->Get<fw::FsmComponent>()->Count(), 0u);
    EXPECT_TRUE(shadow.Expired() || shadow->Destroyed());
    EXPECT_EQ(p.Shadow(), nullptr);
    EXPECT_FALSE(Agent(p).Enabled());
}

// The scope opening while he still aims after arriving sends him to idle, which freezes the animator.
TEST_F(PlayerEntityTest, OpeningTheScopeMidAimIdlesWithTheAnimatorFrozen)
{
    Layout({{Vec3(0, 0, -1.5f), 0.0f, Stance::Stand, Stance::Stand}, {Vec3(0, 0, 1.5f), 0.0f, Stance::Stand}});
    PlayerEntity& p = ShowPlayer();
    ASSERT_GE(StepUntil([&] { return InState(p, "PlayerAimState"); }, 600), 0);
    Step(10);
    // The level walks through to the open-scope transition, as the HUD's open does.
    Level().ChangeLevelState(LevelState::Prepare);
    Level().ProcessingArea();
    Level().MoveCameraFinish();
    Level().HeroMoveAreaFinish();
    Level().CreateAreaTargetFinish();
    Level().SetOpenShootState();
    ASSERT_EQ(Level().GetLevelState(), LevelState::OpenShootCam);
    Step();
    EXPECT_TRUE(InState(p, "PlayerIdleState")) << "the aim ends before its 1.25 s";
    Level().FinishOpenShootState();
    ASSERT_TRUE(Level().IsOpenScope());
    Step(30);  // past the blend into idle
    EXPECT_EQ(Anim(p).Speed(), 0.0f);
}

// From one hide point's stance into the next move's: at once, or after 1.0 s; the stance-change
// flag is raised for every change but standing to standing.
TEST_F(PlayerEntityTest, StanceChangesWaitOrGoAtOnceByTheirPair)
{
    struct Case {
        Stance from, to;
        bool immediate;
    };
    const Case cases[] = {
        {Stance::Crouch, Stance::Stand, true},  {Stance::Stand, Stance::Stand, true},
        {Stance::Prone, Stance::Prone, true},   {Stance::Crouch, Stance::Crouch, false},
        {Stance::Stand, Stance::Prone, false},  {Stance::Stand, Stance::Crouch, false},
        {Stance::Prone, Stance::Stand, false},  {Stance::Crouch, Stance::Prone, false},
        {Stance::Prone, Stance::Crouch, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerStanceChangeState::IsImmediate(c.from, c.to), c.immediate)
            << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to);
    }

    // Through a running player: area 1 is reached standing, then the Run order leaves its
    // stance for the next move's.
    for (const Case& c : {cases[0], cases[1], cases[4]}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.from)) + " -> " + std::to_string(static_cast<int>(c.to)));
        TearDown();
        SetUp();
        Layout({{Vec3(0, 0, -1.5f), 0.0f, Stance::Stand, Stance::Stand},
                {Vec3(0, 0, 1.5f), 0.0f, c.from, c.to},
                {Vec3(3, 0, 1.5f), 0.0f, Stance::Stand}});
        PlayerEntity& p = ShowPlayer();
        ASSERT_GE(StepUntil([&] { return InState(p, "PlayerIdleState"); }, 900), 0);
        Session().AdvanceArea();
        Step();
        EXPECT_EQ(p.BlindageStance(), c.from);
        m_Events->Fire(nullptr, AreaStartEventArgs::Create());
        ASSERT_GE(StepUntil([&] { return InState(p, "PlayerStanceChangeState"); }, 60), 0);
        EXPECT_EQ(Anim(p).GetBool(PlayerAnimator::StanceChange), !(c.from == Stance::Stand && c.to == Stance::Stand));
        const int frames = StepUntil([&] { return InState(p, "PlayerMoveState"); }, 120);
        if (c.immediate) {
            EXPECT_LE(frames, 1);
        } else {
            EXPECT_NEAR(frames * kPlayerFrame, PlayerStanceChangeState::CHANGE_SECONDS, 2 * kPlayerFrame);
        }
        EXPECT_FALSE(Anim(p).GetBool(PlayerAnimator::StanceChange));
    }
}

// An upright move plays the footstep and stops it on arrival; a prone move plays none. A pause
// mid-move holds everything still and the footstep paused; the resume walks on.
TEST_F(PlayerEntityTest, FootstepsPlayUprightPauseWithThePlayerAndStopOnArrival)
{
    Layout({{Vec3(0, 0, -4), 0.0f, Stance::Stand, Stance::Stand}, {Vec3(0, 0, 4), 0.0f, Stance::Stand}});
    PlayerEntity& p = ShowPlayer();
    Step(30);
    const fw::NullAudioOutput::Voice* step = Footstep(p);
    ASSERT_NE(step, nullptr);
    const int serial = *p.GetFsm()->GetState<PlayerMoveState>()->FootstepSerialId();
    EXPECT_TRUE(m_Sound->IsPlayingSound(serial));
    EXPECT_NE(step->Start.AssetName.find("Run"), std::string::npos) << "the Run sound: " << step->Start.AssetName;

    p.Pause();
    Step();
    const Vec3 held = p.transform().Position();
    Step(120);
    EXPECT_EQ(p.transform().Position(), held) << "nothing moves while paused";
    EXPECT_TRUE(m_Sound->IsPausedSound(serial));
    EXPECT_EQ(Anim(p).Speed(), 0.0f);
    EXPECT_EQ(Agent(p).Speed(), 0.0f);
    p.Resume();
    Step(10);
    EXPECT_FALSE(m_Sound->IsPausedSound(serial));
    EXPECT_NE(p.transform().Position(), held) << "the resume walks on";

    ASSERT_GE(StepUntil([&] { return InState(p, "PlayerAimState"); }, 900), 0);
    EXPECT_FALSE(m_Sound->IsPlayingSound(serial)) << "stopped on arrival";

    // A prone move, from a fresh yard: no footstep at all.
    TearDown();
    SetUp();
    Layout({{Vec3(0, 0, -1.5f), 0.0f, Stance::Prone, Stance::Prone}, {Vec3(0, 0, 1.5f), 0.0f, Stance::Prone}});
    PlayerEntity& prone = ShowPlayer();
    Step(5);
    EXPECT_TRUE(InState(prone, "PlayerMoveState"));
    EXPECT_FALSE(prone.GetFsm()->GetState<PlayerMoveState>()->FootstepSerialId());
    EXPECT_TRUE(m_Audio->Voices().empty());
}

// A layout without a pass stance for the first move: it goes as standing, logged once, and the
// player arrives; nothing that is not a number reaches the agent.
TEST_F(PlayerEntityTest, AFirstMoveWithoutAPassStanceStillArrives)
{
    Layout({{Vec3(0, 0, -2), 0.0f, Stance::Stand, Stance::None}, {Vec3(0, 0, 2), 0.0f, Stance::Stand}});
    Record<PlayerMoveToNewAreaFinishEventArgs>();
    m_Log.Reset();
    PlayerEntity& p = ShowPlayer();
    EXPECT_EQ(p.MoveSpeed(), PlayerEntity::MOVE_SPEED);
    const int frames = StepUntil(
        [&] {
            EXPECT_TRUE(Finite(Agent(p).NextPosition()) && Finite(Agent(p).Velocity()));
            return FiredCount<PlayerMoveToNewAreaFinishEventArgs>() > 0;
        },
        900);
    EXPECT_GE(frames, 0);
    EXPECT_EQ(m_Log.Count(fw::LogLevel::Error, "pass stance"), 1u);

    // A move that starts where it ends has no way left to run: he is at its end and turns to the
    // next hide point's facing on the way in, as a move near its end does.
    TearDown();
    SetUp();
    Layout({{Vec3(0, 0, 0), 0.0f, Stance::Stand, Stance::Stand}, {Vec3(0, 0, 0), 90.0f, Stance::Stand}});
    PlayerEntity& still = ShowPlayer();
    const Vec3 facing = still.transform().Forward();
    ASSERT_GE(StepUntil([&] { return InState(still, "PlayerAimState"); }, 120), 0);
    EXPECT_TRUE(Finite(still.transform().Position()));
    const float turned =
        glm::degrees(std::acos(std::clamp(glm::dot(still.transform().Forward(), facing), -1.0f, 1.0f)));
    EXPECT_GT(turned, 1.0f) << "he arrived without turning";
}

// In a helicopter area he rides the carrier: his machine starts idle, the area start gives no Run
// order, and the hide takes him off the carrier before the carrier goes with the player's children.
TEST_F(PlayerEntityTest, InAHelicopterAreaHeRidesTheCarrierAndLeavesItBeforeItGoes)
{
    eng::GameObject& pathObject = m_Engine->CreateGameObject("CarrierPath", kYardScene);
    pathObject.AddComponent<rig::SmoothPath>().SetWaypoints({{Vec3(0, 10, -20)}, {Vec3(0, 10, 0)}});
    Layout({{Vec3(0, 0, -5), 0.0f, Stance::Stand, Stance::Stand, CarrierType::Helicopter, "CarrierPath"},
            {Vec3(0, 0, 5), 0.0f, Stance::Stand}});
    PlayerEntity& p = ShowPlayer();
    EXPECT_TRUE(InState(p, "PlayerIdleState"));
    ASSERT_GE(StepUntil([&] { return p.CarrierId() != 0 && m_Entities->HasEntity(p.CarrierId()); }, 30), 0);
    Step();
    fw::Entity* carrier = m_Entities->GetEntity(p.CarrierId());
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(m_Entities->GetParentEntity(m_PlayerId), carrier);
    EXPECT_EQ(p.transform().LocalPosition(), PlayerEntity::CARRIER_SEAT);
    m_Events->Fire(nullptr, AreaStartEventArgs::Create());
    Step(2);
    EXPECT_NE(p.Action(), PlayerAction::Run);

    const int carrierId = p.CarrierId();
    m_Entities->HideEntity(m_PlayerId);
    Step();
    EXPECT_FALSE(m_Entities->HasEntity(carrierId)) << "the carrier went with the player's hide";
    EXPECT_EQ(m_Entities->GetParentEntity(m_PlayerId), nullptr);
    EXPECT_FALSE(p.gameObject().Destroyed());
}

}  // namespace
}  // namespace game::testing
