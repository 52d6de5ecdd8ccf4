#pragma once
#include "game/targets/VehiclePathTravel.h"
#include "platform/engine/Math.h"
#include "platform/framework/procedure/FsmState.h"

namespace rig {
class SmoothPath;
}

namespace game {

class TerroristTarget;

// His patrol: from where he stands to one end of his patrol path and, on his next walk, back. On the
// navigation mesh he visits the waypoints in order; otherwise he is eased along the path in its
// animation time. The player's shot ends the walk and sends him running.
class TerroristWalkLookState final : public fw::FsmState<TerroristTarget> {
public:
    static constexpr float WALK_SPEED = 1.0f;      // m/s on the navigation mesh
    static constexpr float WAYPOINT_REACH = 5.0f;  // m: a stopped agent this near has reached it

    void Clear() override;
    bool IsReverse() const { return m_Reverse; }
    int WaypointIndex() const { return m_WaypointIndex; }

protected:
    void OnEnter(fw::Fsm<TerroristTarget>& fsm) override;
    void OnUpdate(fw::Fsm<TerroristTarget>& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::Fsm<TerroristTarget>& fsm, bool isShutdown) override;

private:
    rig::SmoothPath* Path() const;
    bool UseNav() const;
    void NavStep(fw::Fsm<TerroristTarget>& fsm);
    void EasedStep(fw::Fsm<TerroristTarget>& fsm, float dt);
    void EndWalk(fw::Fsm<TerroristTarget>& fsm);

    TerroristTarget* m_Owner = nullptr;
    bool m_Alerted = false;
    bool m_Reverse = false;
    VehiclePathTravel m_Travel;
    float m_PathStartPosition = 0.0f;  // path units
    int m_WaypointIndex = 0;
    eng::Vec3 m_WaypointPoint{0.0f};
};

}  // namespace game
