#pragma once
// The road both resource checks share: the resource component compares the resources here with the
// version list; in the frame after its answer the check goes on to the download of what is missing,
// or past it when nothing is.
#include <cstdint>
#include <string_view>

#include "platform/framework/procedure/ProcedureBase.h"
#include "platform/framework/resource/ResourceComponent.h"

namespace game {

class ResourceCheckProcedure : public fw::ProcedureBase {
public:
    void OnCheckResourcesComplete(int movedCount, int removedCount, int updateCount, std::int64_t updateTotalLength,
                                  std::int64_t updateTotalCompressedLength);

protected:
    void OnEnter(fw::ProcedureOwner& owner) override;
    void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;

    // The procedure's name in the log.
    virtual std::string_view Name() const = 0;
    // Runs this check's comparison.
    virtual void RequestCheck(fw::ResourceComponent& resources, fw::CheckResourcesCompleteCallback done) = 0;
    virtual void LogSummary(int updateCount, std::int64_t updateTotalLength,
                            std::int64_t updateTotalCompressedLength) const = 0;
    // Hands the count and compressed length to the download and goes there.
    virtual void GoToUpdate(fw::ProcedureOwner& owner, int updateCount, std::int64_t updateTotalCompressedLength) = 0;
    // Nothing to fetch.
    virtual void GoOn(fw::ProcedureOwner& owner) = 0;

private:
    bool m_CheckResourcesComplete = false;
    bool m_NeedUpdateResources = false;
    std::int32_t m_UpdateResourceCount = 0;
    std::int64_t m_UpdateResourceTotalCompressedLength = 0;
};

}  // namespace game
