#pragma once
#include "game/level/Stance.h"
#include "game/targets/CarrierType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace rig {
class SmoothPath;
}

namespace game {

// Where a level scene puts the player at an area, as the level's author marks it; its fields
// become the player records of the level layout.
class SceneHeroPoint : public eng::Component {
public:
    static constexpr const char* TypeName = "SceneHeroPoint";
    using eng::Component::Component;

    Stance m_BlindageType = Stance::None;
    CarrierType m_CarrierType = CarrierType::None;
    Stance m_PassAreaType = Stance::None;
    rig::SmoothPath* VehiclePath = nullptr;
    bool IsLimitY = false;
    eng::Vec3 m_Position{0.0f};
};

}  // namespace game
