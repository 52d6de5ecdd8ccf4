#include "game/targets/TargetableEntity.h"

#include <algorithm>

namespace game {

TargetableEntity::~TargetableEntity() = default;

void TargetableEntity::Show(int entityId, const TargetInfo& info, const eng::Vec3& position)
{
    m_EntityId = entityId;
    m_TargetInfo = &info;
    m_Position = position;
    m_Health = info.Health();
    m_KillKinds.clear();
    m_HitTipsShown = false;
    m_AimHighlight = false;
    m_ScopeOpen = false;
}

void TargetableEntity::AddKillKind(KillKind kind)
{
    if (std::find(m_KillKinds.begin(), m_KillKinds.end(), kind) == m_KillKinds.end()) m_KillKinds.push_back(kind);
}

void TargetableEntity::LoseHealth(float damage)
{
    if (IsDead()) return;
    m_Health -= damage;
}

void TargetableEntity::TakeDamageFrom(float damage, const eng::Vec3& /*from*/) { LoseHealth(damage); }

void TargetableEntity::TakeBlastDamage(float damage) { LoseHealth(damage); }

void TargetableEntity::ShowHitTips(bool /*isHuman*/) { m_HitTipsShown = true; }

void TargetableEntity::HideHitTips() { m_HitTipsShown = false; }

void TargetableEntity::SetAimHighlight(bool on) { m_AimHighlight = on; }

void TargetableEntity::SetScopeOpen(bool open) { m_ScopeOpen = open; }

}  // namespace game
