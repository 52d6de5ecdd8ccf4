#include "platform/engine/Input.h"

namespace eng {

void Input::BeginFrame()
{
    m_Touches.clear();
    for (const Touch& t : m_Queued) {
        if (!m_MultiTouch && !m_Touches.empty()) break;
        m_Touches.push_back(t);
    }
    m_Queued.clear();
    m_Axes = m_QueuedAxes;
    m_QueuedAxes = Vec2(0.0f);
}

}  // namespace eng
