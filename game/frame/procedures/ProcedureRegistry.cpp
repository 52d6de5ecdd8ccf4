/*
 * Creates the twelve procedures, hands them to the procedure component and names the one to begin
 * with. State changes name their target by type, so a new procedure has to be added here before
 * another one can change to it.
 */
#include "game/frame/procedures/ProcedureRegistry.h"

#include <memory>

#include "game/frame/procedures/ProcedureCheckGunResources.h"
#include "game/frame/procedures/ProcedureCheckResources.h"
#include "game/frame/procedures/ProcedureCheckVersion.h"
#include "game/frame/procedures/ProcedureInitResources.h"
#include "game/frame/procedures/ProcedureLaunch.h"
#include "game/frame/procedures/ProcedureLevel.h"
#include "game/frame/procedures/ProcedureLoadingScene.h"
#include "game/frame/procedures/ProcedureMenu.h"
#include "game/frame/procedures/ProcedurePreload.h"
#include "game/frame/procedures/ProcedureUpdateGunResources.h"
#include "game/frame/procedures/ProcedureUpdateResources.h"
#include "game/frame/procedures/ProcedureUpdateVersion.h"
#include "platform/framework/procedure/ProcedureComponent.h"

namespace game {

void RegisterProcedures(fw::ProcedureComponent& procedures)
{
    // Ownership moves to the component, and this one object serves every later entry too. Fields
    // therefore keep their values between visits unless the procedure resets them, as the resource
    // checks do in OnEnter.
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
    // Names the entrance by type, after the object of that type has been added above.
    procedures.SetEntranceProcedure<ProcedureLaunch>();
}

}  // namespace game
