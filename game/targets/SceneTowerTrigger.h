#pragma once
#include "platform/engine/Component.h"

namespace game {

class OutlineHighlight;
class SceneTower;

// The shootable part of a tower, with the outline that shows it can be shot.
class SceneTowerTrigger : public eng::Component {
public:
    using eng::Component::Component;

    SceneTower* m_PerentTower = nullptr;
    OutlineHighlight* OutlineCustom = nullptr;

    // A shot hit the trigger.
    void OnShot() { m_WasShot = true; }
    bool WasShot() const { return m_WasShot; }

private:
    bool m_WasShot = false;
};

}  // namespace game
