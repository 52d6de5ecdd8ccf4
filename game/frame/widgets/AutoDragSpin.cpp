#include "game/frame/widgets/AutoDragSpin.h"

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/core/GameUtility.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

namespace game {

void AutoDragSpin::DragRotate()
{
    m_Dragging = true;
    eng::Engine* engine = eng::Engine::Current();
    const eng::Time& time = eng::GetTime();
    const float axis = engine != nullptr ? engine->GetInput().LookAxes().x : 0.0f;
    // Smoothed frame time over game speed is real frame time; at game speed 0 the quotient is
    // 0 / 0, so real frame time is taken directly.
    const float frameTime = time.TimeScale > 0.0f ? time.SmoothDeltaTime / time.TimeScale : time.UnscaledDeltaTime;
    m_LastDragStep = axis * frameTime;
    eng::Transform& t = transform();
    const eng::Vec3 e = t.LocalEulerAngles();
    t.SetLocalEulerAngles({e.x, e.y - m_LastDragStep * DRAG_SENSITIVITY, e.z});
    CancelResume();
}

void AutoDragSpin::ScheduleAutoSpin()
{
    CancelResume();
    TimerComponent* timers = GameManager::Timer();
    if (timers == nullptr) {
        GameLog::LogWarning("no timers to delay the spin of '{}'; it turns again at once", gameObject().Name());
        m_Dragging = false;
        return;
    }
    m_ResumeTimer = timers->AddTimer(RESUME_DELAY, [this] { m_Dragging = false; });
}

void AutoDragSpin::CancelResume()
{
    GameUtility::CancelTimer(m_ResumeTimer);
    m_ResumeTimer.reset();
}

void AutoDragSpin::Update()
{
    if (!m_Dragging) AutoSpin();
}

void AutoDragSpin::OnDestroy()
{
    // The resume callback must not reach a spin that is gone.
    CancelResume();
}

void AutoDragSpin::AutoSpin()
{
    eng::Transform& t = transform();
    t.SetLocalRotation(t.LocalRotation() * glm::angleAxis(glm::radians(mSpinTempo), eng::Vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace game
