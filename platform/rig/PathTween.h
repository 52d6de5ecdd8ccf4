#pragma once
// A tween of a path position: from one position to another (in the path's units), writing the
// path's m_Position and moving the follower, when one is given, every step. Its target is the path,
// so KillTarget(&path) stops it.
#include "platform/tween/TweenManager.h"

namespace rig {

class PathFollower;
class SmoothPath;

tween::Tween TweenPathPosition(tween::TweenManager& tweens, SmoothPath& path, PathFollower* follower, float from,
                               float to, float duration);

}  // namespace rig
