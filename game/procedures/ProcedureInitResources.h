#pragma once
#include "platform/framework/procedure/ProcedureBase.h"

namespace game {

// The package build's start: readies the resources it carries, then goes to the preload.
class ProcedureInitResources : public fw::ProcedureBase {
public:
    // The resource component's answer.
    void OnInitResourcesComplete() { m_InitResourcesComplete = true; }

protected:
    void OnEnter(fw::ProcedureOwner& owner) override;
    void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;

private:
    bool m_InitResourcesComplete = false;
};

}  // namespace game
