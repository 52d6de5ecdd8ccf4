#include "game/targets/SceneTargetPoint.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

namespace {

bool IsArmedMan(TargetType type)
{
    return type == TargetType::Target1 || type == TargetType::Target2 || type == TargetType::Target3;
}

bool IsNamedCharacter(TargetType type)
{
    return type == TargetType::TargetArmsdealer || type == TargetType::TargetBrask ||
           type == TargetType::TargetTattooGuy;
}

}  // namespace

void SceneTargetPoint::Validate()
{
    if (m_TargetType == lastValidatedType) return;
    lastValidatedType = m_TargetType;
    if (IsArmedMan(m_TargetType) || IsNamedCharacter(m_TargetType)) {
        IsPassTarget = true;
    } else if (m_TargetType == TargetType::TargetMoveCar ||
               static_cast<int>(m_TargetType) > static_cast<int>(TargetType::TargetUAV)) {
        // The author decides for these.
    } else {
        IsPassTarget = false;
    }
}

void SceneTargetPoint::Reset()
{
    if (static_cast<int>(m_TargetType) <= static_cast<int>(TargetType::TargetHostage))
        IsPassTarget = IsArmedMan(m_TargetType);
    if (eng::Transform* parent = transform().Parent()) gameObject().SetName(parent->gameObject().Name());
}

}  // namespace game
