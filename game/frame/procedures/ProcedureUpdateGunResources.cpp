#include "game/frame/procedures/ProcedureUpdateGunResources.h"

#include "game/frame/procedures/GameLog.h"
#include "game/frame/procedures/ProcedureMenu.h"

namespace game {

void ProcedureUpdateGunResources::OnEnter(fw::ProcedureOwner& owner)
{
    fw::ProcedureBase::OnEnter(owner);
    GameLog::LogInfo("ProcedureUpdateGunResources entered");
}

void ProcedureUpdateGunResources::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds)
{
    fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    ChangeState<ProcedureMenu>(owner);
}

}  // namespace game
