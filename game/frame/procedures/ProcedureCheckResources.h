#pragma once
// Lets the resource component compare the resources here with the version list; goes on to the
// update when some must be downloaded, else to the preload, in the frame after the answer.
#include <cstdint>
#include <string_view>

#include "platform/framework/procedure/ProcedureBase.h"

namespace game {

class ProcedureCheckResources : public fw::ProcedureBase {
public:
    // Names of the values handed to ProcedureUpdateResources.
    static constexpr std::string_view UPDATE_RESOURCE_COUNT = "UpdateResourceCount";
    static constexpr std::string_view UPDATE_RESOURCE_TOTAL_COMPRESSED_LENGTH = "UpdateResourceTotalCompressedLength";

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
