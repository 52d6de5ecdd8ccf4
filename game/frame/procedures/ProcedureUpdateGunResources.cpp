/*
 * Downloads the gun resources that the check before it found, shows the progress in a dialog and
 * ends in the menu or in a new check. Dialog buttons and the completion callback do not change the
 * state; they set the completion flag, the retry flag or the shared cancel flag, and OnUpdate
 * turns these into the change. Progress events update a list of lengths, from which the displayed
 * text is built. The dialog form is optional, and the download also runs without it.
 */
#include "game/frame/procedures/ProcedureUpdateGunResources.h"

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/frame/procedures/ProcedureCheckGunResources.h"
#include "game/frame/procedures/ProcedureFlags.h"
#include "game/frame/procedures/ProcedureMenu.h"
#include "game/frame/procedures/UpdateDialog.h"
#include "game/frame/procedures/UpdateProgress.h"
#include "game/frame/ui/UpdateResourceDialogParams.h"
#include "game/frame/ui/UpdateResourceForm.h"
#include "platform/framework/net/DownloadComponent.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/framework/resource/ResourceUpdateChangedEventArgs.h"
#include "platform/framework/resource/ResourceUpdateFailureEventArgs.h"
#include "platform/framework/resource/ResourceUpdateStartEventArgs.h"
#include "platform/framework/resource/ResourceUpdateSuccessEventArgs.h"

