/*
 * Builds one object of each procedure type and passes it to the procedure component, then names
 * the type the machine starts with.
 */
#include "game/procedures/ProcedureRegistry.h"

#include <memory>

#include "game/procedures/ProcedureCheckGunResources.h"
#include "game/procedures/ProcedureCheckResources.h"
#include "game/procedures/ProcedureCheckVersion.h"
#include "game/procedures/ProcedureInitResources.h"
#include "game/procedures/ProcedureLaunch.h"
#include "game/procedures/ProcedureLevel.h"
#include "game/procedures/ProcedureLoadingScene.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/procedures/ProcedurePreload.h"
#include "game/procedures/ProcedureUpdateGunResources.h"
#include "game/procedures/ProcedureUpdateResources.h"
#include "game/procedures/ProcedureUpdateVersion.h"
#include "platform/framework/procedure/ProcedureComponent.h"

namespace game {

void RegisterProcedures(fw::ProcedureComponent& procedures)
{
    // One object serves every visit to its state, so a procedure that can be entered again has to
    // reset its own members, as ProcedureUpdateVersion does in OnEnter. Procedures name their
    // successor by type in ChangeState, so a type used there has to be added here as well.
    procedures.AddProcedure(std::make_unique<ProcedureLaunch>());
    procedures.AddProcedure(std::make_unique<ProcedureInitResources>());
    procedures.AddProcedure(std::make_unique<ProcedureCheckVersion>());
    procedures.AddProcedure(std::make_unique<ProcedureUpdateVersion>());
    procedures.AddProcedure(std::make_unique<ProcedureCheckResources>());
    procedures.AddProcedure(std::make_unique<ProcedureUpdateResources>());
    procedures.AddProcedure(std::make_unique<ProcedurePreload>());
    procedures.AddProcedure(std::make_unique<ProcedureMenu>());
    procedures.AddProcedure(std::make_unique<ProcedureLoadingScene>());
    procedures.AddProcedure(std::make_unique<ProcedureLevel>());
    procedures.AddProcedure(std::make_unique<ProcedureCheckGunResources>());
    procedures.AddProcedure(std::make_unique<ProcedureUpdateGunResources>());
    // The entrance is named by type, not by position in the list, and comes after the adds so that
    // ProcedureLaunch is already present.
    procedures.SetEntranceProcedure<ProcedureLaunch>();
}

}  // namespace game
