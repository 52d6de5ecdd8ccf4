#pragma once
#include "platform/framework/ProcedureBase.h"

namespace game {

// The entrance procedure of the application.
class ProcedureLaunch : public fw::ProcedureBase {
public:
    void OnEnter(fw::ProcedureOwner& owner) override;
};

}  // namespace game
