#pragma once
#include "platform/framework/ProcedureBase.h"

namespace game {

// Fetches the version file of the updatable builds. Until the update layer exists it logs that
// updates cannot be checked and the start waits here, as it does for an unreadable version file.
class ProcedureCheckVersion : public fw::ProcedureBase {
protected:
    void OnEnter(fw::ProcedureOwner& owner) override;
};

}  // namespace game
