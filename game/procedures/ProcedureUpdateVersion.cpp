/*
 * Fetches the version list described by four numbers that ProcedureCheckVersion's keys hold in the
 * owner's data. OnEnter copies them and starts the request, whose callbacks either set a
 * completion flag or open a retry dialog. OnUpdate watches that flag and moves on to the resource
 * check.
 */
#include "game/procedures/ProcedureUpdateVersion.h"

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/procedures/ProcedureCheckResources.h"
#include "game/procedures/ProcedureCheckVersion.h"
#include "game/procedures/UpdateDialog.h"
#include "game/frame/ui/UpdateResourceDialogParams.h"
#include "game/frame/ui/UpdateResourceForm.h"
#include "platform/framework/resource/ResourceComponent.h"

namespace game {

void ProcedureUpdateVersion::OnInit(fw::ProcedureOwner& owner)
{
    fw::ProcedureBase::OnInit(owner);
    // Both callbacks are built once and reused by the first attempt and every retry. They capture
    // this, so the procedure has to outlive a running request.
    m_UpdateVersionListCallbacks.success = [this](const std::string& downloadPath, const std::string& downloadUri) {
        OnUpdateVersionListSuccess(downloadPath, downloadUri);
    };
    m_UpdateVersionListCallbacks.failure = [this](const std::string& downloadUri, const std::string& errorMessage) {
        OnUpdateVersionListFailure(downloadUri, errorMessage);
    };
}

void ProcedureUpdateVersion::OnEnter(fw::ProcedureOwner& owner)
{
    fw::ProcedureBase::OnEnter(owner);
    // Cleared before the request starts: a true left from an earlier visit would make OnUpdate
    // move on without a new list.
    m_UpdateVersionComplete = false;
    m_VersionListLength = owner.GetData<int>(ProcedureCheckVersion::VERSION_LIST_LENGTH);
    m_VersionListHashCode = owner.GetData<int>(ProcedureCheckVersion::VERSION_LIST_HASH_CODE);
    m_VersionListCompressedLength = owner.GetData<int>(ProcedureCheckVersion::VERSION_LIST_COMPRESSED_LENGTH);
    m_VersionListCompressedHashCode = owner.GetData<int>(ProcedureCheckVersion::VERSION_LIST_COMPRESSED_HASH_CODE);
    StartUpdateVersionList();
    // The owner's entries can go now because the members hold copies, and a retry reads only
    // those.
    owner.RemoveData(ProcedureCheckVersion::VERSION_LIST_LENGTH);
    owner.RemoveData(ProcedureCheckVersion::VERSION_LIST_HASH_CODE);
    owner.RemoveData(ProcedureCheckVersion::VERSION_LIST_COMPRESSED_LENGTH);
    owner.RemoveData(ProcedureCheckVersion::VERSION_LIST_COMPRESSED_HASH_CODE);
}

void ProcedureUpdateVersion::StartUpdateVersionList()
{
    fw::ResourceComponent* resources = GameManager::Resource();
    if (resources == nullptr) {
        // A missing component takes the same path as a failed download, with an empty address, so
        // the player still gets the retry dialog.
        OnUpdateVersionListFailure({}, "there is no resource component");
        return;
    }
    resources->UpdateVersionList(m_VersionListLength, m_VersionListHashCode, m_VersionListCompressedLength,
                                 m_VersionListCompressedHashCode, m_UpdateVersionListCallbacks);
}

void ProcedureUpdateVersion::OnUpdateVersionListSuccess(const std::string& /*downloadPath*/,
                                                        const std::string& downloadUri)
{
    // The callback receives no owner, so it only sets the flag and OnUpdate changes the state.
    m_UpdateVersionComplete = true;
    GameLog::LogInfo("The resource version list was updated from '{}'", downloadUri);
}

// The completion flag stays false, so the procedure keeps waiting while the dialog is open.
void ProcedureUpdateVersion::OnUpdateVersionListFailure(const std::string& downloadUri, const std::string& errorMessage)
{
    GameLog::LogWarning("The resource version list could not be updated from '{}': {}", downloadUri, errorMessage);
    ShowRetryDialog();
}

void ProcedureUpdateVersion::ShowRetryDialog()
{
    UpdateResourceForm* form = UpdateDialog::Form();
    if (form == nullptr) {
        GameLog::LogError("ProcedureUpdateVersion: there is no update form to offer a retry; quitting");
        UpdateDialog::Quit();
        return;
    }
    UpdateResourceDialogParams params;
    params.Mode = UpdateResourceForm::MODE_BOTH;
    params.Title = "Download failed";
    params.Message = "The list of game resources could not be downloaded. Please check your network connection.";
    params.OKText = "Retry";
    params.OKAction = [this] {
        // Hide first, then start: StartUpdateVersionList can fail before it returns, as it does
        // without a resource component, and then shows the dialog again. In the reverse order that
        // new dialog would be hidden at once and the player left with nothing to press.
        if (UpdateResourceForm* shown = UpdateDialog::Form()) shown->SetVisible(false);
        StartUpdateVersionList();
    };
    params.CancelText = "Quit";
    params.CancelAction = [] { UpdateDialog::Quit(); };
    form->ShowDialog(params);
}

void ProcedureUpdateVersion::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds)
{
    fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    if (m_UpdateVersionComplete) ChangeState<ProcedureCheckResources>(owner);
}

}  // namespace game
