#pragma once

namespace fw {
class ProcedureComponent;
}

namespace game {

// Puts every procedure of the application into the machine and names the entrance procedure.
void RegisterProcedures(fw::ProcedureComponent& procedures);

}  // namespace game
