/*
 * Flies a helicopter along its show data's path and announces the arrival at the end. OnShow takes
 * the path and builds a state machine, which starts in the move state if the path has length and
 * idle otherwise. The move state and stop state then hand over to each other, with
 * currentMoveState as the signal between them: OnAreaStart only writes it, and the stop state
 * picks it up on its next update. OnHide destroys the machine, so each show starts with fresh move
 * states.
 */
#include "game/targets/CarrierHelicopter.h"

#include <string>

#include "game/core/GameManager.h"
#include "game/events/AreaStartEventArgs.h"
#include "game/events/PlayerMoveToNewAreaFinishEventArgs.h"
#include "game/models/LevelSession.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/targets/CarrierHelicopterStates.h"
#include "game/targets/EntityShowData.h"
#include "game/targets/SceneFieldRefs.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/rig/SmoothPath.h"

namespace game {

CarrierHelicopter::CarrierHelicopter(eng::GameObject& owner) : ExtendedEntityLogic(owner) {}

CarrierHelicopter::CarrierHelicopter(eng::GameObject& owner, const nlohmann::json& fields,
                                     const eng::SceneBuildContext& context)
    : ExtendedEntityLogic(owner)
{
    const eng::ComponentFields f(fields, {"shadowObject"});
    shadowObject = FieldObject(f, "shadowObject", context);
}

// The states keep raw pointers to this helicopter, so the machine is taken down while its owner
// still exists. After a hide this is a second Destroy.
CarrierHelicopter::~CarrierHelicopter() { m_Machine.Destroy(); }

void CarrierHelicopter::OnInit(const std::any& userData)
{
    ExtendedEntityLogic::OnInit(userData);
    m_Animator = gameObject().GetComponentInChildren<eng::Animator>();
}

void CarrierHelicopter::ShowWith(std::shared_ptr<PathEntityData> data)
{
    // This route does not go through OnInit, so the animator is looked up here if it is not known
    // yet.
    if (m_Animator.Get() == nullptr) m_Animator = gameObject().GetComponentInChildren<eng::Animator>();
    // std::any gives back only the exact type it was filled with, so the pointer is converted to
    // the EntityShowData base before it is wrapped.
    OnShow(std::any(std::shared_ptr<EntityShowData>(std::move(data))));
}

void CarrierHelicopter::HideNow() { OnHide(false, {}); }

void CarrierHelicopter::OnShow(const std::any& userData)
{
    ExtendedEntityLogic::OnShow(userData);
    Subscribe(AreaStartEventArgs::EventId(), [this](const void*, const fw::EventArgs&) { OnAreaStart(); });
    m_Level = GetDataManager<DataLevel>();
    // Show data of another type gives a null path, and StartFsm then chooses the idle state.
    const auto* data = dynamic_cast<const PathEntityData*>(m_EntityData.get());
    m_CarrierPath = data != nullptr ? data->Path() : nullptr;
    // Reset before BuildFsm, because StartFsm already sets a move state: a show with a usable path
    // ends with None as previous and Move as current.
    previousMoveState = currentMoveState = VehicleMoveState::None;
    isPaused = false;
    BuildFsm();
    // Blob shadows leave the helicopter's own shadow out.
    if (eng::GameObject* shadow = shadowObject.Get()) shadow->SetLayer(eng::Layers::kNoShadow);
}

void CarrierHelicopter::OnHide(bool isShutdown, const std::any& userData)
{
    ExtendedEntityLogic::OnHide(isShutdown, userData);
    m_Level = nullptr;
    m_Machine.Destroy();
}

void CarrierHelicopter::BuildFsm()
{
    CreateStates();
    // The entity id keeps the names of like-named helicopters apart, for example "Heli#12" and
    // "Heli#13". The states must be built before Create.
    if (m_Machine.Create(gameObject().Name() + "#" + std::to_string(GetEntityId()), *this)) StartFsm();
}

void CarrierHelicopter::CreateStates()
{
    m_Machine.BuildStates<TransportHelicopterIdleState, TransportHelicopterMoveState, TransportHelicopterStopState>();
}

void CarrierHelicopter::StartFsm()
{
    const rig::SmoothPath* path = CarrierPath();
    if (path != nullptr && path->PathLength() > 0.0f) {
        SetMoveState(VehicleMoveState::Move);
        m_Machine.Start(typeid(TransportHelicopterMoveState));
    } else {
        SetMoveState(VehicleMoveState::Idle);
        m_Machine.Start(typeid(TransportHelicopterIdleState));
    }
}

void CarrierHelicopter::SetMoveState(VehicleMoveState state)
{
    // Setting the same state twice makes previous equal to current, so previous is the last value
    // written, not the last different one.
    previousMoveState = currentMoveState;
    currentMoveState = state;
}

void CarrierHelicopter::OnAreaStart()
{
    const LevelSession* session = m_Level != nullptr ? m_Level->CurrentLevel() : nullptr;
    // The area with index 0 sends nothing on; from index 1 the helicopter is told to move.
    if (session == nullptr || session->AreaIndex() == 0) return;
    SetMoveState(VehicleMoveState::Move);
}

void CarrierHelicopter::Pause()
{
    // The move state tests this flag before it advances, so flight time stands still as well as
    // the rotor animation.
    isPaused = true;
    if (eng::Animator* animator = GetAnimator()) animator->SetSpeed(0.0f);
}

void CarrierHelicopter::Resume()
{
    isPaused = false;
    if (eng::Animator* animator = GetAnimator()) animator->SetSpeed(1.0f);
}

// --- states

void TransportHelicopterMoveState::Clear()
{
    m_Travel.Restart({});
    moving = false;
    m_Owner = nullptr;
}

void TransportHelicopterMoveState::OnEnter(fw::Fsm<CarrierHelicopter>& fsm)
{
    m_Owner = &fsm.Owner();
    // The travel is deliberately not restarted here: a finished one stays finished, and the next
    // update goes straight to Arrive.
    moving = true;
}

void TransportHelicopterMoveState::OnUpdate(fw::Fsm<CarrierHelicopter>& fsm, float elapseSeconds,
                                            float realElapseSeconds)
{
    if (m_Owner->IsPaused() || !moving) return;
    rig::SmoothPath* path = m_Owner->CarrierPath();
    if (path == nullptr) return;
    // A flight that has reached its end arrives again at once, without moving.
    if (m_Travel.IsFinished()) {
        Arrive(fsm);
        return;
    }
    const bool finished = m_Travel.Advance(*path, elapseSeconds);
    eng::Transform& body = m_Owner->transform();
    body.SetPosition(path->EvaluatePosition(m_Travel.PathPosition()));
    const float yaw = eng::EulerFromQuat(path->EvaluateOrientation(m_Travel.PathPosition())).y;
    // Only the yaw is taken from the path's orientation. The turn is paced by the real elapsed
    // time, while the travel above advances by elapseSeconds.
    body.SetLocalEulerAngles(TurnYawAsVector(body.LocalEulerAngles(), yaw, PathTurnFactor(realElapseSeconds)));
    if (finished) Arrive(fsm);
}

void TransportHelicopterMoveState::Arrive(fw::Fsm<CarrierHelicopter>& fsm)
{
    moving = false;
    // Stop must be set before the change of state: the stop state leaves as soon as it reads Move,
    // so a leftover Move would send the helicopter straight back.
    m_Owner->SetMoveState(VehicleMoveState::Stop);
    CarrierHelicopter* owner = m_Owner;
    fsm.ChangeState<TransportHelicopterStopState>();
    // Fired last, so listeners find the helicopter already stopped; a Move set in answer to the
    // event is not overwritten here.
    if (fw::EventComponent* events = GameManager::Event())
        events->Fire(owner, PlayerMoveToNewAreaFinishEventArgs::Create());
}

void TransportHelicopterStopState::OnUpdate(fw::Fsm<CarrierHelicopter>& fsm, float /*elapseSeconds*/,
                                            float /*realElapseSeconds*/)
{
    if (m_Owner->CurrentMoveState() != VehicleMoveState::Move) return;
    m_Owner->SetMoveState(VehicleMoveState::Move);
    fsm.ChangeState<TransportHelicopterMoveState>();
}

}  // namespace game
