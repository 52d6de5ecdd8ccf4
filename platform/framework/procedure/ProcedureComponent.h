#pragma once
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/framework/base/FrameworkComponent.h"
#include "platform/framework/procedure/ProcedureBase.h"

namespace fw {

// Runs the application's procedures. Procedures are registered first, each created once and
// reused on every entry; StartFirstProcedure builds the machine (every OnInit, in registration
// order) and enters the entrance procedure. The frame wiring calls it at the end of the first
// frame. Main thread only.
class ProcedureComponent : public FrameworkComponent {
public:
    ProcedureComponent() = default;
    ~ProcedureComponent() override;

    int Priority() const override { return ComponentPriority::Procedure; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    // Leaves the current procedure as a shutdown and destroys every procedure.
    void Shutdown() override;

    // Before StartFirstProcedure only; one procedure per type.
    void AddProcedure(std::unique_ptr<ProcedureBase> procedure);
    template <class T>
    void SetEntranceProcedure()
    {
        SetEntranceProcedure(typeid(T));
    }
    void SetEntranceProcedure(std::type_index type);

    // Builds the machine and enters the entrance procedure. Runs once; false (and logged) when no
    // procedure or no registered entrance procedure is set.
    bool StartFirstProcedure();
    bool IsStarted() const { return m_Machine != nullptr; }

    ProcedureBase* CurrentProcedure() const;
    // Game time spent in the current procedure.
    float CurrentProcedureTime() const;

    template <class T>
    bool HasProcedure() const
    {
        return FindProcedure(typeid(T)) != nullptr;
    }
    template <class T>
    T* GetProcedure() const
    {
        return static_cast<T*>(FindProcedure(typeid(T)));
    }

    // The procedure machine; nullptr before the start.
    ProcedureOwner* Machine() const { return m_Machine.get(); }

private:
    ProcedureBase* FindProcedure(std::type_index type) const;

    std::vector<std::unique_ptr<ProcedureBase>> m_Pending;  // registered, machine not built yet
    std::type_index m_Entrance = typeid(void);
    std::unique_ptr<ProcedureOwner> m_Machine;
    bool m_IsShutdown = false;
};

}  // namespace fw
