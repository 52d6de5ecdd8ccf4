#pragma once
#include "platform/framework/ProcedureBase.h"

namespace game {

// Compares the local resources with the version list. Grows with the update layer.
class ProcedureCheckResources : public fw::ProcedureBase {
protected:
    void OnEnter(fw::ProcedureOwner& owner) override;
};

}  // namespace game
