/*
 * Fills in the steps that the shared check leaves to the start: which check to request, what to
 * log and where to go next. The overrides serve ResourceCheckProcedure; the count and the
 * compressed size travel to the update as owner data.
 */
#include "game/procedures/ProcedureCheckResources.h"

#include <utility>

#include "game/core/GameLog.h"
#include "game/procedures/ProcedurePreload.h"
#include "game/procedures/ProcedureUpdateResources.h"

namespace game {

void ProcedureCheckResources::RequestCheck(fw::ResourceComponent& resources, fw::CheckResourcesCompleteCallback done)
{
    resources.CheckResources(std::move(done));
}

void ProcedureCheckResources::LogSummary(int updateCount, std::int64_t updateTotalLength,
                                         std::int64_t updateTotalCompressedLength) const
{
    GameLog::LogInfo("Resources to update: {}, {} compressed bytes, {} bytes", updateCount, updateTotalCompressedLength,
                     updateTotalLength);
}

void ProcedureCheckResources::GoToUpdate(fw::ProcedureOwner& owner, int updateCount,
                                         std::int64_t updateTotalCompressedLength)
{
    // Both values go in before the change of state, so that they are there when
    // ProcedureUpdateResources takes over.
    owner.SetData<int>(UPDATE_RESOURCE_COUNT, updateCount);
    owner.SetData<std::int64_t>(UPDATE_RESOURCE_TOTAL_COMPRESSED_LENGTH, updateTotalCompressedLength);
    ChangeState<ProcedureUpdateResources>(owner);
}

void ProcedureCheckResources::GoOn(fw::ProcedureOwner& owner) { ChangeState<ProcedurePreload>(owner); }

}  // namespace game
