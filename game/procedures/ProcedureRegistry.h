#pragma once

namespace fw {
class ProcedureComponent;
}

namespace game {

// Puts the twelve procedures of the application into the machine, ProcedureLaunch first as the
// entrance procedure.
void RegisterProcedures(fw::ProcedureComponent& procedures);

}  // namespace game
