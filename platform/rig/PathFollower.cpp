#include "platform/rig/PathFollower.h"

#include "platform/engine/GameObject.h"

namespace rig {

void PathFollower::SetPosition(float position)
{
    SmoothPath* path = m_Path.Get();
    if (!path) {
        m_Position = position;
        return;
    }
    m_Position = path->StandardizeUnit(position, m_Units);
    transform().SetPosition(path->EvaluatePosition(m_Position, m_Units));
    if (m_UpdateRotation) transform().SetRotation(path->EvaluateOrientation(m_Position, m_Units));
}

}  // namespace rig