namespace game {

void ProcedureUpdateGunResources::OnEnter(fw::ProcedureOwner& owner)
{
    fw::ProcedureBase::OnEnter(owner);
    m_UpdateResourcesComplete = false;
    m_RetryRequested = false;
    m_UpdateSuccessCount = 0;
    // The two values are a one-time handover from ProcedureCheckGunResources: read here, then
    // removed. Entering from any other procedure would find them missing unless it stored them as
    // well.
    m_UpdateResourceCount = owner.GetData<int>(ProcedureCheckGunResources::UPDATE_GUN_RESOURCE_COUNT);
    owner.RemoveData(ProcedureCheckGunResources::UPDATE_GUN_RESOURCE_COUNT);
    m_UpdateResourceTotalCompressedLength =
        owner.GetData<std::int64_t>(ProcedureCheckGunResources::UPDATE_GUN_RESOURCE_TOTAL_COMPRESSED_LENGTH);
    owner.RemoveData(ProcedureCheckGunResources::UPDATE_GUN_RESOURCE_TOTAL_COMPRESSED_LENGTH);
    // Lengths left from an earlier visit would be added to the progress of this one.
    m_UpdateLengthData.clear();
    StartUpdateResources(nullptr);
    Subscribe();
}

// Shows the waiting dialog first and then starts the download, so a failure dialog raised by the
// download call comes after it and is the one left showing.
void ProcedureUpdateGunResources::StartUpdateResources(const void* /*userData*/)
{
    if (UpdateResourceForm* form = UpdateDialog::Form()) {
        UpdateResourceDialogParams params;
        params.Mode = UpdateResourceForm::MODE_CANCEL;
        params.Title = "Downloading";
        params.Message = "The gun is being downloaded. Please wait a moment.";
        params.CancelText = "Cancel";
        params.CancelAction = [this] { CancelUpdateRes(); };
        form->ShowDialog(params);
    }
    GameLog::LogInfo("Start fetching {} gun resources", m_UpdateResourceCount);
    if (fw::ResourceComponent* resources = GameManager::Resource()) {
        resources->UpdateResources(
            [this](const std::string& group, bool result) { OnUpdateResourcesComplete(group, result); });
    } else {
        // Without a resource component this counts as a failed download and takes the same way,
        // through the failure dialog.
        OnUpdateResourcesComplete({}, false);
    }
}

void ProcedureUpdateGunResources::Subscribe()
{
    // The position in the list decides which event a handler gets: start, changed, success,
    // failure. The On... methods behind the lambdas fix the argument types.
    UpdateProgress::Subscribe(m_Subscriptions,
                              {[this](const void* sender, const auto& e) { OnResourceUpdateStart(sender, e); },
                               [this](const void* sender, const auto& e) { OnResourceUpdateChanged(sender, e); },
                               [this](const void* sender, const auto& e) { OnResourceUpdateSuccess(sender, e); },
                               [this](const void* sender, const auto& e) { OnResourceUpdateFailure(sender, e); }});
}

void ProcedureUpdateGunResources::Unsubscribe() { UpdateProgress::Unsubscribe(m_Subscriptions); }

// Serves the cancel button of both dialogs and the failure without a form. The flag does the rest:
// the next OnUpdate goes to the menu. It stays set after that, until the next gun check clears it
// on entry.
void ProcedureUpdateGunResources::CancelUpdateRes()
{
    if (fw::ResourceComponent* resources = GameManager::Resource()) resources->StopUpdateResources();
    if (UpdateResourceForm* form = UpdateDialog::Form()) form->SetVisible(false);
    ProcedureFlags::Set(ProcedureFlags::GUN_RES_CANCELLED_FLAG, true);
}

void ProcedureUpdateGunResources::OnResourceUpdateStart(const void* /*sender*/,
                                                        const fw::ResourceUpdateStartEventArgs& e)
{
    // The helper's result tells whether the display needs a refresh; on false the shown progress
    // stays as it is.
    if (UpdateProgress::OnStart(m_UpdateLengthData, "gun resource", e)) RefreshProgress();
}

void ProcedureUpdateGunResources::OnResourceUpdateChanged(const void* /*sender*/,
                                                          const fw::ResourceUpdateChangedEventArgs& e)
{
    if (UpdateProgress::OnChanged(m_UpdateLengthData, "gun resource", e)) RefreshProgress();
}

void ProcedureUpdateGunResources::OnResourceUpdateSuccess(const void* /*sender*/,
                                                          const fw::ResourceUpdateSuccessEventArgs& e)
{
    if (!UpdateProgress::OnSuccess(m_UpdateLengthData, "gun resource", e)) return;
    // Counted before the refresh, so the text already includes this resource. An event the helper
    // turns down has left the method above and is not counted.
    ++m_UpdateSuccessCount;
    RefreshProgress();
    if (UpdateResourceForm* form = UpdateDialog::Form()) form->SetVisible(false);
}

void ProcedureUpdateGunResources::OnResourceUpdateFailure(const void* /*sender*/,
                                                          const fw::ResourceUpdateFailureEventArgs& e)
{
    if (UpdateProgress::OnFailure(m_UpdateLengthData, "gun resource", e)) RefreshProgress();
}

// Adds up the whole list anew on each call instead of keeping a running total. With recorded
// lengths of 300 and 200 and a total of 1000, the helper gets 500 and 1000. The speed is shown as
// 0 when there is no download component.
void ProcedureUpdateGunResources::RefreshProgress()
{
    const std::int64_t sum = UpdateProgress::Sum(m_UpdateLengthData);
    const float progress = UpdateProgress::Progress(sum, m_UpdateResourceTotalCompressedLength);
    const fw::DownloadComponent* download = GameManager::Download();
    const float speed = download != nullptr ? download->CurrentSpeed() : 0.0f;
    const std::string text = UpdateProgress::Text(m_UpdateSuccessCount, m_UpdateResourceCount, sum,
                                                  m_UpdateResourceTotalCompressedLength, progress, speed);
    // Also while the form is hidden: it shows the latest state when it comes back.
    if (UpdateResourceForm* form = UpdateDialog::Form()) form->SetProgress(progress, text);
}

std::string ProcedureUpdateGunResources::GetByteLengthString(std::int64_t byteLength)
{
    return UpdateProgress::GetByteLengthString(byteLength);
}

void ProcedureUpdateGunResources::OnUpdateResourcesComplete(const std::string& /*resourceGroup*/, bool result)
{
    // A failure leaves the completion flag false, so the procedure stays until the player picks
    // retry or cancel, and OnLeave will still stop the download.
    if (!result) {
        GameLog::LogError("Update gun resources complete with errors.");
        ShowFailureDialog();
        return;
    }
    m_UpdateResourcesComplete = true;
    GameLog::LogInfo("Update gun resources complete.");
    if (UpdateResourceForm* form = UpdateDialog::Form()) form->SetVisible(false);
}

// Offers retry and cancel; either button only prepares what the next OnUpdate does.
void ProcedureUpdateGunResources::ShowFailureDialog()
{
    UpdateResourceForm* form = UpdateDialog::Form();
    if (form == nullptr) {
        // Nobody could answer a dialog: back to the menu as a cancel.
        CancelUpdateRes();
        return;
    }
    UpdateResourceDialogParams params;
    params.Mode = UpdateResourceForm::MODE_BOTH;
    params.Title = "Download failed";
    params.Message = "The gun could not be downloaded. Please check your network connection.";
    params.OKText = "Retry";
    params.OKAction = [this] {
        // The form is looked up again when the button is pressed, as the pointer from the time the
        // dialog was opened may no longer be valid.
        if (UpdateResourceForm* shown = UpdateDialog::Form()) shown->SetVisible(false);
        m_RetryRequested = true;
    };
    params.CancelText = "Cancel";
    params.CancelAction = [this] { CancelUpdateRes(); };
    form->ShowDialog(params);
}

void ProcedureUpdateGunResources::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds)
{
    fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    // Cancel and completion come before retry, so a cancel wins if both flags are set in one
    // frame.
    if (ProcedureFlags::Get(ProcedureFlags::GUN_RES_CANCELLED_FLAG) || m_UpdateResourcesComplete) {
        ChangeState<ProcedureMenu>(owner);
    } else if (m_RetryRequested) {
        // A retry goes through the check again instead of restarting the download here. Count and
        // size are then measured afresh: if 3 of 5 resources arrived before the failure, the check
        // can hand over 2.
        ChangeState<ProcedureCheckGunResources>(owner);
    }
}

void ProcedureUpdateGunResources::OnLeave(fw::ProcedureOwner& owner, bool isShutdown)
{
    // No download goes on behind the menu once this procedure is left unfinished.
    if (!m_UpdateResourcesComplete) {
        // Runs on a retry too, before the new check begins. After a cancel it is the second stop
        // call, since CancelUpdateRes has already made one.
        if (fw::ResourceComponent* resources = GameManager::Resource()) resources->StopUpdateResources();
    }
    if (UpdateResourceForm* form = UpdateDialog::Form()) form->SetVisible(false);
    // Needed on every leave, because the next OnEnter subscribes again and handlers left over
    // would count each success twice.
    Unsubscribe();
    fw::ProcedureBase::OnLeave(owner, isShutdown);
}

}  // namespace game
