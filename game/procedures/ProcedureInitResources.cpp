/*
 * Starts the resource component's initialisation on entry and polls a flag each frame, changing to
 * the preload once the callback has set it.
 */
#include "game/procedures/ProcedureInitResources.h"

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/procedures/ProcedurePreload.h"
#include "platform/framework/resource/ResourceComponent.h"

namespace game {

void ProcedureInitResources::OnEnter(fw::ProcedureOwner& owner)
{
    fw::ProcedureBase::OnEnter(owner);
    GameLog::LogInfo("ProcedureInitResources entered");
    // Cleared before InitResources is called: should the callback come within that very call,
    // clearing afterwards would wipe out its answer.
    m_InitResourcesComplete = false;
    fw::ResourceComponent* resources = GameManager::Resource();
    if (resources == nullptr) {
        GameLog::LogError("ProcedureInitResources: no resource component; the start waits here");
        return;
    }
    resources->InitResources([this] { OnInitResourcesComplete(); });
}

void ProcedureInitResources::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds)
{
    fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    if (m_InitResourcesComplete) ChangeState<ProcedurePreload>(owner);
}

}  // namespace game
