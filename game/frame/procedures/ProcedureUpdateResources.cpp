#include "game/frame/procedures/ProcedureUpdateResources.h"

#include "game/frame/procedures/GameLog.h"

namespace game {

void ProcedureUpdateResources::OnEnter(fw::ProcedureOwner& owner)
{
    fw::ProcedureBase::OnEnter(owner);
    GameLog::LogInfo("ProcedureUpdateResources entered");
}

}  // namespace game
