/*
 * Logs the entry and one error; with no ChangeState call and no OnUpdate override, nothing here
 * moves the start on.
 */
#include "game/frame/procedures/ProcedureCheckVersion.h"

#include "game/frame/procedures/GameLog.h"

namespace game {

void ProcedureCheckVersion::OnEnter(fw::ProcedureOwner& owner)
{
    fw::ProcedureBase::OnEnter(owner);
    GameLog::LogInfo("ProcedureCheckVersion entered");
    GameLog::LogError("ProcedureCheckVersion: this build cannot check for updates; start it in the editor or package resource mode");
}

}  // namespace game
