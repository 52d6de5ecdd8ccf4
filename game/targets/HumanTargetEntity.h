#pragma once
#include "game/targets/TargetableEntity.h"

namespace game {

// A person among the targets: a shot passes through it, and it can fall as a ragdoll.
class HumanTargetEntity : public TargetableEntity {
public:
    using TargetableEntity::TargetableEntity;

    // Falls at once, before any damage of what felled it is applied.
    virtual void RagdollNow() { m_IsRagdoll = true; }
    bool IsRagdoll() const { return m_IsRagdoll; }

private:
    bool m_IsRagdoll = false;
};

}  // namespace game
