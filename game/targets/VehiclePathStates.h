#pragma once
// The three states every path-travelling target runs: it waits until the player opens the scope in
// its area, travels its path by the path's ease over its travel time turning along it, and rests
// where it stopped (the path's end, or where it died) until it is hidden.
//
// The owner supplies what differs by kind:
//   rig::SmoothPath* TravelPath() const       the path of this show, or none
//   bool IsDead() const, bool IsPaused() const
//   static constexpr bool kMovesOnlyInNormal  the travel time runs only while the level is in Normal
//   static constexpr bool kRestsWithoutPath   without a path the waiting state goes straight to rest
//   void BeginTravel(), void EndTravel()      around the travel (a car's drive flag)
//   void TurnAlongPath(const rig::SmoothPath&, float pathUnits, float frameSeconds)
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/targets/VehiclePathTravel.h"
#include "platform/engine/Transform.h"
#include "platform/framework/procedure/Fsm.h"
#include "platform/rig/SmoothPath.h"

namespace game {

template <class TOwner>
class VehicleRestState : public fw::FsmState<TOwner> {};

template <class TOwner, class TRest>
class VehicleTravelState : public fw::FsmState<TOwner> {
public:
    bool IsRunning() const { return m_IsRunning; }
    bool HasPath() const { return m_HasPath; }
    float Elapsed() const { return m_Travel.Elapsed(); }

protected:
    void OnEnter(fw::Fsm<TOwner>& fsm) override
    {
        m_Owner = &fsm.Owner();
        m_IsRunning = true;
        m_HasPath = m_Owner->TravelPath() != nullptr;
        m_Travel.Restart({});
        m_Owner->BeginTravel();
    }
    void OnUpdate(fw::Fsm<TOwner>& fsm, float elapseSeconds, float /*realElapseSeconds*/) override
    {
        if (m_Owner->IsPaused()) return;
        // A death ends the travel before anything else, also without a path.
        if (m_Owner->IsDead()) {
            Finish(fsm);
            return;
        }
        if constexpr (TOwner::kMovesOnlyInNormal) {
            const DataLevel* level = GetDataManager<DataLevel>();
            if (level == nullptr || level->GetLevelState() != LevelState::Normal) return;
        }
        rig::SmoothPath* path = m_Owner->TravelPath();
        if (!m_IsRunning || !m_HasPath || path == nullptr) return;
        const bool finished = m_Travel.Advance(*path, elapseSeconds);
        m_Owner->transform().SetPosition(path->EvaluatePosition(m_Travel.PathPosition()));
        m_Owner->TurnAlongPath(*path, m_Travel.PathPosition(), elapseSeconds);
        if (finished) Finish(fsm);
    }

private:
    void Finish(fw::Fsm<TOwner>& fsm)
    {
        m_IsRunning = false;
        m_Owner->EndTravel();
        fsm.template ChangeState<TRest>();
    }

    TOwner* m_Owner = nullptr;
    bool m_IsRunning = false;
    bool m_HasPath = false;
    VehiclePathTravel m_Travel;
};

template <class TOwner, class TTravel, class TRest>
class VehicleWaitState : public fw::FsmState<TOwner> {
protected:
    void OnEnter(fw::Fsm<TOwner>& fsm) override { m_Owner = &fsm.Owner(); }
    void OnUpdate(fw::Fsm<TOwner>& fsm, float /*elapseSeconds*/, float /*realElapseSeconds*/) override
    {
        const DataLevel* level = GetDataManager<DataLevel>();
        if (level == nullptr || !level->IsOpeningScope()) return;
        if constexpr (TOwner::kRestsWithoutPath) {
            if (m_Owner->TravelPath() == nullptr) {
                fsm.template ChangeState<TRest>();
                return;
            }
        }
        fsm.template ChangeState<TTravel>();
    }

private:
    TOwner* m_Owner = nullptr;
};

}  // namespace game
