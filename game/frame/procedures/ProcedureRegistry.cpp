#include "game/frame/procedures/ProcedureRegistry.h"

#include <memory>

#include "game/frame/procedures/ProcedureLaunch.h"
#include "platform/framework/ProcedureComponent.h"

namespace game {

void RegisterProcedures(fw::ProcedureComponent& procedures)
{
    procedures.AddProcedure(std::make_unique<ProcedureLaunch>());
    procedures.SetEntranceProcedure<ProcedureLaunch>();
}

}  // namespace game
