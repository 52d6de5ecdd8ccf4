#pragma once
#include <memory>

#include "platform/engine/Component.h"

namespace game {

class TimerTask;

// Turns a showcase model slowly by itself and lets the player turn it by dragging; after the drag
// ends the model waits RESUME_DELAY seconds of game time, then turns by itself again. The form's
// pointer relay calls DragRotate on each drag event and ScheduleAutoSpin when the drag ends.
class AutoDragSpin : public eng::Behaviour {
public:
    static constexpr float DRAG_SENSITIVITY = 300.0f;
    static constexpr float RESUME_DELAY = 0.5f;

    explicit AutoDragSpin(eng::GameObject& owner) : eng::Behaviour(owner) {}

    // Turns the model about its up axis against the horizontal pointer movement (the engine's
    // horizontal look axis), by DRAG_SENSITIVITY degrees per unit of axis and second of real time.
    void DragRotate();
    // Own motion comes back RESUME_DELAY seconds of game time from now.
    void ScheduleAutoSpin();

    float SpinTempo() const { return mSpinTempo; }
    void SetSpinTempo(float tempo) { mSpinTempo = tempo; }
    bool IsDragging() const { return m_Dragging; }
    float LastDragStep() const { return m_LastDragStep; }

    void Update() override;
    void OnDestroy() override;

protected:
    // The own motion of one frame: mSpinTempo degrees about the local up axis (per frame, not
    // per second).
    virtual void AutoSpin();

    float mSpinTempo = 1.0f;

private:
    void CancelResume();

    bool m_Dragging = false;
    float m_LastDragStep = 0.0f;
    std::shared_ptr<TimerTask> m_ResumeTimer;
};

}  // namespace game
