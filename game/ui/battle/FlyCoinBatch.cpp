/*
 * Rounding absorbs the tiny remainder left by subtracting fractional shares.
 */
#include "game/ui/battle/FlyCoinBatch.h"

#include <cmath>

namespace game {

bool FlyCoinBatch::IsDone() const { return std::nearbyint(m_Remaining) <= 0.0; }

}  // namespace game
