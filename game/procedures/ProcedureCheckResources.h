#pragma once
// The start's check: goes on to the update when some resources must be downloaded, else to the
// preload, in the frame after the answer.
#include <string_view>

#include "game/procedures/ResourceCheckProcedure.h"

namespace game {

class ProcedureCheckResources : public ResourceCheckProcedure {
public:
    // Names of the values handed to ProcedureUpdateResources.
    static constexpr std::string_view UPDATE_RESOURCE_COUNT = "UpdateResourceCount";
    static constexpr std::string_view UPDATE_RESOURCE_TOTAL_COMPRESSED_LENGTH = "UpdateResourceTotalCompressedLength";

protected:
    std::string_view Name() const override { return "ProcedureCheckResources"; }
    void RequestCheck(fw::ResourceComponent& resources, fw::CheckResourcesCompleteCallback done) override;
    void LogSummary(int updateCount, std::int64_t updateTotalLength,
                    std::int64_t updateTotalCompressedLength) const override;
    void GoToUpdate(fw::ProcedureOwner& owner, int updateCount, std::int64_t updateTotalCompressedLength) override;
    void GoOn(fw::ProcedureOwner& owner) override;
};

}  // namespace game
