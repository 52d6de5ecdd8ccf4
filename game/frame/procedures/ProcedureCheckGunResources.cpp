/*
 * Asks the resource component which gun resources must be fetched and chooses the next procedure
 * from the answer. The request goes out in OnEnter, the answer is only stored by
 * OnCheckResourcesComplete, and OnUpdate acts on it, since the owner needed for a state change is
 * at hand there. Until an answer comes, the procedure stays where it is.
 */
#include "game/frame/procedures/ProcedureCheckGunResources.h"

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/frame/procedures/ProcedureFlags.h"
#include "game/frame/procedures/ProcedureMenu.h"
#include "game/frame/procedures/ProcedureUpdateGunResources.h"
#include "platform/framework/resource/ResourceComponent.h"

namespace game {

void ProcedureCheckGunResources::OnEnter(fw::ProcedureOwner& owner)
{
    fw::ProcedureBase::OnEnter(owner);
    // The same object serves every visit, so the last answer has to go. This must come before the
    // request: the branch without a resource component answers inside OnEnter, and a later reset
    // would wipe that answer and leave OnUpdate waiting for good.
    m_CheckResourcesComplete = false;
    m_NeedUpdateResources = false;
    m_UpdateResourceCount = 0;
    m_UpdateResourceTotalCompressedLength = 0;
    // A cancel answers the request it was made for only. Left set, it would send every later gun
    // update back to the menu on its first frame and make the menu take every later answer for a
    // cancel, also when nothing was missing.
    ProcedureFlags::Set(ProcedureFlags::GUN_RES_CANCELLED_FLAG, false);
    if (fw::ResourceComponent* resources = GameManager::Resource()) {
        resources->CheckExtendResources(
            [this](int moved, int removed, int count, std::int64_t total, std::int64_t compressed) {
                OnCheckResourcesComplete(moved, removed, count, total, compressed);
            });
    } else {
        GameLog::LogError("ProcedureCheckGunResources: there is no resource component; nothing is fetched");
        OnCheckResourcesComplete(0, 0, 0, 0, 0);
    }
}

void ProcedureCheckGunResources::OnCheckResourcesComplete(int /*movedCount*/, int /*removedCount*/, int updateCount,
                                                          std::int64_t updateTotalLength,
                                                          std::int64_t updateTotalCompressedLength)
{
    m_CheckResourcesComplete = true;
    m_UpdateResourceCount = updateCount;
    m_UpdateResourceTotalCompressedLength = updateTotalCompressedLength;
    // Only the update count decides. With 4 resources moved, 2 removed and 0 to update the result
    // is false and the menu follows; the uncompressed length is merely logged.
    m_NeedUpdateResources = updateCount > 0;
    GameLog::LogInfo("Gun resources to fetch: {}, {} compressed bytes, {} bytes", updateCount,
                     updateTotalCompressedLength, updateTotalLength);
}

void ProcedureCheckGunResources::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds)
{
    fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    if (!m_CheckResourcesComplete) return;
    if (m_NeedUpdateResources) {
        // Both values must be stored before ChangeState, because ProcedureUpdateGunResources reads
        // them in its OnEnter, with these same types, and then removes them.
        owner.SetData<int>(UPDATE_GUN_RESOURCE_COUNT, m_UpdateResourceCount);
        owner.SetData<std::int64_t>(UPDATE_GUN_RESOURCE_TOTAL_COMPRESSED_LENGTH, m_UpdateResourceTotalCompressedLength);
        ChangeState<ProcedureUpdateGunResources>(owner);
    } else {
        ChangeState<ProcedureMenu>(owner);
    }
}

}  // namespace game
