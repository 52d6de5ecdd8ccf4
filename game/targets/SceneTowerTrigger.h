#pragma once
#include "platform/engine/Component.h"

namespace game {

class OutlineHighlight;
class SceneTower;

// The shootable part of a tower, with the outline that shows it can be shot.
class SceneTowerTrigger : public eng::Component {
public:
    static constexpr const char* TypeName = "SceneTowerTrigger";
    // What the fall does to every target but the hostages, wherever they stand.
    static constexpr float CRUSH_RANGE = -1.0f;
    static constexpr float CRUSH_DAMAGE = 100.0f;
    using eng::Component::Component;

    SceneTower* m_PerentTower = nullptr;
    OutlineHighlight* OutlineCustom = nullptr;

    // A shot hit the trigger: in the tower's wave the tower falls, crushes the targets and the
    // trigger goes until a restore; outside it the shot does nothing.
    void OnShot();
    bool WasShot() const { return m_WasShot; }
    // Back as it was: active and outlined.
    void Reactivate();

private:
    void CrushTargets();

    bool m_WasShot = false;
};

}  // namespace game
