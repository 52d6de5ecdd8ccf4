/*
 * Runs the resource check of the application start and passes its result on to the next procedure.
 * OnEnter sends the request, the callback stores count and size, and the first OnUpdate that finds
 * the answer changes the state. The completion flag is the only link between callback and update,
 * so a check that never answers keeps the start here.
 */
#include "game/frame/procedures/ProcedureCheckResources.h"

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/frame/procedures/ProcedurePreload.h"
#include "game/frame/procedures/ProcedureUpdateResources.h"
#include "platform/framework/resource/ResourceComponent.h"

namespace game {

void ProcedureCheckResources::OnEnter(fw::ProcedureOwner& owner)
{
    fw::ProcedureBase::OnEnter(owner);
    // Cleared ahead of the request, since an answer given inside OnEnter, as in the branch without
    // a component, would otherwise be overwritten.
    m_CheckResourcesComplete = false;
    m_NeedUpdateResources = false;
    m_UpdateResourceCount = 0;
    m_UpdateResourceTotalCompressedLength = 0;
    if (fw::ResourceComponent* resources = GameManager::Resource()) {
        resources->CheckResources(
            [this](int moved, int removed, int count, std::int64_t total, std::int64_t compressed) {
                OnCheckResourcesComplete(moved, removed, count, total, compressed);
            });
    } else {
        // As the gun check does: nothing can be checked, so nothing is fetched and the start goes on.
        GameLog::LogError("ProcedureCheckResources: there is no resource component; nothing is fetched");
        OnCheckResourcesComplete(0, 0, 0, 0, 0);
    }
}

// Makes no state change itself, as it can run while OnEnter is still at work. For example, 12
// updates of 3000 compressed bytes in all set the update flag and keep 12 and 3000 for the
// handover.
void ProcedureCheckResources::OnCheckResourcesComplete(int /*movedCount*/, int /*removedCount*/, int updateCount,
                                                       std::int64_t updateTotalLength,
                                                       std::int64_t updateTotalCompressedLength)
{
    m_CheckResourcesComplete = true;
    m_UpdateResourceCount = updateCount;
    m_UpdateResourceTotalCompressedLength = updateTotalCompressedLength;
    m_NeedUpdateResources = updateCount > 0;
    GameLog::LogInfo("Resources to update: {}, {} compressed bytes, {} bytes", updateCount, updateTotalCompressedLength,
                     updateTotalLength);
}

void ProcedureCheckResources::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds)
{
    fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    if (!m_CheckResourcesComplete) return;
    if (m_NeedUpdateResources) {
        // Stored before the change of state so that the update procedure finds them on entry. The
        // preload branch stores nothing.
        owner.SetData<int>(UPDATE_RESOURCE_COUNT, m_UpdateResourceCount);
        owner.SetData<std::int64_t>(UPDATE_RESOURCE_TOTAL_COMPRESSED_LENGTH, m_UpdateResourceTotalCompressedLength);
        ChangeState<ProcedureUpdateResources>(owner);
    } else {
        ChangeState<ProcedurePreload>(owner);
    }
}

}  // namespace game
