/*
 * Finds the level phase by casting the framework's current procedure, and gives null outside that
 * phase or without a procedure component.
 */
#include "game/level/LevelProcedure.h"

#include "game/core/GameManager.h"
#include "platform/framework/procedure/ProcedureComponent.h"

namespace game {

const LevelProcedure* LevelProcedure::Current()
{
    const fw::ProcedureComponent* procedures = GameManager::Procedure();
    return procedures != nullptr ? dynamic_cast<const LevelProcedure*>(procedures->CurrentProcedure()) : nullptr;
}

}  // namespace game
