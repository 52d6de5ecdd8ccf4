/*
 * Records on prepare, throws on trigger, and forgets its records after each restore.
 */
#include "game/targets/SceneContainerStack.h"

namespace game {

void SceneContainerStack::Prepare() { RecordMissing(); }

void SceneContainerStack::Trigger() { Throw(FORCE, RADIUS, UPWARD); }

void SceneContainerStack::Restore()
{
    // Must run before the clears, as it reads both maps.
    PutBack();
    positionRecords.clear();
    angleRecords.clear();
}

}  // namespace game
