/*
 * Holds procedures in a waiting list until the start, then moves them as one batch into a state
 * machine that owns them from there on. Lookups read whichever of the two exists, so the typed
 * queries in the header work on both sides of the start. Shutdown raises a flag that bars later
 * registration and a later start.
 */
#include "platform/framework/procedure/ProcedureComponent.h"

#include "platform/framework/base/Log.h"
#include "platform/framework/base/TypeName.h"

namespace fw {

ProcedureComponent::~ProcedureComponent() { Shutdown(); }

void ProcedureComponent::AddProcedure(std::unique_ptr<ProcedureBase> procedure)
{
    if (!procedure) {
        Log::Error("procedure missing; not added");
        return;
    }
    if (m_Machine || m_IsShutdown) {
        Log::Error("procedure {} added after the procedures started; ignored", TypeName(typeid(*procedure)));
        return;
    }
    // typeid of the dereferenced pointer gives the dynamic type, so two subclasses of one base
    // count as different procedures.
    if (FindProcedure(typeid(*procedure))) {
        Log::Error("procedure {} added twice; keeping the first", TypeName(typeid(*procedure)));
        return;
    }
    m_Pending.push_back(std::move(procedure));
}

void ProcedureComponent::SetEntranceProcedure(std::type_index type) { m_Entrance = type; }

bool ProcedureComponent::StartFirstProcedure()
{
    if (m_Machine || m_IsShutdown) {
        Log::Warning("the procedures have already started");
        return false;
    }
    if (m_Pending.empty()) {
        Log::Error("no procedure registered; nothing to start");
        return false;
    }
    // m_Entrance begins as typeid(void), which no procedure matches, so an entrance that was never
    // set also ends here. The check precedes the moves below, so a refused start leaves m_Pending
    // intact for another try.
    if (!FindProcedure(m_Entrance)) {
        Log::Error("entrance procedure {} is not registered", TypeName(m_Entrance));
        return false;
    }
    std::vector<ProcedureOwner::StatePtr> states;
    states.reserve(m_Pending.size());
    for (auto& procedure : m_Pending) states.push_back(ProcedureOwner::Owned(std::move(procedure)));
    // The moved-from pointers are null and FindProcedure dereferences each entry, so the list is
    // emptied before Create runs the OnInit hooks, which may look procedures up.
    m_Pending.clear();
    m_Machine = ProcedureOwner::Create("Procedure", *this, std::move(states));
    if (!m_Machine) return false;
    m_Machine->Start(m_Entrance);
    return true;
}

ProcedureBase* ProcedureComponent::FindProcedure(std::type_index type) const
{
    if (m_Machine) return static_cast<ProcedureBase*>(m_Machine->GetState(type));
    for (const auto& procedure : m_Pending) {
        if (typeid(*procedure) == type) return procedure.get();
    }
    return nullptr;
}

ProcedureBase* ProcedureComponent::CurrentProcedure() const
{
    return m_Machine ? static_cast<ProcedureBase*>(m_Machine->CurrentState()) : nullptr;
}

float ProcedureComponent::CurrentProcedureTime() const { return m_Machine ? m_Machine->CurrentStateTime() : 0.0f; }

void ProcedureComponent::Update(float elapseSeconds, float realElapseSeconds)
{
    if (m_Machine) m_Machine->Update(elapseSeconds, realElapseSeconds);
}

void ProcedureComponent::Shutdown()
{
    // Set before the reset, so a procedure's leave or destroy hook cannot register or start
    // anything.
    m_IsShutdown = true;
    m_Machine.reset();  // the machine's destructor leaves and destroys the procedures
    m_Pending.clear();
}

}  // namespace fw
