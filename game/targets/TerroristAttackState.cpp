/*
 * Drives the armed man's attack in two phases: he first turns his body toward the aim point, then
 * tracks it with the animator's aim angles and fires bursts. One timer serves the turn, the wait
 * and the firing pose in succession, so it is reset at each change. OnEnter rolls the first delay
 * and the side to aim at; OnLeave ends the firing pose.
 */
#include "game/targets/TerroristAttackState.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "game/targets/EntityShowData.h"
#include "game/targets/TerroristAnimator.h"
#include "game/targets/TerroristDeathState.h"
#include "game/targets/TerroristTarget.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

namespace game {

namespace {

// A local angle of [0, 360) as a signed one, so aiming up or right reads positive.
float Signed(float degrees)
{
    // One wrap is enough for angles within a turn: 350 becomes -10, while 180 stays 180.
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}

}  // namespace

void TerroristAttackState::Clear()
{
    m_Owner = nullptr;
    m_Timer = 0.0f;
    m_NextFireTime = DEFAULT_NEXT_FIRE_TIME;
    m_Firing = false;
    m_Turned = false;
    m_SideRoll = 0.0f;
    m_AimOffset = eng::Vec3(0.0f);
    m_AimPoint = eng::Vec3(0.0f);
    m_LookRotation = eng::Quat(1.0f, 0.0f, 0.0f, 0.0f);
    m_TargetPitch = m_TargetYaw = 0.0f;
    m_CurrentAimPitch = m_CurrentAimYaw = 0.0f;
}

void TerroristAttackState::OnEnter(fw::Fsm<TerroristTarget>& fsm)
{
    m_Owner = &fsm.Owner();
    eng::Animator* animator = m_Owner->BodyAnimator();
    if (animator != nullptr) {
        animator->SetFloat(TerroristAnimator::Posture, m_Owner->PostureValue());
        animator->SetTrigger(TerroristAnimator::Pose);
    }
    eng::Random& random = m_Owner->TargetRandom();
    m_NextFireTime = random.Range(0.0f, FIRST_FIRE_MAX);
    // Blending starts from the angles the animator already holds, so the aim does not jump on
    // entry.
    m_CurrentAimPitch = animator != nullptr ? animator->GetFloat(TerroristAnimator::AimPitch) : 0.0f;
    m_CurrentAimYaw = animator != nullptr ? animator->GetFloat(TerroristAnimator::AimYaw) : 0.0f;
    m_Timer = 0.0f;
    m_SideRoll = random.Range(0.0f, SIDE_ROLL_MAX);
    m_Turned = false;
    m_Firing = false;
    // A roll of 70 aims at +x and 30 at -x; exactly 50 also goes to -x.
    m_AimOffset = eng::Vec3(m_SideRoll > SIDE_ROLL_RIGHT ? AIM_SIDE : -AIM_SIDE, 0.0f, 0.0f);
}

void TerroristAttackState::OnUpdate(fw::Fsm<TerroristTarget>& fsm, float elapseSeconds, float)
{
    if (m_Owner == nullptr) return;
    // A pause holds only a living man; a dead one must still reach the death state.
    if (m_Owner->IsPaused() && !m_Owner->IsDead()) return;
    if (m_Owner->CurrentAction() == HumanAction::Death) {
        ChangeState<TerroristDeathState>(fsm);
        return;
    }
    m_Timer += elapseSeconds;
    const TargetEntityData* data = m_Owner->TargetData();
    const eng::Transform* shooter = data != nullptr ? data->ShooterTransform() : nullptr;
    // The timer has already advanced, so the turn time can run out while there is no shooter.
    if (shooter == nullptr) return;
    eng::Transform& body = m_Owner->transform();
    m_AimPoint = shooter->Position() + m_AimOffset;
    m_LookRotation = m_Owner->LookRotation(m_AimPoint - body.Position());
    if (!m_Turned) {
        // A step of 0.02 s covers 5 * 0.02 = 0.1 of the remaining angle; the clamp keeps a step
        // over 0.2 s from overshooting.
        body.SetRotation(
            glm::slerp(body.Rotation(), m_LookRotation, std::clamp(TURN_RATE * elapseSeconds, 0.0f, 1.0f)));
        // The turn ends by time, not by angle, and the reset makes the first fire delay count from
        // here.
        if (m_Timer > TURN_TIME) {
            m_Turned = true;
            m_Timer = 0.0f;
        }
        return;
    }
    Aim();
    BlendAim(elapseSeconds);
    eng::Animator* animator = m_Owner->BodyAnimator();
    if (m_Timer > m_NextFireTime && !m_Firing) {
        // From here the timer measures the firing pose. At 0 it cannot pass the check below, so
        // the pose lasts until at least the next update.
        m_Timer = 0.0f;
        m_Firing = true;
        m_NextFireTime = m_Owner->TargetRandom().Range(LATER_FIRE_MIN, LATER_FIRE_MAX);
        if (animator != nullptr) animator->SetBool(TerroristAnimator::Firing, true);
        m_Owner->FireBurst(m_AimPoint, m_SideRoll > SIDE_ROLL_RIGHT);
    }
    if (m_Firing && m_Timer > FIRING_POSE_TIME) {
        // The wait for the next burst starts now, after the pose.
        m_Timer = 0.0f;
        if (animator != nullptr) animator->SetBool(TerroristAnimator::Firing, false);
        m_Firing = false;
    }
}

void TerroristAttackState::Aim()
{
    eng::Transform* ik = m_Owner->IKTargetPoint();
    eng::Transform* muzzle = m_Owner->FirePos();
    if (ik == nullptr || muzzle == nullptr) return;
    const eng::Quat look = m_Owner->LookRotation(m_AimPoint - muzzle->Position());
    // The IK point is moved to the muzzle and turned first, because the local angles read below
    // are the result of that rotation.
    ik->SetPosition(muzzle->Position());
    ik->SetRotation(look);
    muzzle->SetRotation(look);
    const eng::Vec3 local = ik->LocalEulerAngles();
    // Positive x rotation tips downward but AimPitch is positive upward: a local x of 350 becomes
    // -10, then a pitch of 10.
    m_TargetPitch = -Signed(local.x);
    m_TargetYaw = Signed(local.y);
}

void TerroristAttackState::BlendAim(float dt)
{
    eng::Animator* animator = m_Owner->BodyAnimator();
    // At dt 0.1 the factor is 0.3: from 0 toward 20 the angle goes to 6, then 10.2.
    const float t = std::clamp(AIM_BLEND * dt, 0.0f, 1.0f);
    if (m_CurrentAimPitch != m_TargetPitch) {
        m_CurrentAimPitch += (m_TargetPitch - m_CurrentAimPitch) * t;
        if (animator != nullptr) animator->SetFloat(TerroristAnimator::AimPitch, m_CurrentAimPitch);
    }
    if (m_CurrentAimYaw != m_TargetYaw) {
        m_CurrentAimYaw += (m_TargetYaw - m_CurrentAimYaw) * t;
        if (animator != nullptr) animator->SetFloat(TerroristAnimator::AimYaw, m_CurrentAimYaw);
    }
}

void TerroristAttackState::OnLeave(fw::Fsm<TerroristTarget>&, bool)
{
    // Leaving in mid-burst would otherwise keep the Firing flag set in the next state.
    if (eng::Animator* animator = m_Owner != nullptr ? m_Owner->BodyAnimator() : nullptr)
        animator->SetBool(TerroristAnimator::Firing, false);
    m_Owner = nullptr;
}

}  // namespace game
