#pragma once

namespace game {

// How a tower falls: by a shot at its trigger, or only by an explosion.
enum class TowerTriggerType : int { None = 0, Gun = 1, Explode = 2 };

}  // namespace game
