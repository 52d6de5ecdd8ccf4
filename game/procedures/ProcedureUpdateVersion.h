#pragma once
// Downloads the resource version list the version check found out of date, then goes on to the
// resource check. A failed download is not a silent stall: a dialog offers to try again or quit.
#include <cstdint>
#include <string>

#include "platform/framework/procedure/ProcedureBase.h"
#include "platform/framework/resource/ResourceUpdater.h"

namespace game {

class ProcedureUpdateVersion : public fw::ProcedureBase {
public:
    void OnUpdateVersionListSuccess(const std::string& downloadPath, const std::string& downloadUri);
    void OnUpdateVersionListFailure(const std::string& downloadUri, const std::string& errorMessage);

protected:
    void OnInit(fw::ProcedureOwner& owner) override;
    void OnEnter(fw::ProcedureOwner& owner) override;
    void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;

private:
    void StartUpdateVersionList();
    void ShowRetryDialog();

    bool m_UpdateVersionComplete = false;
    fw::UpdateVersionListCallbacks m_UpdateVersionListCallbacks;
    // The list's numbers as handed over, kept for a retry.
    std::int32_t m_VersionListLength = 0;
    std::int32_t m_VersionListHashCode = 0;
    std::int32_t m_VersionListCompressedLength = 0;
    std::int32_t m_VersionListCompressedHashCode = 0;
};

}  // namespace game
