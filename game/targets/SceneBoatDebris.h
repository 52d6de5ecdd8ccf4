#pragma once
#include "game/targets/SceneBodyGroup.h"

namespace game {

// The wreck of a boat: blown high and spun; it returns to the poses it first had for the whole run.
class SceneBoatDebris : public SceneBodyGroup {
public:
    static constexpr const char* TypeName = "SceneBoatDebris";
    static constexpr float FORCE = 250.0f, RADIUS = 100.0f, UPWARD = 10.0f;
    static constexpr eng::Vec3 TORQUE{50.0f, 50.0f, 50.0f};
    using SceneBodyGroup::SceneBodyGroup;

    void Prepare() override;
    void Trigger() override;
    void Restore() override;
};

}  // namespace game
