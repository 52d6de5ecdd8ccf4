/*
 * Answers phase questions from the registry's procedure component; the dynamic_cast makes a
 * current procedure that is not a PhaseProcedure answer false for every phase.
 */
#include "game/core/PhaseProcedure.h"

#include "game/core/GameManager.h"
#include "platform/framework/procedure/ProcedureComponent.h"

namespace game {

bool PhaseProcedure::IsCurrent(GamePhase phase)
{
    const fw::ProcedureComponent* procedures = GameManager::Procedure();
    const auto* current =
        procedures != nullptr ? dynamic_cast<const PhaseProcedure*>(procedures->CurrentProcedure()) : nullptr;
    return current != nullptr && current->Phase() == phase;
}

}  // namespace game
