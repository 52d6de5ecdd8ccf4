#pragma once
#include "game/targets/SceneSetPiece.h"

namespace game {

class SceneTowerTrigger;

// A tower that collapses when its trigger is shot, crushing the targets around.
class SceneTower : public SceneSetPiece {
public:
    using SceneSetPiece::SceneSetPiece;

    // The shootable part; none when the tower falls only by an explosion.
    SceneTowerTrigger* TowerTrigger = nullptr;

    // The indicator arrow on the tower's indicator point.
    void ShowIndicator() { m_IndicatorShown = true; }
    void HideIndicator() { m_IndicatorShown = false; }
    bool IsIndicatorShown() const { return m_IndicatorShown; }

private:
    bool m_IndicatorShown = false;
};

}  // namespace game
