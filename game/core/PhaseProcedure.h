#pragma once
// A procedure that is one of the game's phases. Code below the procedures asks the machine whether
// a phase is the current one through this, without knowing the procedure itself.
#include "game/core/GamePhase.h"
#include "platform/framework/procedure/ProcedureBase.h"

namespace game {

class PhaseProcedure : public fw::ProcedureBase {
public:
    virtual GamePhase Phase() const = 0;

    // The current procedure is that phase; false before the machine runs or without it.
    static bool IsCurrent(GamePhase phase);
};

}  // namespace game
