#include "game/frame/widgets/AutoDragSpinRange.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

namespace game {

void AutoDragSpinRange::AutoSpin()
{
    const float step = angleRange * eng::GetTime().DeltaTime * mSpinTempo * static_cast<float>(m_SwingSign);
    const int axis = static_cast<int>(m_RotateDir);
    if (axis < 0 || axis > 2) return;
    eng::Vec3 euler(0.0f);
    euler[axis] = step;
    eng::Transform& t = transform();
    const eng::Quat rotation = t.LocalRotation() * eng::QuatFromEuler(euler);
    t.SetLocalRotation(rotation);

    // q and -q are the same turn; the half with w >= 0 reads it as at most 180 degrees, so the
    // angle is the distance from the identity and the axis says which way.
    const eng::Quat shortest = rotation.w < 0.0f ? -rotation : rotation;
    m_LastAngle = glm::degrees(glm::angle(shortest));
    m_LastAxis = glm::axis(shortest);
    if (m_LastAngle > angleRange) m_SwingSign = m_LastAxis[axis] > 0.0f ? -1 : 1;
}

}  // namespace game
