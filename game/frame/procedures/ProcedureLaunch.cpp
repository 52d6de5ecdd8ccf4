/*
 * Logs that the entrance procedure was entered, once the base class has handled the entry.
 */
#include "game/frame/procedures/ProcedureLaunch.h"

#include "game/frame/procedures/GameLog.h"

namespace game {

void ProcedureLaunch::OnEnter(fw::ProcedureOwner& owner)
{
    fw::ProcedureBase::OnEnter(owner);
    GameLog::LogInfo("ProcedureLaunch entered");
}

}  // namespace game
