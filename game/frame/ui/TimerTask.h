#pragma once
#include <functional>
#include <memory>
#include <optional>

namespace eng {
class GameObject;
}

namespace game {

class TimerComponent;

// One timer of the TimerComponent, shared between the component's list and the caller's handle.
// The handle stays usable after the timer is finished: its queries keep answering and its
// operations change nothing that matters. Main thread only.
//
// A timer reads one of two clocks: real time (time since start-up, running at any game speed) or
// game time (the scaled game clock, standing still at game speed 0).
class TimerTask {
public:
    using CompleteAction = std::function<void()>;
    using UpdateAction = std::function<void(float elapsed)>;

    // Use TimerComponent::AddTimer; a timer made alone is never stepped. The count starts now.
    // An owner that is alive binds the timer to it: once the owner is destroyed the timer is
    // finished without any callback.
    TimerTask(float duration, CompleteAction onComplete, UpdateAction onUpdate, bool loop, bool useRealTime,
              eng::GameObject* owner);
    TimerTask(const TimerTask&) = delete;
    TimerTask& operator=(const TimerTask&) = delete;

    float Duration() const { return m_Duration; }
    bool Loop() const { return m_Loop; }
    bool IsCompleted() const { return m_IsCompleted; }
    bool UseRealTime() const { return m_UseRealTime; }

    // Finishes the timer for good: no further callback. Nothing when already finished.
    void Cancel();
    // Freezes the elapsed time until Resume. Nothing when paused or finished.
    void Pause();
    void Resume();
    // Counts from now again. A finished timer stays finished, a paused one paused.
    void Restart();

    // Completed, cancelled, or its owner destroyed.
    bool IsFinished() const;
    bool WasCancelled() const { return m_CancelledElapsed.has_value(); }
    // Seconds counted so far, from 0 up to Duration.
    float GetElapsed() const;

private:
    friend class TimerComponent;

    // One step; the component calls it once a frame.
    void Update();
    // Drops the callbacks of a timer that will never call them again.
    void ReleaseCallbacks();
    double Now() const;
    bool IsPaused() const { return m_PausedElapsed.has_value(); }
    bool OwnerGone() const;

    float m_Duration;
    bool m_Loop;
    bool m_IsCompleted = false;
    bool m_UseRealTime;
    CompleteAction m_OnComplete;
    UpdateAction m_OnUpdate;
    double m_StartTime = 0.0;
    double m_LastUpdateTime = 0.0;
    std::optional<float> m_CancelledElapsed;
    std::optional<float> m_PausedElapsed;
    eng::GameObject* m_Owner = nullptr;
    std::weak_ptr<const void> m_OwnerAlive;  // expires when the owner object is freed
    bool m_HasOwner = false;
};

}  // namespace game
