#pragma once
#include <vector>

#include "game/targets/SceneSetPiece.h"
#include "game/targets/TowerTriggerType.h"
#include "platform/engine/Math.h"

namespace eng {
class GameObject;
}

namespace game {

class MovableSceneItem;
class SceneTowerTrigger;

// A tower that collapses when its trigger is shot (or, by its kind, when an explosion goes off in
// its wave), crushing the targets around. Its items keep the poses of the first prepare after the
// level starts or is restored, so a restart stands it up again even when it fell in an earlier wave.
class SceneTower : public SceneSetPiece {
public:
    static constexpr const char* TypeName = "SceneTower";
    static constexpr float RADIUS = 50.0f;
    static constexpr eng::Vec3 TORQUE{10.0f, -10.0f, 10.0f};
    // Force and upward modifier of the collapse, by the way it was set off.
    static constexpr float GUN_FORCE = 1.0f, GUN_UPWARD = 20.0f;
    static constexpr float EXPLODE_FORCE = 10.0f, EXPLODE_UPWARD = 1.0f;
    using SceneSetPiece::SceneSetPiece;

    void Prepare() override;
    void Trigger() override;
    // The trigger's outline follows the aim.
    void Tick() override;
    void Restore() override;

    eng::GameObject* m_OriginForcePoint = nullptr;
    TowerTriggerType m_TriggerType = TowerTriggerType::None;
    // The shootable part; none when the tower falls only by an explosion.
    SceneTowerTrigger* TowerTrigger = nullptr;
    eng::GameObject* IndicateTrans = nullptr;
    // Blocks shots while the tower stands.
    eng::GameObject* hitCollider = nullptr;
    // The objects of the items (their MovableSceneItem is looked up when used).
    std::vector<eng::GameObject*> m_MoveObjItem;

    // The indicator arrow on the tower's indicator point, as a non-human target's (drawn only where
    // the tower has a point).
    void ShowIndicator();
    void HideIndicator();
    bool IsIndicatorShown() const { return m_IndicatorShown; }

    float ExplosionForce() const { return explosionForce; }
    float UpwardsModifier() const { return upwardsModifier; }
    bool IsFallen() const { return m_Fallen; }

private:
    std::vector<MovableSceneItem*> Items() const;

    float explosionForce = 0.0f;
    float upwardsModifier = 0.0f;
    bool m_IndicatorShown = false;
    bool m_PoseRecorded = false;
    bool m_Fallen = false;
};

}  // namespace game
