#pragma once
#include "platform/framework/procedure/Fsm.h"
#include "platform/framework/procedure/FsmState.h"

namespace fw {

class ProcedureComponent;

// The procedure machine: a state machine owned by the procedure component. Procedures hand values
// to each other through its named values (SetData/GetData/HasData/RemoveData).
using ProcedureOwner = Fsm<ProcedureComponent>;

// Base of every procedure (application phase). Hooks: OnInit, OnEnter, OnUpdate, OnLeave,
// OnDestroy, each taking the procedure machine; ChangeState<T>(owner) changes at once.
class ProcedureBase : public FsmState<ProcedureComponent> {};

}  // namespace fw
