/*
 * Derives a marker's pass flag from its target kind. Validate does so once per change of kind,
 * while Reset sets up a new marker by a narrower rule.
 */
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

bool SceneTargetPoint::PassFlagOf(TargetType kind, bool authored)
{
    if (IsArmedMan(kind) || IsNamedCharacter(kind)) return true;
    // The author decides for these.
    if (kind == TargetType::TargetMoveCar || static_cast<int>(kind) > static_cast<int>(TargetType::TargetUAV))
        return authored;
    return false;
}

void SceneTargetPoint::Validate()
{
    // While the kind is unchanged, a flag edited since the last call is kept. lastValidatedType
    // starts as None, so a fresh Target1 marker is processed and its flag becomes true.
    if (m_TargetType == lastValidatedType) return;
    lastValidatedType = m_TargetType;
    IsPassTarget = PassFlagOf(m_TargetType, IsPassTarget);
}

void SceneTargetPoint::Reset()
{
    // This compares enum order: kinds past TargetHostage keep the flag they have.
    if (static_cast<int>(m_TargetType) <= static_cast<int>(TargetType::TargetHostage))
        IsPassTarget = IsArmedMan(m_TargetType);
    if (eng::Transform* parent = transform().Parent()) gameObject().SetName(parent->gameObject().Name());
}

}  // namespace game
