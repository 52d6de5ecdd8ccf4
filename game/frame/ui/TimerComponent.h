#pragma once
#include <memory>
#include <vector>

#include "game/frame/ui/TimerTask.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace game {

// Every delay, countdown and repeat of the game. Steps its timers once a frame, after the
// behaviours' Update. Main thread only.
//
// Callbacks run inside the step and may add timers (they are first stepped next frame), cancel,
// pause or resume any timer, or cancel all of them; a timer cancelled before its turn does not
// fire.
class TimerComponent : public eng::Behaviour {
public:
    explicit TimerComponent(eng::GameObject& owner);
    ~TimerComponent() override;

    // A new timer counting from now; it joins the active timers at the next step.
    std::shared_ptr<TimerTask> AddTimer(float duration, TimerTask::CompleteAction onComplete = nullptr,
                                        TimerTask::UpdateAction onUpdate = nullptr, bool loop = false,
                                        bool useRealTime = false, eng::GameObject* owner = nullptr);

    // Cancels every active timer, then empties both lists. Timers added since the last step are
    // dropped uncancelled: they never finish and never fire.
    void CancelAllTimers();
    // Pause or resume every active timer; timers added since the last step are left running.
    void PauseAllTimers();
    void ResumeAllTimers();

    void Awake() override;
    void OnDestroy() override;

private:
    void StepTimers();
    void RemoveHook();

    std::vector<std::shared_ptr<TimerTask>> m_Timers;
    std::vector<std::shared_ptr<TimerTask>> m_PendingTimers;
    // The timers of the running step; they stay alive until it ends, even when a callback
    // replaces the lists.
    std::vector<std::shared_ptr<TimerTask>> m_Stepping;
    eng::Engine* m_HookEngine = nullptr;
    eng::HookId m_Hook = 0;
};

}  // namespace game
