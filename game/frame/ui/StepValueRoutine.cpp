/*
 * Steps one float towards its target through a getter and a setter; later readings only tell
 * whether the value still exists.
 */
#include "game/frame/ui/StepValueRoutine.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"

namespace game {

StepValueRoutine::StepValueRoutine(Getter get, Setter set, float target, float duration)
    : m_Get(std::move(get)), m_Set(std::move(set)), m_Target(target), m_Duration(duration)
{}

bool StepValueRoutine::Step()
{
    const std::optional<float> current = m_Get ? m_Get() : std::nullopt;
    if (!current || !m_Set) return false;
    if (!m_Started) {
        m_Started = true;
        m_Elapsed = 0.0f;
        m_Start = *current;
    }
    // Also keeps a duration of 0 out of the division. From 0 to 1 in 0.3 s with frames of 0.2 s,
    // the steps set 0.67, 1 and 1 again, and the third ends.
    if (m_Elapsed < m_Duration) {
        m_Elapsed += eng::GetTime().DeltaTime;
        m_Set(m_Start + (m_Target - m_Start) * std::min(1.0f, m_Elapsed / m_Duration));
        return true;
    }
    m_Set(m_Target);
    return false;
}

}  // namespace game
