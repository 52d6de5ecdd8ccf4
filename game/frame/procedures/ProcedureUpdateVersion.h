#pragma once
#include "platform/framework/ProcedureBase.h"

namespace game {

// Fetches the resource version list before the resource check. Grows with the update layer.
class ProcedureUpdateVersion : public fw::ProcedureBase {
protected:
    void OnEnter(fw::ProcedureOwner& owner) override;
};

}  // namespace game
