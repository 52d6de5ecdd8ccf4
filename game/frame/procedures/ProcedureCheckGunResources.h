#pragma once
#include "platform/framework/ProcedureBase.h"

namespace game {

// Looks for the gun resources the menu asked for that are not present yet. Until on-demand
// resources exist there is never anything to fetch, so it returns to the menu at its first update.
class ProcedureCheckGunResources : public fw::ProcedureBase {
protected:
    void OnEnter(fw::ProcedureOwner& owner) override;
    void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace game
