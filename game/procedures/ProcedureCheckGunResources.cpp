#include "game/procedures/ProcedureCheckGunResources.h"

#include <utility>

#include "game/core/GameLog.h"
#include "game/core/ProcedureFlags.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/procedures/ProcedureUpdateGunResources.h"

namespace game {

void ProcedureCheckGunResources::OnEnter(fw::ProcedureOwner& owner)
{
    // A cancel answers the request it was made for only. Left set, it would send every later gun
    // update back to the menu on its first frame and make the menu take every later answer for a
    // cancel, also when nothing was missing.
    ProcedureFlags::Set(ProcedureFlags::GUN_RES_CANCELLED_FLAG, false);
    ResourceCheckProcedure::OnEnter(owner);
}

void ProcedureCheckGunResources::RequestCheck(fw::ResourceComponent& resources, fw::CheckResourcesCompleteCallback done)
{
    resources.CheckExtendResources(std::move(done));
}

void ProcedureCheckGunResources::LogSummary(int updateCount, std::int64_t updateTotalLength,
                                            std::int64_t updateTotalCompressedLength) const
{
    GameLog::LogInfo("Gun resources to fetch: {}, {} compressed bytes, {} bytes", updateCount,
                     updateTotalCompressedLength, updateTotalLength);
}

void ProcedureCheckGunResources::GoToUpdate(fw::ProcedureOwner& owner, int updateCount,
                                            std::int64_t updateTotalCompressedLength)
{
    owner.SetData<int>(UPDATE_GUN_RESOURCE_COUNT, updateCount);
    owner.SetData<std::int64_t>(UPDATE_GUN_RESOURCE_TOTAL_COMPRESSED_LENGTH, updateTotalCompressedLength);
    ChangeState<ProcedureUpdateGunResources>(owner);
}

void ProcedureCheckGunResources::GoOn(fw::ProcedureOwner& owner) { ChangeState<ProcedureMenu>(owner); }

}  // namespace game
