/*
 * Runs a drone from show to hide and holds the logic of its three states. OnShow builds and starts
 * the state machine and OnHide destroys it. The states read the path and the pause and death flags
 * through their owner, and share DataTarget, whose IsHasWalkInArea decides whether a hovering
 * drone may leave early. The part methods swap the intact and broken models around the recorded
 * pieces.
 */
#include "game/targets/DroneTarget.h"

#include <cmath>
#include <string>

#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataTarget.h"
#include "game/targets/DroneStates.h"
#include "game/targets/SceneFieldRefs.h"
#include "platform/engine/Transform.h"
#include "platform/rig/SmoothPath.h"

namespace game {

DroneTarget::DroneTarget(eng::GameObject& owner) : VehicleTargetEntity(owner) {}

DroneTarget::DroneTarget(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context)
    : VehicleTargetEntity(owner)
{
    const eng::ComponentFields f(
        fields, {"m_Outline_SkinRenderer", "m_HitTip", "m_ExplodeEffect", "m_IsNeedExplode", "m_HitEffect",
                 "m_HitBodyScript", "m_isSameHitBody", "m_HitTimesExplode", "m_RigBody", "m_BodyCollider", "m_ForcePos",
                 "m_TargetPointArr", "m_OriginObject", "m_BrokenObject"});
    ReadVehicleFields(f, context);
    m_OriginObject = FieldObject(f, "m_OriginObject", context);
    m_BrokenObject = FieldObject(f, "m_BrokenObject", context);
}

DroneTarget::~DroneTarget() { m_Machine.Destroy(); }

void DroneTarget::BuildStates() { m_Machine.BuildStates<UavIdleState, UavFlyState, UavHoverState>(); }

void DroneTarget::CreateStateMachine()
{
    BuildStates();
    // The id keeps names apart for drones whose objects share a name: "Drone" with id -4 gives
    // "Drone#-4". The machine starts only if Create reports success.
    if (m_Machine.Create(gameObject().Name() + "#" + std::to_string(EntityId()), *this)) StartStateMachine();
}

void DroneTarget::StartStateMachine() { m_Machine.Start(typeid(UavIdleState)); }

void DroneTarget::DestroyStateMachine() { m_Machine.Destroy(); }

void DroneTarget::OnShow(const std::any& userData)
{
    VehicleTargetEntity::OnShow(userData);
    SetAnimatorEnabled(true);
    CreateStateMachine();
}

void DroneTarget::OnHide(bool isShutdown, const std::any& userData)
{
    VehicleTargetEntity::OnHide(isShutdown, userData);
    DestroyStateMachine();
}

void DroneTarget::ShowModels(bool intact)
{
    if (eng::GameObject* origin = m_OriginObject.Get()) origin->SetActive(intact);
    if (eng::GameObject* broken = m_BrokenObject.Get()) broken->SetActive(!intact);
}

void DroneTarget::RecordParts()
{
    ShowModels(true);
    Pieces().SetKinematic(true);
    Pieces().Record();
    Pieces().SetCollidersEnabled(false);
}

void DroneTarget::RestoreParts()
{
    ShowModels(true);
    Pieces().PutBack();
    Pieces().SetCollidersEnabled(false);
    SetHitPartObjectsActive(true);
    SetAnimatorEnabled(true);
}

// RestoreParts is the counterpart and reverses each of these steps. The broken model is made
// active before the throw, and the colliders of the pieces come on only after it.
void DroneTarget::BreakApart()
{
    SetAnimatorEnabled(false);
    ShowModels(false);
    Pieces().Throw(transform(), BREAK_FORCE, BREAK_RADIUS, BREAK_UPWARD, BREAK_TORQUE);
    Pieces().SetCollidersEnabled(true);
    SetHitPartObjectsActive(false);
}

void DroneTarget::ApplyBlast(float range, float damage)
{
    if (DataTarget* targets = GetDataManager<DataTarget>()) targets->InterlinkBomb(*this, range, damage);
}

// --- states

void UavIdleState::OnEnter(fw::Fsm<DroneTarget>& fsm) { m_Owner = &fsm.Owner(); }

void UavIdleState::OnUpdate(fw::Fsm<DroneTarget>& fsm, float /*elapseSeconds*/, float /*realElapseSeconds*/)
{
    const DataLevel* level = GetDataManager<DataLevel>();
    if (level == nullptr || !level->IsOpeningScope()) return;
    if (m_Owner->VehiclePath() != nullptr)
        fsm.ChangeState<UavFlyState>();
    else
        fsm.ChangeState<UavHoverState>();
}

void UavFlyState::OnEnter(fw::Fsm<DroneTarget>& fsm)
{
    m_Owner = &fsm.Owner();
    m_IsReverse = false;
    m_StartPosition = 0.0f;
    rig::SmoothPath* path = m_Owner->VehiclePath();
    if (path == nullptr) {
        m_Travel.Restart({});
        return;
    }
    // Where the last leg (or the show) left the path, in path units: at the end it flies back.
    const float max = path->MaxPosition();
    // The path keeps m_Position in its own Units while MaxPosition is in path units, so it is
    // converted before comparing. With a maximum of 3, a position of 1.2 gives a forward leg from
    // 1.2, and a position of 3 gives a reverse leg with start 0.
    const float at = path->ToPathUnits(path->m_Position, path->Units);
    // On a path whose maximum is 0 each position would count as the end; the first test keeps that
    // case a forward leg.
    m_IsReverse = max > 0.0f && at >= max - rig::SmoothPath::kWrapTolerance;
    m_StartPosition = m_IsReverse ? 0.0f : at;
    m_Travel.Restart({m_StartPosition, m_IsReverse, true});
}

void UavFlyState::OnUpdate(fw::Fsm<DroneTarget>& fsm, float elapseSeconds, float /*realElapseSeconds*/)
{
    // Pause is checked before death, so a drone killed while paused leaves this state only after
    // the pause ends.
    if (m_Owner->IsPaused()) return;
    if (m_Owner->IsDead()) {
        EndFlight(fsm);
        return;
    }
    FlyStep(fsm, elapseSeconds);
}

void UavFlyState::FlyStep(fw::Fsm<DroneTarget>& fsm, float dt)
{
    rig::SmoothPath* path = m_Owner->VehiclePath();
    if (path == nullptr) {
        EndFlight(fsm);
        return;
    }
    const bool finished = m_Travel.Advance(*path, dt);
    const float at = m_Travel.PathPosition();
    eng::Transform& body = m_Owner->transform();
    body.SetPosition(path->EvaluatePosition(at));
    eng::Quat heading = path->EvaluateOrientation(at);
    // On the way back the path's orientation still points forward, so half a turn about y makes
    // the drone face the way it moves.
    if (m_IsReverse) heading = heading * eng::QuatFromEuler(eng::Vec3(0.0f, 180.0f, 0.0f));
    // The blend starts from the current rotation. The levelling that follows must come after it,
    // as it keeps only y: local angles of (10, 90, 5) become (0, 90, 0).
    body.SetRotation(TurnTowards(body.Rotation(), heading, PathTurnFactor(dt)));
    // The drone stays level.
    body.SetLocalEulerAngles(eng::Vec3(0.0f, body.LocalEulerAngles().y, 0.0f));
    // Checked last, so the final step still moves the drone before the state changes.
    if (finished) EndFlight(fsm);
}

void UavFlyState::EndFlight(fw::Fsm<DroneTarget>& fsm) { fsm.ChangeState<UavHoverState>(); }

void UavHoverState::OnEnter(fw::Fsm<DroneTarget>& fsm)
{
    m_Owner = &fsm.Owner();
    m_DataTarget = GetDataManager<DataTarget>();
    m_HoverTime = 0.0f;
    m_HasLeft = false;
    m_PatrolTime = m_DataTarget != nullptr ? m_DataTarget->GetTargetPatrolTime() : 0.0f;
    m_BobTime = 0.0f;
    m_BaseLocalPosition = m_Owner->transform().LocalPosition();
    m_BobAmplitude = m_DataTarget != nullptr ? m_DataTarget->GetRandom().Range(0.5f, 1.0f) : 1.0f;
}

void UavHoverState::OnUpdate(fw::Fsm<DroneTarget>& fsm, float elapseSeconds, float /*realElapseSeconds*/)
{
    // Hover time stands still during a pause. A dead drone stays in this state and does nothing.
    if (m_Owner->IsPaused() || m_Owner->IsDead()) return;
    m_HoverTime += elapseSeconds;
    if (m_Owner->VehiclePath() != nullptr) {
        // The first of an area's drones and walkers to be ready takes off at once and claims the
        // area's walk; the others wait out their patrol time.
        const bool walkTaken = m_DataTarget != nullptr && m_DataTarget->IsHasWalkInArea;
        // With a patrol time of 3 and the walk taken, the drone leaves on the first update that
        // brings m_HoverTime to 3 or more; with the walk free it leaves on its first active
        // update.
        if (!m_HasLeft && (m_HoverTime >= m_PatrolTime || !walkTaken)) {
            m_HasLeft = true;
            fsm.ChangeState<UavFlyState>();
            if (m_DataTarget != nullptr) m_DataTarget->IsHasWalkInArea = true;
        }
        return;
    }
    if (m_HoverTime < m_PatrolTime) return;
    // Bob time starts counting only once the patrol time is over, so the sine begins near 0 and
    // the drone moves off without a jump.
    m_BobTime += elapseSeconds;
    m_Owner->transform().SetLocalPosition(m_BaseLocalPosition +
                                          eng::Vec3(0.0f, std::sin(m_BobTime) * m_BobAmplitude, 0.0f));
}

}  // namespace game
