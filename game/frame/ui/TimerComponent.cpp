#include "game/frame/ui/TimerComponent.h"

#include <utility>

#include "platform/engine/GameObject.h"

namespace game {

TimerComponent::TimerComponent(eng::GameObject& owner) : Behaviour(owner) {}

TimerComponent::~TimerComponent() { RemoveHook(); }

void TimerComponent::Awake()
{
    m_HookEngine = &gameObject().engine();
    m_Hook = m_HookEngine->AddHook(eng::FrameStage::Timers, [this](const eng::Time&) {
        if (IsActiveAndEnabled()) StepTimers();
    });
}

void TimerComponent::OnDestroy() { RemoveHook(); }

void TimerComponent::RemoveHook()
{
    if (!m_HookEngine) return;
    m_HookEngine->RemoveHook(m_Hook);
    m_HookEngine = nullptr;
}

std::shared_ptr<TimerTask> TimerComponent::AddTimer(float duration, TimerTask::CompleteAction onComplete,
                                                    TimerTask::UpdateAction onUpdate, bool loop, bool useRealTime,
                                                    eng::GameObject* owner)
{
    auto timer =
        std::make_shared<TimerTask>(duration, std::move(onComplete), std::move(onUpdate), loop, useRealTime, owner);
    m_PendingTimers.push_back(timer);
    return timer;
}

void TimerComponent::CancelAllTimers()
{
    // The lists are swapped out before anything else, so whatever the cancelling sets off sees
    // fresh empty ones.
    std::vector<std::shared_ptr<TimerTask>> active;
    std::vector<std::shared_ptr<TimerTask>> pending;
    active.swap(m_Timers);
    pending.swap(m_PendingTimers);
    for (const auto& timer : active) timer->Cancel();
    // A dropped pending timer is never stepped; its callbacks can go now. Active ones may be
    // running a callback this very moment: then the step lets go of theirs when it ends, and
    // otherwise nothing will, so they go now too.
    for (const auto& timer : pending) timer->ReleaseCallbacks();
    if (m_Stepping.empty())
        for (const auto& timer : active) timer->ReleaseCallbacks();
}

void TimerComponent::PauseAllTimers()
{
    for (const auto& timer : m_Timers) timer->Pause();
}

void TimerComponent::ResumeAllTimers()
{
    for (const auto& timer : m_Timers) timer->Resume();
}

void TimerComponent::StepTimers()
{
    if (!m_PendingTimers.empty()) {
        m_Timers.insert(m_Timers.end(), m_PendingTimers.begin(), m_PendingTimers.end());
        m_PendingTimers.clear();
    }
    m_Stepping = m_Timers;
    for (const auto& timer : m_Stepping) timer->Update();
    std::erase_if(m_Timers, [](const std::shared_ptr<TimerTask>& timer) { return timer->IsFinished(); });
    // Finished timers keep their handles answering but let go of their callbacks, which also
    // breaks a callback's hold on its own timer.
    for (const auto& timer : m_Stepping)
        if (timer->IsFinished()) timer->ReleaseCallbacks();
    m_Stepping.clear();
}

}  // namespace game
