#pragma once
// Looks for the gun resources on the on-demand list that are missing or out of date, for the menu;
// goes on to their download, or back to the menu when nothing is missing.
#include <cstdint>
#include <string_view>

#include "platform/framework/procedure/ProcedureBase.h"

namespace game {

class ProcedureCheckGunResources : public fw::ProcedureBase {
public:
    // Names of the values handed to ProcedureUpdateGunResources.
    static constexpr std::string_view UPDATE_GUN_RESOURCE_COUNT = "UpdateGunResourceCount";
    static constexpr std::string_view UPDATE_GUN_RESOURCE_TOTAL_COMPRESSED_LENGTH =
        "UpdateGunResourceTotalCompressedLength";

    void OnCheckResourcesComplete(int movedCount, int removedCount, int updateCount, std::int64_t updateTotalLength,
                                  std::int64_t updateTotalCompressedLength);

protected:
    void OnEnter(fw::ProcedureOwner& owner) override;
    void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;

private:
    bool m_CheckResourcesComplete = false;
    bool m_NeedUpdateResources = false;
    std::int32_t m_UpdateResourceCount = 0;
    std::int64_t m_UpdateResourceTotalCompressedLength = 0;
};

}  // namespace game
