#pragma once
// Looks for the gun resources on the on-demand list that are missing or out of date, for the menu;
// goes on to their download, or back to the menu when nothing is missing.
#include <string_view>

#include "game/procedures/ResourceCheckProcedure.h"

namespace game {

class ProcedureCheckGunResources : public ResourceCheckProcedure {
public:
    // Names of the values handed to ProcedureUpdateGunResources.
    static constexpr std::string_view UPDATE_GUN_RESOURCE_COUNT = "UpdateGunResourceCount";
    static constexpr std::string_view UPDATE_GUN_RESOURCE_TOTAL_COMPRESSED_LENGTH =
        "UpdateGunResourceTotalCompressedLength";

protected:
    void OnEnter(fw::ProcedureOwner& owner) override;
    std::string_view Name() const override { return "ProcedureCheckGunResources"; }
    void RequestCheck(fw::ResourceComponent& resources, fw::CheckResourcesCompleteCallback done) override;
    void LogSummary(int updateCount, std::int64_t updateTotalLength,
                    std::int64_t updateTotalCompressedLength) const override;
    void GoToUpdate(fw::ProcedureOwner& owner, int updateCount, std::int64_t updateTotalCompressedLength) override;
    void GoOn(fw::ProcedureOwner& owner) override;
};

}  // namespace game
