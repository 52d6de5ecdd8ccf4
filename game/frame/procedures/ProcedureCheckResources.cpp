#include "game/frame/procedures/ProcedureCheckResources.h"

#include "game/frame/procedures/GameLog.h"

namespace game {

void ProcedureCheckResources::OnEnter(fw::ProcedureOwner& owner)
{
    fw::ProcedureBase::OnEnter(owner);
    GameLog::LogInfo("ProcedureCheckResources entered");
}

}  // namespace game
