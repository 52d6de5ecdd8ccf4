#pragma once
#include "platform/framework/ProcedureBase.h"

namespace game {

// Downloads the resources the check found out of date. Grows with the update layer.
class ProcedureUpdateResources : public fw::ProcedureBase {
protected:
    void OnEnter(fw::ProcedureOwner& owner) override;
};

}  // namespace game
