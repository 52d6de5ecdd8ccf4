#include "platform/engine/Input.h"

namespace eng {

void Input::BeginFrame()
{
    m_Touches.clear();
    for (const Touch& t : m_Queued) {
        if (!m_MultiTouch) {
            if (!m_Finger) {
                // A finger already down when it was not followed has no Began to start from.
                if (t.Phase != TouchPhase::Began) continue;
                m_Finger = t.FingerId;
            } else if (*m_Finger != t.FingerId) {
                continue;
            }
            if (t.Phase == TouchPhase::Ended || t.Phase == TouchPhase::Canceled) m_Finger.reset();
        }
        m_Touches.push_back(t);
    }
    m_Queued.clear();
    m_Axes = m_QueuedAxes;
    m_QueuedAxes = Vec2(0.0f);
}

}  // namespace eng
