#include "game/frame/ui/TimerTask.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "game/core/GameLog.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace game {

namespace {

// Rides on a timer's owner object; its token dies with the object, which tells the timers that
// the owner is gone without their ever touching freed memory.
class OwnerWatch : public eng::Component {
public:
    explicit OwnerWatch(eng::GameObject& owner) : Component(owner), m_Token(std::make_shared<int>(0)) {}
    std::weak_ptr<const void> Token() const { return m_Token; }

private:
    std::shared_ptr<const int> m_Token;
};

// A failing callback is logged and counts as returned, so one bad timer cannot stop the others.
template <class F, class... Args>
void InvokeContained(const F& callback, Args... args)
{
    try {
        callback(args...);
    } catch (const std::exception& e) {
        GameLog::LogError("Timer callback failed: {}", e.what());
    } catch (...) {
        GameLog::LogError("Timer callback failed with an unknown error");
    }
}

}  // namespace

TimerTask::TimerTask(float duration, CompleteAction onComplete, UpdateAction onUpdate, bool loop, bool useRealTime,
                     eng::GameObject* owner)
    : m_Duration(duration),
      m_Loop(loop),
      m_UseRealTime(useRealTime),
      m_OnComplete(std::move(onComplete)),
      m_OnUpdate(std::move(onUpdate)),
      m_Owner(owner)
{
    if (owner && !owner->Destroyed()) {
        OwnerWatch* watch = owner->GetComponent<OwnerWatch>();
        if (!watch) watch = &owner->AddComponent<OwnerWatch>();
        m_OwnerAlive = watch->Token();
        m_HasOwner = true;
    }
    m_StartTime = m_LastUpdateTime = Now();
}

double TimerTask::Now() const
{
    const eng::Time& time = eng::GetTime();
    return m_UseRealTime ? time.RealtimeSinceStartup : time.GameTime;
}

bool TimerTask::OwnerGone() const
{
    // The object is only looked at while its token says it still exists.
    return m_HasOwner && (m_OwnerAlive.expired() || m_Owner->Destroyed());
}

bool TimerTask::IsFinished() const { return m_IsCompleted || WasCancelled() || OwnerGone(); }

float TimerTask::GetElapsed() const
{
    // Due comes first: a timer whose moment the clock has reached reads its whole duration, also
    // when it was cancelled or paused before; only then do the marks keep their readings.
    const double now = Now();
    if (m_IsCompleted || now >= m_StartTime + m_Duration) return m_Duration;
    if (m_CancelledElapsed) return *m_CancelledElapsed;
    if (m_PausedElapsed) return *m_PausedElapsed;
    return std::max(0.0f, float(now - m_StartTime));
}

void TimerTask::Cancel()
{
    if (IsFinished()) return;
    m_CancelledElapsed = GetElapsed();
    m_PausedElapsed.reset();
}

void TimerTask::Pause()
{
    if (IsPaused() || IsFinished()) return;
    m_PausedElapsed = GetElapsed();
}

void TimerTask::Resume()
{
    if (!IsPaused() || IsFinished()) return;
    m_PausedElapsed.reset();
}

void TimerTask::Restart() { m_StartTime = Now(); }

void TimerTask::Update()
{
    if (IsFinished()) return;
    if (IsPaused()) {
        // The elapsed time stands still in whole steps: the start moves on with the clock.
        const double now = Now();
        m_StartTime += now - m_LastUpdateTime;
        m_LastUpdateTime = now;
        return;
    }
    m_LastUpdateTime = Now();
    if (m_OnUpdate) {
        InvokeContained(m_OnUpdate, GetElapsed());
        // Cancelled from its own update callback: no completion either.
        if (IsFinished()) return;
    }
    if (Now() >= m_StartTime + m_Duration) {
        // The completion callback runs before the timer counts as completed.
        if (m_OnComplete) InvokeContained(m_OnComplete);
        if (m_Loop)
            m_StartTime = Now();  // the next period runs from this step, not from the due moment
        else
            m_IsCompleted = true;
    }
}

void TimerTask::ReleaseCallbacks()
{
    // Swapped out first: a callback may hold the last reference to this timer, which then goes
    // with the locals, after the last use of a member.
    CompleteAction onComplete;
    UpdateAction onUpdate;
    onComplete.swap(m_OnComplete);
    onUpdate.swap(m_OnUpdate);
}

}  // namespace game
