#pragma once
#include "game/targets/Posture.h"
#include "game/targets/TargetType.h"
#include "platform/engine/Component.h"

namespace rig {
class SmoothPath;
}

namespace game {

// Where a level scene puts a target, as the level's author marks it; its fields become the
// target records of the level layout.
class SceneTargetPoint : public eng::Component {
public:
    static constexpr const char* TypeName = "SceneTargetPoint";
    using eng::Component::Component;

    TargetType m_TargetType = TargetType::Target1;
    Posture m_EnumTargetAttackType = Posture::Stand;
    // The target counts towards passing the level.
    bool IsPassTarget = false;
    rig::SmoothPath* TargetPatrolPath = nullptr;
    rig::SmoothPath* TargetAttackPath = nullptr;
    rig::SmoothPath* TargetStartPath = nullptr;
    bool IsUseNav = false;
    bool IsShowHitTip = false;
    TargetType lastValidatedType = TargetType::None;

    // After the kind changed: the kind decides whether the target counts. Armed men and the named
    // characters do; moving cars and the kinds after the drone keep what the author set; every
    // other kind does not.
    void Validate();
    // The count flag Validate gives a marker of `kind` whose author set `authored`; the content
    // generator applies it to the markers it writes.
    static bool PassFlagOf(TargetType kind, bool authored);
    // A new marker: the kinds up to the hostage get their count flag (only the armed men count),
    // and the marker takes its parent's name.
    void Reset();
};

}  // namespace game
