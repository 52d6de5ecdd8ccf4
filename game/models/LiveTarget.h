#pragma once
// What the target model asks of a target the level shows: its place and row, its marks, the damage
// spread from blasts and crushes, and what only some kinds do (a person's fall, a hostage's call for
// help). The targets implement it; the model never sees their classes.
#include "game/targets/KillKind.h"
#include "platform/engine/Math.h"

namespace game {

class TargetInfo;

class LiveTarget {
public:
    virtual ~LiveTarget() = default;

    // The id of the current show.
    virtual int EntityId() const = 0;
    virtual eng::Vec3 Position() const = 0;
    // The show's row; none before the first show and after a hide.
    virtual const TargetInfo* GetTargetInfo() const = 0;

    // Each kind is kept once.
    virtual void AddKillKind(KillKind kind) = 0;
    // Damage of a collapse or a scene interaction, from no point in particular.
    virtual void TakeBlastDamage(float damage) = 0;
    // Damage of an explosion at a point.
    virtual void TakeDamageFrom(float damage, const eng::Vec3& from) = 0;

    virtual void ShowHitTips(bool isHuman) = 0;
    virtual void HideHitTips() = 0;
    virtual void SetAimHighlight(bool aimed) = 0;
    virtual void SetScopeOpen(bool open) = 0;

    // A person drops into the ragdoll at once (a tower falls on him); a machine has none.
    virtual void RagdollNow() {}
    // A hostage calls for help with a bubble; nobody else does.
    virtual bool IsHostage() const { return false; }
    virtual void ShowHelpBubble() {}
    virtual void HideHelpBubble() {}
};

}  // namespace game
