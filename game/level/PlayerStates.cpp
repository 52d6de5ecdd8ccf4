/*
 * Carries the player from one hide point to the next: idle waits for a Run order, stance change
 * gives its clip time, move brings him to the point, and aim turns him before idle returns. The
 * states share their data through the entity, whose order, stances and next point they read. Move
 * sets the order back to Idle on arrival, or aim would take the old Run for a new one. A Run order
 * that comes during aim goes straight to the stance change. A paused entity holds the timers
 * still, since the states return before counting.
 */
#include "game/level/PlayerStates.h"

#include <algorithm>
#include <cmath>

#include "game/core/GameManager.h"
#include "game/events/PlayerMoveToNewAreaFinishEventArgs.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/level/PlayerAnimator.h"
#include "game/level/PlayerEntity.h"
#include "game/models/DataLevel.h"
#include "platform/engine/Transform.h"
#include "platform/engine/nav/NavAgent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/sound/SoundComponent.h"

namespace game {

namespace {

// The animator receives the enum's integer as a float, so renumbering Stance changes the values
// its stance parameters get.
float StanceValue(Stance stance) { return static_cast<float>(static_cast<int>(stance)); }

// Heading in radians about the vertical: 0 along +z, pi/2 along +x. Pitch and roll drop out, so a
// tilted hide point cannot tip the player over.
float Yaw(const eng::Quat& rotation)
{
    const eng::Vec3 forward = rotation * eng::Vec3(0.0f, 0.0f, 1.0f);
    return std::atan2(forward.x, forward.z);
}

// Turns the player about the vertical toward the yaw of `toward`, by `t` of the way (at most all).
void TurnToward(eng::Transform& player, const eng::Transform* toward, float t)
{
    if (!toward) return;
    // Slerp takes the shorter way round: from 350 to 10 degrees he turns 20, not 340. Callers pass
    // seconds times a rate, so the turn eases out: at rate 5 a 0.02 s frame covers a tenth of the
    // angle still left, and a frame of 0.2 s or longer covers it all.
    const eng::Quat want = glm::angleAxis(Yaw(toward->Rotation()), eng::Vec3(0.0f, 1.0f, 0.0f));
    const eng::Quat have = glm::angleAxis(Yaw(player.Rotation()), eng::Vec3(0.0f, 1.0f, 0.0f));
    player.SetRotation(glm::normalize(glm::slerp(have, want, std::clamp(t, 0.0f, 1.0f))));
}

}  // namespace

// --- idle

void PlayerIdleState::OnEnter(PlayerFsm& fsm)
{
    m_Owner = &fsm.Owner();
    if (eng::Animator* animator = m_Owner->m_Animator.Get())
        animator->SetFloat(PlayerAnimator::Stance, StanceValue(m_Owner->m_BlindageType));
}

void PlayerIdleState::OnUpdate(PlayerFsm& fsm, float, float)
{
    PlayerEntity& p = *m_Owner;
    if (p.m_IsPaused) return;
    // A running blend finishes first, so the figure is not frozen between two poses; a Run order
    // waits for it as well.
    if (eng::Animator* animator = p.m_Animator.Get(); animator && animator->InTransition(0)) return;
    if (p.m_DataLevel && p.m_DataLevel->IsOpenScope()) p.FreezeAnimator(true);
    if (p.m_Action == PlayerAction::Run) {
        // The move takes its steps from the clips' root motion, so the animator has to run again
        // before this state is left.
        p.FreezeAnimator(false);
        ChangeState<PlayerStanceChangeState>(fsm);
    }
}

void PlayerIdleState::OnLeave(PlayerFsm&, bool) { m_Owner = nullptr; }

// --- stance change

bool PlayerStanceChangeState::IsImmediate(Stance from, Stance to)
{
    // Pairs not listed wait the full time, stand to crouch for one.
    return ((from == Stance::Crouch || from == Stance::Stand) && to == Stance::Stand) ||
           (from == Stance::Prone && to == Stance::Prone);
}

void PlayerStanceChangeState::Clear()
{
    m_Owner = nullptr;
    m_From = m_To = Stance::None;
    m_Timer = 0.0f;
}

void PlayerStanceChangeState::OnEnter(PlayerFsm& fsm)
{
    m_Owner = &fsm.Owner();
    PlayerEntity& p = *m_Owner;
    // Both stances are copied on entry, so a change of area during the wait does not alter the
    // change being timed.
    m_From = p.m_BlindageType;
    m_To = p.m_PassAreaType;
    p.SetRootMotion(true);
    if (eng::NavAgent* agent = p.m_Agent.Get()) {
        // An earlier arrival left the agent stopped. It is released here, but its turning stays
        // off until the move state hands it back.
        agent->SetStopped(false);
        agent->SetUpdateRotation(false);
    }
    if (eng::Animator* animator = p.m_Animator.Get()) {
        animator->SetFloat(PlayerAnimator::MoveStance, StanceValue(m_To));
        // Only stand to stand leaves the flag down. Crouch to stand raises it although it needs no
        // wait, and the first unpaused update lowers it.
        animator->SetBool(PlayerAnimator::StanceChange, !(m_From == Stance::Stand && m_To == Stance::Stand));
    }
    m_Timer = 0.0f;
}

void PlayerStanceChangeState::OnUpdate(PlayerFsm& fsm, float elapseSeconds, float)
{
    if (m_Owner->m_IsPaused) return;
    m_Timer += elapseSeconds;
    // An immediate change passes on the first unpaused update; otherwise four frames of 0.25 s add
    // up to the one second needed.
    if (IsImmediate(m_From, m_To) || m_Timer >= CHANGE_SECONDS) {
        if (eng::Animator* animator = m_Owner->m_Animator.Get()) animator->SetBool(PlayerAnimator::StanceChange, false);
        ChangeState<PlayerMoveState>(fsm);
    }
}

void PlayerStanceChangeState::OnLeave(PlayerFsm&, bool) { m_Owner = nullptr; }

// --- move

void PlayerMoveState::Clear()
{
    m_Owner = nullptr;
    m_Stance = Stance::None;
    m_FootstepId.reset();
    m_SoundPaused = m_HandStep = m_Approached = false;
    m_StartDistance = 0.0f;
}

void PlayerMoveState::OnEnter(PlayerFsm& fsm)
{
    m_Owner = &fsm.Owner();
    PlayerEntity& p = *m_Owner;
    // First, so that a move without a pass stance goes as standing throughout.
    p.ApplyMoveSpeed();
    m_Stance = p.m_PassAreaType;
    p.SetRootMotion(true);
    if (eng::Animator* animator = p.m_Animator.Get()) {
        animator->SetFloat(PlayerAnimator::MoveStance, StanceValue(m_Stance));
        animator->SetBool(PlayerAnimator::Moving, true);
    }
    if (eng::NavAgent* agent = p.m_Agent.Get()) {
        agent->SetStopped(false);
        agent->SetUpdateRotation(true);
        agent->GoTo(p.m_NextPoint);
    }
    m_FootstepId.reset();
    // A crawl has no footsteps: the id stays empty, and the pause, resume and stop steps below
    // skip the sound.
    if (m_Stance == Stance::Stand || m_Stance == Stance::Crouch) {
        if (fw::SoundComponent* sound = GameManager::Sound())
            m_FootstepId = SoundExtension::PlaySound(*sound, SoundId::Run, &p.gameObject());
    }
    m_SoundPaused = false;
    m_HandStep = false;
    m_Approached = false;
    // The straight-line length of the move, by which RemainingRatio divides; the turning
    // thresholds therefore scale with the walk.
    m_StartDistance = glm::distance(p.transform().Position(), p.m_NextPoint);
}

void PlayerMoveState::OnUpdate(PlayerFsm& fsm, float elapseSeconds, float)
{
    PlayerEntity& p = *m_Owner;
    fw::SoundComponent* sound = GameManager::Sound();
    if (p.m_IsPaused) {
        // The flag makes this a single call on the first paused frame. It is set without footsteps
        // too, and the resume then merely clears it.
        if (m_FootstepId && !m_SoundPaused && sound) sound->PauseSound(*m_FootstepId);
        m_SoundPaused = true;
        return;
    }
    if (m_SoundPaused) {
        if (m_FootstepId && sound) sound->ResumeSound(*m_FootstepId);
        m_SoundPaused = false;
    }
    eng::NavAgent* agent = p.m_Agent.Get();
    if (!agent) return;
    const eng::Vec3 d = agent->Destination() - p.transform().Position();
    // Kept squared to match the _SQR limits: 5 is about 2.24 m and 0.5 about 0.71 m. It is taken
    // before this frame's hand step.
    const float s = glm::dot(d, d);
    // The agent drops its path when it is switched on again (the first frame after the show):
    // he is not there yet, so the same destination is asked again.
    if (!agent->HasPath() && !m_Approached && s >= ARRIVE_SQR) agent->GoTo(agent->Destination());
    if (m_Stance == Stance::Prone) {
        ApproachProne(s, elapseSeconds);
    } else {
        ApproachUpright(s, elapseSeconds);
    }
    // No division: a speed of 0 must not keep the player from arriving.
    if (s < ARRIVE_SQR && glm::length(agent->Velocity()) < ARRIVE_SPEED_RATIO * std::abs(agent->Speed())) Arrive(fsm);
}

void PlayerMoveState::ApproachUpright(float sqrDistance, float elapseSeconds)
{
    PlayerEntity& p = *m_Owner;
    if (sqrDistance < UPRIGHT_APPROACH_SQR) {
        if (!m_Approached) {
            m_Approached = true;
            if (eng::Animator* animator = p.m_Animator.Get()) animator->SetBool(PlayerAnimator::Moving, false);
            // From here StepToPoint moves him, so root motion goes off; otherwise clip and hand
            // step would both push him.
            p.SetRootMotion(false);
        }
        m_HandStep = true;
    }
    if (!m_HandStep) return;
    StepToPoint(elapseSeconds);
    const float ratio = RemainingRatio();
    // On a 10 m walk the turn starts with less than 2 m left. On a 20 m walk the approach itself
    // begins near 0.11, so he turns at once. The agent's own turning goes off first, or it would
    // pull him back to the path's direction.
    if (ratio < UPRIGHT_TURN_RATIO) {
        if (eng::NavAgent* agent = p.m_Agent.Get()) agent->SetUpdateRotation(false);
        TurnToArea(elapseSeconds);
    }
    if (ratio < UPRIGHT_STEP_OFF_RATIO) m_HandStep = false;
}

void PlayerMoveState::ApproachProne(float sqrDistance, float elapseSeconds)
{
    PlayerEntity& p = *m_Owner;
    // The crawl's approach starts at about 0.71 m, much later than the upright one. It stops the
    // agent and leaves root motion on.
    if (sqrDistance < PRONE_APPROACH_SQR && !m_Approached) {
        m_Approached = true;
        if (eng::Animator* animator = p.m_Animator.Get()) animator->SetBool(PlayerAnimator::Moving, false);
        if (eng::NavAgent* agent = p.m_Agent.Get()) agent->SetStopped(true);
        m_HandStep = true;
    }
    if (!m_HandStep) return;
    if (RemainingRatio() < PRONE_TURN_RATIO) {
        if (eng::NavAgent* agent = p.m_Agent.Get()) agent->SetUpdateRotation(false);
        TurnToArea(elapseSeconds);
    }
}

void PlayerMoveState::StepToPoint(float elapseSeconds)
{
    PlayerEntity& p = *m_Owner;
    eng::Transform& t = p.transform();
    const eng::Vec3 here = t.Position();
    eng::Vec3 to = p.m_NextPoint - here;
    // Only the ground distance counts, and the step is capped by it so he cannot overshoot: a 0.02
    // s frame allows 0.06 m, but with 0.04 m left he moves 0.04 m. The length check avoids
    // dividing by zero on the point itself.
    to.y = 0.0f;
    const float length = glm::length(to);
    const float step = STEP_SPEED * elapseSeconds;
    eng::Vec3 next = here;
    if (length > 1e-6f) next += to * (std::min(step, length) / length);
    if (eng::NavAgent* agent = p.m_Agent.Get()) {
        // The agent keeps its own height on the navigation mesh, while the figure is put on the
        // ground below it. Giving the agent the ground height would take it off its mesh.
        next.y = agent->NextPosition().y;
        agent->SetNextPosition(next);
        next.y = p.OnGround(next).y;
    }
    t.SetPosition(next);
}

void PlayerMoveState::TurnToArea(float elapseSeconds)
{
    PlayerEntity& p = *m_Owner;
    TurnToward(p.transform(), p.m_NextHidePoint.Get(), elapseSeconds * TURN_RATE);
}

float PlayerMoveState::RemainingRatio() const
{
    const eng::NavAgent* agent = m_Owner->m_Agent.Get();
    // Zero lies below each turning threshold, so a move without length still lets him turn to the
    // area.
    if (!agent || m_StartDistance <= 0.0f) return 0.0f;
    return agent->RemainingDistance() / m_StartDistance;
}

void PlayerMoveState::Arrive(PlayerFsm& fsm)
{
    PlayerEntity& p = *m_Owner;
    p.m_Action = PlayerAction::Idle;
    if (eng::Animator* animator = p.m_Animator.Get()) {
        animator->SetFloat(PlayerAnimator::NextStance, StanceValue(p.m_NextBlindageType));
        animator->SetBool(PlayerAnimator::Moving, false);
    }
    if (eng::NavAgent* agent = p.m_Agent.Get()) {
        agent->SetStopped(true);
        agent->SetUpdateRotation(true);
    }
    p.SetRootMotion(false);
    StopFootstep();
    // The order is already Idle and the agent, root motion and footsteps are off when the event is
    // fired, so a Run order given in answer is not overwritten here.
    if (fw::EventComponent* events = GameManager::Event())
        events->Fire(&p, PlayerMoveToNewAreaFinishEventArgs::Create());
    ChangeState<PlayerAimState>(fsm);
}

void PlayerMoveState::StopFootstep()
{
    if (m_FootstepId) {
        if (fw::SoundComponent* sound = GameManager::Sound()) sound->StopSound(*m_FootstepId);
    }
    m_FootstepId.reset();
    m_SoundPaused = false;
}

// An ordinary leave comes through Arrive, which has already stopped the footsteps.
void PlayerMoveState::OnLeave(PlayerFsm&, bool isShutdown)
{
    // A move cut short (the level left mid-walk) must not leave the footsteps running.
    if (isShutdown) StopFootstep();
    m_Owner = nullptr;
}

// --- aim

void PlayerAimState::Clear()
{
    m_Owner = nullptr;
    m_Timer = 0.0f;
}

void PlayerAimState::OnEnter(PlayerFsm& fsm)
{
    m_Owner = &fsm.Owner();
    if (eng::Animator* animator = m_Owner->m_Animator.Get()) animator->SetBool(PlayerAnimator::Aiming, true);
    m_Timer = 0.0f;
}

void PlayerAimState::OnUpdate(PlayerFsm& fsm, float elapseSeconds, float)
{
    PlayerEntity& p = *m_Owner;
    if (p.m_IsPaused) return;
    TurnToward(p.transform(), p.m_HidePoint.Get(), elapseSeconds * TURN_RATE);
    m_Timer += elapseSeconds;
    if (p.m_Action == PlayerAction::Run) {
        ChangeState<PlayerStanceChangeState>(fsm);
        return;
    }
    // The level is opening the shooting camera but the scope is not open yet: the aim ends early,
    // so that idle is reached and can freeze the figure once it is.
    const bool scopeOpening =
        p.m_DataLevel && p.m_DataLevel->GetLevelState() == LevelState::OpenShootCam && !p.m_DataLevel->IsOpenScope();
    if (scopeOpening || m_Timer >= AIM_SECONDS) EndAim(fsm);
}

void PlayerAimState::EndAim(PlayerFsm& fsm)
{
    if (eng::Animator* animator = m_Owner->m_Animator.Get()) animator->SetBool(PlayerAnimator::Aiming, false);
    ChangeState<PlayerIdleState>(fsm);
}

// After EndAim the flag is already down, and lowering it again changes nothing.
void PlayerAimState::OnLeave(PlayerFsm&, bool)
{
    // A Run order cuts the aim short: the animator must not stay aiming through the move.
    if (m_Owner) {
        if (eng::Animator* animator = m_Owner->m_Animator.Get()) animator->SetBool(PlayerAnimator::Aiming, false);
    }
    m_Owner = nullptr;
}

}  // namespace game
