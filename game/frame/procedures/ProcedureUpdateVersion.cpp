/*
 * Runs the base class's entry step, then logs that the procedure was entered.
 */
#include "game/frame/procedures/ProcedureUpdateVersion.h"

#include "game/frame/procedures/GameLog.h"

namespace game {

void ProcedureUpdateVersion::OnEnter(fw::ProcedureOwner& owner)
{
    fw::ProcedureBase::OnEnter(owner);
    GameLog::LogInfo("ProcedureUpdateVersion entered");
}

}  // namespace game
