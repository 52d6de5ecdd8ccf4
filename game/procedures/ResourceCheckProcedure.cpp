/*
 * Runs one resource comparison per entry and leaves for the download or the next step from a later
 * update. The answer arrives through a callback that only fills the member fields; the move itself
 * waits for OnUpdate, which is handed the owner that the derived hooks need.
 */
#include "game/procedures/ResourceCheckProcedure.h"

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"

namespace game {

void ResourceCheckProcedure::OnEnter(fw::ProcedureOwner& owner)
{
    fw::ProcedureBase::OnEnter(owner);
    // Cleared before the request goes out, so an answer given inside RequestCheck is not wiped,
    // and one from an earlier entry is not taken for this one.
    m_CheckResourcesComplete = false;
    m_NeedUpdateResources = false;
    m_UpdateResourceCount = 0;
    m_UpdateResourceTotalCompressedLength = 0;
    if (fw::ResourceComponent* resources = GameManager::Resource()) {
        RequestCheck(*resources,
                     [this](int moved, int removed, int count, std::int64_t total, std::int64_t compressed) {
                         OnCheckResourcesComplete(moved, removed, count, total, compressed);
                     });
    } else {
        // Nothing can be checked, so nothing is fetched and the road goes on.
        GameLog::LogError("{}: there is no resource component; nothing is fetched", Name());
        // Zeros stand in for an answer: the check counts as complete with nothing to update, so
        // the next OnUpdate calls GoOn.
        OnCheckResourcesComplete(0, 0, 0, 0, 0);
    }
}

void ResourceCheckProcedure::OnCheckResourcesComplete(int /*movedCount*/, int /*removedCount*/, int updateCount,
                                                      std::int64_t updateTotalLength,
                                                      std::int64_t updateTotalCompressedLength)
{
    m_CheckResourcesComplete = true;
    m_UpdateResourceCount = updateCount;
    m_UpdateResourceTotalCompressedLength = updateTotalCompressedLength;
    // The count alone decides: 3 leads to GoToUpdate, 0 to GoOn, whatever the lengths say.
    m_NeedUpdateResources = updateCount > 0;
    LogSummary(updateCount, updateTotalLength, updateTotalCompressedLength);
}

void ResourceCheckProcedure::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds)
{
    fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    if (!m_CheckResourcesComplete) return;
    if (m_NeedUpdateResources)
        GoToUpdate(owner, m_UpdateResourceCount, m_UpdateResourceTotalCompressedLength);
    else
        GoOn(owner);
}

}  // namespace game
