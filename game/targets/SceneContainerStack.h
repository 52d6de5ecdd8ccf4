#pragma once
#include "game/targets/SceneBodyGroup.h"

namespace game {

// A stack of containers that a blast knocks over; it is recorded afresh after each restore.
class SceneContainerStack : public SceneBodyGroup {
public:
    static constexpr const char* TypeName = "SceneContainerStack";
    static constexpr float FORCE = 200.0f, RADIUS = 20.0f, UPWARD = 1.0f;
    using SceneBodyGroup::SceneBodyGroup;

    void Prepare() override;
    void Trigger() override;
    void Restore() override;
};

}  // namespace game
