#pragma once
#include <string>

#include "game/data/tables/DRTarget.h"
#include "game/targets/TargetType.h"

namespace game {

// Read-only view of one target row; its id is the target kind's.
class TargetInfo {
public:
    explicit TargetInfo(const DRTarget& row) : m_Row(row) {}

    int GetId() const { return m_Row.Id(); }
    TargetType GetTargetType() const { return static_cast<TargetType>(m_Row.Id()); }
    // The kind's name, as analytics reports it.
    const std::string& GetTargetTypeName() const { return m_Row.TargetType(); }
    // Counts for clearing the area and the level.
    bool IsPassTarget() const { return m_Row.IsPassTarget(); }
    // A person: a shot passes through it.
    bool IsHumanTarget() const { return m_Row.IsHumanTarget(); }
    float Health() const { return m_Row.Health(); }
    float BlastDamage() const { return m_Row.BlastDamage(); }
    // Radius of its explosion; below 0 it reaches every live target.
    float ExplosionRange() const { return static_cast<float>(m_Row.ExplosionRange()); }
    bool IsNeedSlowTime() const { return m_Row.IsNeedSlowTime(); }
    // The entity type the target is shown with.
    int EnityId() const { return m_Row.EnityId(); }
    // The HUD icon; blank means no HUD entry.
    const std::string& UIIcon() const { return m_Row.UIIcon(); }
    int MainFormSort() const { return m_Row.MainFormSort(); }
    // How much attention the kind asks for; the hit-tip markers show only when every target of an
    // area asks for 1 or less.
    int AttentionIndex() const { return m_Row.AttentionIndex(); }
    const DRTarget& GetDRTarget() const { return m_Row; }

private:
    const DRTarget& m_Row;
};

}  // namespace game
