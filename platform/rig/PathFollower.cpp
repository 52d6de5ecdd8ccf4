/*
 * Resolves the path lazily and places the object on it whenever SetPosition is called; nothing
 * here moves it by itself.
 */
#include "platform/rig/PathFollower.h"

#include "platform/engine/GameObject.h"

namespace rig {

SmoothPath* PathFollower::Path() const
{
    // A failed lookup is not remembered, so the next call tries again.
    if (!m_Path)
        if (eng::GameObject* go = m_PathObject.Get()) m_Path = go->GetComponent<SmoothPath>();
    return m_Path.Get();
}

void PathFollower::SetPosition(float position)
{
    SmoothPath* path = Path();
    if (!path) {
        m_Position = position;
        return;
    }
    // Standardised first, so Position() reports the clamped or wrapped value.
    m_Position = path->StandardizeUnit(position, m_Units);
    transform().SetPosition(path->EvaluatePosition(m_Position, m_Units));
    if (m_UpdateRotation) transform().SetRotation(path->EvaluateOrientation(m_Position, m_Units));
}

}  // namespace rig
