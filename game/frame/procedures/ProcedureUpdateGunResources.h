#pragma once
#include "platform/framework/ProcedureBase.h"

namespace game {

// Downloads the gun resources the check found missing. Until on-demand resources exist nothing
// is downloaded, so it returns to the menu at its first update.
class ProcedureUpdateGunResources : public fw::ProcedureBase {
protected:
    void OnEnter(fw::ProcedureOwner& owner) override;
    void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace game
