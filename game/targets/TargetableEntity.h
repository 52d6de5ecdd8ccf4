#pragma once
// Anything the player can shoot, as the level's models see it: an entity id fresh for every show,
// a position, its target row, its health and the kill kinds its death is credited with. The kinds
// of target override the virtual operations.
#include <vector>

#include "game/targets/KillKind.h"
#include "game/targets/TargetInfo.h"
#include "game/targets/TargetType.h"
#include "platform/engine/Math.h"

namespace game {

class TargetableEntity {
public:
    TargetableEntity() = default;
    TargetableEntity(const TargetableEntity&) = delete;
    TargetableEntity& operator=(const TargetableEntity&) = delete;
    virtual ~TargetableEntity();

    // A new show: the id, the row and full health; no kill kinds, no marks.
    void Show(int entityId, const TargetInfo& info, const eng::Vec3& position);

    int EntityId() const { return m_EntityId; }
    const eng::Vec3& Position() const { return m_Position; }
    void SetPosition(const eng::Vec3& position) { m_Position = position; }
    // None before the first show.
    const TargetInfo* GetTargetInfo() const { return m_TargetInfo; }
    TargetType GetTargetType() const
    {
        return m_TargetInfo != nullptr ? m_TargetInfo->GetTargetType() : TargetType::None;
    }

    float Health() const { return m_Health; }
    bool IsDead() const { return m_Health <= 0.0f; }
    // This damage would take a live target to 0 or below.
    bool WouldKill(float damage) const { return !IsDead() && m_Health - damage <= 0.0f; }

    const std::vector<KillKind>& KillKinds() const { return m_KillKinds; }
    // Each kind is kept once.
    void AddKillKind(KillKind kind);

    // Damage from a point (a shot or an explosion there); a dead target ignores it.
    virtual void TakeDamageFrom(float damage, const eng::Vec3& from);
    // Damage of a blast or a crush, from nowhere in particular; a dead target ignores it.
    virtual void TakeBlastDamage(float damage);

    // The hit-tip markers, shown with the human or the non-human indicator.
    virtual void ShowHitTips(bool isHuman);
    virtual void HideHitTips();
    bool HitTipsShown() const { return m_HitTipsShown; }
    virtual void SetAimHighlight(bool on);
    bool IsAimHighlighted() const { return m_AimHighlight; }
    virtual void SetScopeOpen(bool open);
    bool IsScopeOpen() const { return m_ScopeOpen; }

protected:
    void LoseHealth(float damage);

private:
    int m_EntityId = 0;
    eng::Vec3 m_Position{0.0f};
    const TargetInfo* m_TargetInfo = nullptr;
    float m_Health = 0.0f;
    std::vector<KillKind> m_KillKinds;
    bool m_HitTipsShown = false;
    bool m_AimHighlight = false;
    bool m_ScopeOpen = false;
};

}  // namespace game
