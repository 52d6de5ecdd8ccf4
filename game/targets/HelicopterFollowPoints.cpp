/*
 * Looks up the marker component on the referenced objects at each call, answering null for an
 * unset object.
 */
#include "game/targets/HelicopterFollowPoints.h"

#include "game/targets/SceneTargetPoint.h"
#include "platform/engine/GameObject.h"

namespace game {

SceneTargetPoint* HelicopterFollowPoints::GetHelicopterPoint() const
{
    return HelicopterPoint != nullptr ? HelicopterPoint->GetComponent<SceneTargetPoint>() : nullptr;
}

SceneTargetPoint* HelicopterFollowPoints::GetFollowTargetPoint(std::size_t index) const
{
    // The range test must come first: with two points, index 2 returns null without reading the
    // vector.
    if (index >= FollowTargetPoints.size() || FollowTargetPoints[index] == nullptr) return nullptr;
    return FollowTargetPoints[index]->GetComponent<SceneTargetPoint>();
}

}  // namespace game
