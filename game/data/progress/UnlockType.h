#pragma once

namespace game {

// The kind of an unlockable item; the values are those the tables store.
enum class UnlockType : int { None = 0, Hero = 1, Gun = 2, Component = 3, Part = 4 };

}  // namespace game
