/*
 * Takes a person target through its pooled life. OnInit finds the parts on the object, OnShow
 * clears what the last show left of hits, falls and counted deaths before the kind builds its
 * machine, and OnHide takes ragdoll, pause and machine back down. A bullet reaches the ragdoll in
 * two steps: RememberHit keeps the collider and point, and FallFromHit later turns them into a
 * RagdollThrow that Throw hands to a manager. Pause and Resume share m_HeldWalk, which is filled
 * only while a pause holds the agent still.
 */
#include "game/targets/HumanTargetEntity.h"

#include <string>
#include <vector>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataTarget.h"
#include "game/models/DataUITask.h"
#include "game/models/TaskType.h"
#include "game/targets/BodyColliderScript.h"
#include "game/targets/EntityShowData.h"
#include "game/targets/IKController.h"
#include "game/targets/RagdollManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/Transform.h"
#include "platform/engine/nav/NavAgent.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/SceneBuildContext.h"

namespace game {

HumanTargetEntity::HumanTargetEntity(eng::GameObject& owner) : TargetableEntity(owner) {}

void HumanTargetEntity::ReadHumanFields(const eng::ComponentFields& f)
{
    // Each member's present value is passed as the default, so a key left out of the entry keeps
    // the header's factor.
    m_isCanRagDoll = f.Bool("m_isCanRagDoll", m_isCanRagDoll);
    m_HitBounce = f.Float("m_HitBounce", m_HitBounce);
    m_UpBounce = f.Float("m_UpBounce", m_UpBounce);
    m_BackBounce = f.Float("m_BackBounce", m_BackBounce);
    m_BombBounce = f.Float("m_BombBounce", m_BombBounce);
    m_BombUpBounce = f.Float("m_BombUpBounce", m_BombUpBounce);
}

HumanTargetEntity::~HumanTargetEntity() = default;

eng::GameObject* HumanTargetEntity::FieldObjectOrNone(const eng::ComponentFields& fields,
                                                      const eng::SceneBuildContext& context, std::string_view key,
                                                      const char* typeName)
{
    // A key left out gives null in silence and an empty path is never warned about; a path that
    // finds nothing is logged and still gives null. The caller therefore has to accept null in
    // every case.
    if (!fields.Has(key)) return nullptr;
    const std::string path = fields.Text(key);
    eng::GameObject* found = context.FindObject(path);
    if (found == nullptr && !path.empty())
        GameLog::LogWarning("{}: {} names no object '{}' in {}", typeName, key, path, context.Source());
    return found;
}

// An object named "Guard" shown with serial id 12 gets the machine name "Guard#12".
std::string HumanTargetEntity::FsmName() const { return gameObject().Name() + "#" + std::to_string(GetEntityId()); }

void HumanTargetEntity::WarnIfNoMachines(const char* typeName) const
{
    if (GameManager::Fsm() == nullptr)
        GameLog::LogError("{}: no state machine component; {} stays still", typeName, gameObject().Name());
}

void HumanTargetEntity::SetNavAgent(eng::NavAgent* agent) { m_NavAgent = agent; }
void HumanTargetEntity::SetBodyAnimator(eng::Animator* animator) { m_BodyAnimator = animator; }
IKController* HumanTargetEntity::HandIK() const { return m_HandIK.Get(); }
void HumanTargetEntity::SetHandIK(IKController* ik) { m_HandIK = ik; }
RagdollManagerHum* HumanTargetEntity::GetRagdollManager() const { return m_RagdollManager.Get(); }

eng::Random& HumanTargetEntity::TargetRandom() const
{
    // The model is known only from the first OnShow on. Before that the engine's "targets" stream
    // serves, and without an engine a static one that all persons share, so the reference returned
    // is valid at any time.
    if (m_DataTarget != nullptr) return m_DataTarget->GetRandom();
    if (eng::Engine* engine = eng::Engine::Current()) return engine->GetRandom("targets");
    static eng::Random fallback;
    return fallback;
}

void HumanTargetEntity::SetAction(HumanAction action)
{
    // The old action moves over even when the new one is the same: Run, Attack, Attack leaves
    // Attack as the previous action, not Run.
    m_PreviousAction = m_CurrentAction;
    m_CurrentAction = action;
}

void HumanTargetEntity::OnInit(const std::any& userData)
{
    TargetableEntity::OnInit(userData);
    eng::GameObject& self = gameObject();
    // The parts are held by weak references and any of them may be absent, which is why the
    // methods below test each one before use.
    m_BodyAnimator = self.GetComponent<eng::Animator>();
    m_HandIK = self.GetComponent<IKController>();
    m_RagdollManager = self.GetComponent<RagdollManagerHum>();
    m_NavAgent = self.GetComponent<eng::NavAgent>();
    // The walk mesh lies a little above the ground it is built from: his feet go on the ground.
    if (eng::NavAgent* agent = NavAgent())
        agent->SetGround(
            [&physics = self.engine().Physics()](const eng::Vec3& onMesh) { return GroundUnder(physics, onMesh); });
}

eng::Vec3 HumanTargetEntity::GroundUnder(eng::PhysicsWorld& physics, const eng::Vec3& onMesh)
{
    // From above the mesh point (below the next stair step) to a little under it: the roof, crate or
    // land the mesh was built on.
    constexpr float kAbove = 0.4f;  // m
    // The ray starts 0.4 m above the mesh point and is 0.8 m long, so it ends 0.4 m below it: for
    // a point at height 10 it finds ground between 10.4 and 9.6.
    constexpr float kReach = 0.8f;  // m
    const eng::LayerMask ground =
        eng::Layers::MaskOf(eng::Layers::kScenery) | eng::Layers::MaskOf(eng::Layers::kNoShadow);
    const auto hit = physics.CastRay({onMesh + eng::Vec3(0.0f, kAbove, 0.0f), eng::Vec3(0.0f, -1.0f, 0.0f)}, kReach,
                                     ground, eng::Triggers::Ignore);
    // Only the height is taken from the hit. x and z stay those of the mesh, so the correction
    // never shifts the walker sideways, and a miss leaves the point as it was.
    return hit ? eng::Vec3(onMesh.x, hit->Point.y, onMesh.z) : onMesh;
}

void HumanTargetEntity::OnShow(const std::any& userData)
{
    // The body goes back under animation first, so that the base show and the kind's machine do
    // not start from a ragdoll pose.
    SnapToAnimation();
    TargetableEntity::OnShow(userData);
    const TargetEntityData* data = TargetData();
    const TargetInfo* info = data != nullptr ? data->GetTargetInfo() : nullptr;
    // Without show data he gets zero health and the type None, not the values of his last show.
    SetHealth(info != nullptr ? info->Health() : 0.0f);
    m_TargetType = data != nullptr ? data->GetTargetType() : TargetType::None;
    m_DataTarget = GetDataManager<DataTarget>();
    m_DataLevel = GetDataManager<DataLevel>();
    // The agent starts each show switched off, and nothing in this class switches it on, so
    // whoever makes him walk has to enable it first.
    if (eng::NavAgent* agent = NavAgent()) agent->SetEnabled(false);
    // A collider of the last show may still stand; a death without a hit of this show throws nothing.
    m_LastHitCollider = nullptr;
    m_LastHitPoint = eng::Vec3(0.0f);
    m_DeathCounted = false;
    m_DroppedNow = false;
    m_Throw.reset();
    // The lines after this call clear the fall flag and OnBlendEnd, so a BuildFsm that set either
    // of them would lose it again.
    BuildFsm();
    m_IsRagdolled = false;
    if (RagdollManagerHum* manager = GetRagdollManager()) manager->OnBlendEnd = nullptr;
}

void HumanTargetEntity::OnHide(bool isShutdown, const std::any& userData)
{
    SnapToAnimation();
    if (eng::Animator* animator = BodyAnimator()) animator->SetEnabled(true);
    TargetableEntity::OnHide(isShutdown, userData);
    if (eng::NavAgent* agent = NavAgent()) {
        // Hidden while paused: the next show walks as a fresh one.
        if (m_HeldWalk) agent->SetStopped(m_HeldWalk->stopped);
        agent->SetEnabled(false);
    }
    // Emptied before Resume runs, so that Resume does not give the old velocity to an agent just
    // disabled. It then only ends the base class's pause and restores the animator's speed.
    m_HeldWalk.reset();
    DestroyFsm();
    Resume();
}

void HumanTargetEntity::ResetRagdoll()
{
    // With the flag down FallFromHit may throw again. m_DroppedNow and m_Throw stay, so IsRagdoll
    // remains true until SnapToAnimation or the next show clears them.
    m_IsRagdolled = false;
    if (RagdollManagerHum* manager = GetRagdollManager()) {
        manager->BlendToAnimation();
        manager->ProcessRequests();
    }
}

void HumanTargetEntity::SnapToAnimation()
{
    // ResetRagdoll alone would leave a blend running; ResetToAnimated after it puts the pose back
    // at once.
    ResetRagdoll();
    if (RagdollManagerHum* manager = GetRagdollManager()) manager->ResetToAnimated();
    m_DroppedNow = false;
    m_Throw.reset();
}

void HumanTargetEntity::RagdollNow()
{
    // Set with or without a manager, so IsRagdoll reports the drop in both cases. m_IsRagdolled is
    // left alone, and a bullet can still throw the dropped body.
    m_DroppedNow = true;
    if (RagdollManagerHum* manager = GetRagdollManager()) manager->RagdollNow();
}

void HumanTargetEntity::Throw(RagdollThrow fall)
{
    // The manager of the bone that was hit goes before the character's own. With neither, nothing
    // is pushed, but the fall is still recorded.
    RagdollManager* manager = fall.Manager != nullptr ? fall.Manager : GetRagdollManager();
    if (manager != nullptr) manager->StartRagdoll(fall.Bones, fall.HitForce, fall.OverallVelocity, false);
    // The move comes last because StartRagdoll reads its bones and forces from the same object.
    m_Throw = std::move(fall);
}

void HumanTargetEntity::Die()
{
    // The action changes before the base class handles the death, so code run from there already
    // sees Death.
    SetAction(HumanAction::Death);
    TargetableEntity::Die();
    // A second Die in the same show repeats the action change and the base death but adds nothing
    // to the tasks. OnShow lowers the flag for the next life.
    if (m_DeathCounted) return;
    m_DeathCounted = true;
    if (DataUITask* tasks = GetDataManager<DataUITask>()) {
        tasks->SetAssignmentCount(TaskType::KillFoeTask1);
        tasks->SetAssignmentCount(TaskType::KillFoeTask2);
    }
}

void HumanTargetEntity::Pause()
{
    TargetableEntity::Pause();
    if (eng::Animator* animator = BodyAnimator()) animator->SetSpeed(0.0f);
    // The states wait while paused, but the agent would walk on along its path: it stands where it
    // is, and keeps the path for the resume.
    eng::NavAgent* agent = NavAgent();
    // A second Pause must not save again: it would store the stopped agent with zero velocity over
    // the real walk, and Resume would leave him standing.
    if (agent == nullptr || m_HeldWalk) return;
    m_HeldWalk = HeldWalk{agent->IsStopped(), agent->Velocity()};
    agent->SetStopped(true);
    agent->SetVelocity(eng::Vec3{0.0f});
}

void HumanTargetEntity::Resume()
{
    TargetableEntity::Resume();
    // The speed becomes 1 whatever it was before the pause; only the agent's state is saved.
    if (eng::Animator* animator = BodyAnimator()) animator->SetSpeed(1.0f);
    // Nothing is held if no pause stopped the agent, and a Resume then leaves it alone.
    if (!m_HeldWalk) return;
    if (eng::NavAgent* agent = NavAgent()) {
        agent->SetStopped(m_HeldWalk->stopped);
        agent->SetVelocity(m_HeldWalk->velocity);
    }
    m_HeldWalk.reset();
}

void HumanTargetEntity::FallFromHit()
{
    if (m_IsRagdolled) return;
    // Raised before the throw and even if no collider is left, so later calls in this show throw
    // nothing until ResetRagdoll lowers it.
    m_IsRagdolled = true;
    BulletFall();
}

void HumanTargetEntity::RememberHit(const eng::RaycastHit& hit)
{
    m_LastHitCollider = hit.GetCollider();
    m_LastHitPoint = hit.Point;
}

eng::Vec3 HumanTargetEntity::ShooterForward() const
{
    const TargetEntityData* data = TargetData();
    const eng::Transform* shooter = data != nullptr ? data->ShooterTransform() : nullptr;
    // Without a shooter the direction is zero, and a bullet fall keeps only its upward part.
    return shooter != nullptr ? shooter->Forward() : eng::Vec3(0.0f);
}

void HumanTargetEntity::BulletFall()
{
    eng::Collider* collider = m_LastHitCollider.Get();
    if (collider == nullptr) return;
    const BodyColliderScript* part = collider->gameObject().GetComponent<BodyColliderScript>();
    const eng::Vec3 forward = ShooterForward();
    const eng::Vec3 up = transform().Up();
    // With the default factors, a shooter facing (0, 0, 1) and an upright body, the bone gets the
    // force (0, 0, 50) and the whole body the velocity (0, 5, 2).
    Throw(RagdollThrow{{part != nullptr ? part->index : UNTAGGED_HIT_BONE},
                       forward * m_HitBounce,
                       forward * m_BackBounce + up * m_UpBounce,
                       part != nullptr ? part->m_ParentRagdollManager : nullptr});
}

}  // namespace game
