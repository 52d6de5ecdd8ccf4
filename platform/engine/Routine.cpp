/*
 * Keeps unfinished routines in a list and steps them from a hook in the engine's Timers stage.
 * Start and the hook share StepSafely, so a throw ends a routine the same way in both.
 */
#include "platform/engine/Routine.h"

#include <exception>
#include <utility>

namespace eng {

namespace {
// After every behaviour's Update, before the timers.
constexpr int kRoutineOrder = -10;
}  // namespace

RoutineRunner::RoutineRunner(Engine& engine) : m_Engine(engine)
{
    m_Hook = m_Engine.AddHook(
        FrameStage::Timers, [this](const Time&) { StepAll(); }, kRoutineOrder);
}

// The hook captures this, so it must go first; the engine must outlive the runner.
RoutineRunner::~RoutineRunner() { m_Engine.RemoveHook(m_Hook); }

void RoutineRunner::Start(std::unique_ptr<Routine> routine)
{
    if (!routine) return;
    // A routine that finishes in its first step is never listed.
    if (StepSafely(*routine)) m_Running.push_back(std::move(routine));
}

bool RoutineRunner::StepSafely(Routine& routine)
{
    try {
        return routine.Step();
    } catch (const std::exception& e) {
        if (m_OnError) m_OnError(e.what());
    } catch (...) {
        if (m_OnError) m_OnError("an unknown error");
    }
    return false;
}

void RoutineRunner::StepAll()
{
    // Routines started by a step wait for the next frame.
    std::vector<std::unique_ptr<Routine>> stepping = std::exchange(m_Running, {});
    // Walks a separate list, so a Start inside a step can't disturb the loop.
    for (auto& routine : stepping) {
        if (StepSafely(*routine)) m_Running.push_back(std::move(routine));
    }
}

}  // namespace eng
