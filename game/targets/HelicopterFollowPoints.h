#pragma once
#include <vector>

#include "game/targets/SceneSetPiece.h"

namespace eng {
class GameObject;
}

namespace game {

class SceneTargetPoint;

// Who rides what: the target point of a helicopter (or boat) target and the target points of the
// targets that ride it. Its object is named with the number of the area it serves; the level
// controller finds it by that name, attaches the riders when the player reaches the area and
// detaches them a wave later. Data only.
class HelicopterFollowPoints : public SceneSetPiece {
public:
    static constexpr const char* TypeName = "HelicopterFollowPoints";
    using SceneSetPiece::SceneSetPiece;

    // The marker objects (the points' transforms are what the shown targets were placed at).
    eng::GameObject* HelicopterPoint = nullptr;
    std::vector<eng::GameObject*> FollowTargetPoints;

    // The markers themselves; none for a missing point or an object without a marker.
    SceneTargetPoint* GetHelicopterPoint() const;
    SceneTargetPoint* GetFollowTargetPoint(std::size_t index) const;
};

}  // namespace game
