#include "game/frame/procedures/ProcedureCheckGunResources.h"

#include "game/frame/procedures/GameLog.h"
#include "game/frame/procedures/ProcedureMenu.h"

namespace game {

void ProcedureCheckGunResources::OnEnter(fw::ProcedureOwner& owner)
{
    fw::ProcedureBase::OnEnter(owner);
    GameLog::LogInfo("ProcedureCheckGunResources entered");
}

void ProcedureCheckGunResources::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds)
{
    fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    ChangeState<ProcedureMenu>(owner);
}

}  // namespace game
