/*
 * Runs one download pass as a state of the procedure machine. Entering takes the count and
 * compressed total out of the owner's data, subscribes to the resource events and starts the
 * update. The event handlers pass the per-resource length entries to UpdateProgress and redraw the
 * bar when it accepts the event. The completion callback and the Retry button only set flags; the
 * state change itself waits for OnUpdate, which has the owner at hand. Leaving hides the form and
 * drops the subscriptions.
 */
#include "game/frame/procedures/ProcedureUpdateResources.h"

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/frame/procedures/ProcedureCheckResources.h"
#include "game/frame/procedures/ProcedurePreload.h"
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

void ProcedureUpdateResources::OnEnter(fw::ProcedureOwner& owner)
{
    fw::ProcedureBase::OnEnter(owner);
    // The default member values apply only at construction, so both flags are cleared for each
    // entry. A retry flag left over from an earlier pass would send the first OnUpdate straight
    // back to the check.
    m_UpdateResourcesComplete = false;
    m_RetryRequested = false;
    // The count and the total must be in the owner's data before this state is entered. Each is
    // removed once read, so a later pass cannot pick up numbers from this one.
    m_UpdateCount = owner.GetData<int>(ProcedureCheckResources::UPDATE_RESOURCE_COUNT);
    owner.RemoveData(ProcedureCheckResources::UPDATE_RESOURCE_COUNT);
    m_UpdateTotalCompressedLength =
        owner.GetData<std::int64_t>(ProcedureCheckResources::UPDATE_RESOURCE_TOTAL_COMPRESSED_LENGTH);
    owner.RemoveData(ProcedureCheckResources::UPDATE_RESOURCE_TOTAL_COMPRESSED_LENGTH);
    m_UpdateSuccessCount = 0;
    m_UpdateLengthData.clear();
    // Subscribing comes before the start, so events raised while the update is being started are
    // counted too.
    Subscribe();
    StartUpdateResources(nullptr);
}

void ProcedureUpdateResources::StartUpdateResources(const void* /*userData*/)
{
    if (UpdateResourceForm* form = UpdateDialog::Form()) form->SetVisible(true);
    GameLog::LogInfo("Start updating {} resources", m_UpdateCount);
    if (fw::ResourceComponent* resources = GameManager::Resource()) {
        // The callback holds a bare this, so the procedure object has to outlive the running
        // update.
        resources->UpdateResources(
            [this](const std::string& group, bool result) { OnUpdateResourcesComplete(group, result); });
    } else {
        // With no resource component nothing would ever report back, and OnUpdate would wait for
        // good. Reporting a failure at once leads to the same dialog as a failed download.
        OnUpdateResourcesComplete({}, false);
    }
}

void ProcedureUpdateResources::Subscribe()
{
    UpdateProgress::Subscribe(m_Subscriptions,
                              {[this](const void* sender, const auto& e) { OnResourceUpdateStart(sender, e); },
                               [this](const void* sender, const auto& e) { OnResourceUpdateChanged(sender, e); },
                               [this](const void* sender, const auto& e) { OnResourceUpdateSuccess(sender, e); },
                               [this](const void* sender, const auto& e) { OnResourceUpdateFailure(sender, e); }});
}

void ProcedureUpdateResources::Unsubscribe() { UpdateProgress::Unsubscribe(m_Subscriptions); }

void ProcedureUpdateResources::OnResourceUpdateStart(const void* /*sender*/, const fw::ResourceUpdateStartEventArgs& e)
{
    if (UpdateProgress::OnStart(m_UpdateLengthData, "resource", e)) RefreshProgress();
}

void ProcedureUpdateResources::OnResourceUpdateChanged(const void* /*sender*/,
                                                       const fw::ResourceUpdateChangedEventArgs& e)
{
    if (UpdateProgress::OnChanged(m_UpdateLengthData, "resource", e)) RefreshProgress();
}

void ProcedureUpdateResources::OnResourceUpdateSuccess(const void* /*sender*/,
                                                       const fw::ResourceUpdateSuccessEventArgs& e)
{
    // An event that OnSuccess turns down neither raises the success count nor redraws the bar.
    if (!UpdateProgress::OnSuccess(m_UpdateLengthData, "resource", e)) return;
    ++m_UpdateSuccessCount;
    RefreshProgress();
}

void ProcedureUpdateResources::OnResourceUpdateFailure(const void* /*sender*/,
                                                       const fw::ResourceUpdateFailureEventArgs& e)
{
    // The failure of a single resource touches the progress only. The dialog depends on the result
    // of the whole update, in OnUpdateResourcesComplete.
    if (UpdateProgress::OnFailure(m_UpdateLengthData, "resource", e)) RefreshProgress();
}

void ProcedureUpdateResources::RefreshProgress()
{
    // The sum is taken afresh from the entries rather than kept as a running total, so an entry
    // that shrinks or goes away lowers the bar at the next refresh. Entries of 1024 and 2048 bytes
    // out of 12288 give 3072, a progress of 0.25 and the text "3 KB of 12 KB (25%)".
    const std::int64_t sum = UpdateProgress::Sum(m_UpdateLengthData);
    const float progress = UpdateProgress::Progress(sum, m_UpdateTotalCompressedLength);
    const fw::DownloadComponent* download = GameManager::Download();
    const float speed = download != nullptr ? download->CurrentSpeed() : 0.0f;
    const std::string text =
        UpdateProgress::Text(m_UpdateSuccessCount, m_UpdateCount, sum, m_UpdateTotalCompressedLength, progress, speed);
    if (UpdateResourceForm* form = UpdateDialog::Form()) form->SetProgress(progress, text);
}

std::string ProcedureUpdateResources::GetByteLengthString(std::int64_t byteLength)
{
    return UpdateProgress::GetByteLengthString(byteLength);
}

void ProcedureUpdateResources::OnUpdateResourcesComplete(const std::string& /*resourceGroup*/, bool result)
{
    // m_UpdateResourcesComplete stays false here, so OnUpdate idles until the player chooses a
    // button.
    if (!result) {
        GameLog::LogError("Update resources complete with errors.");
        ShowFailureDialog();
        return;
    }
    m_UpdateResourcesComplete = true;
    GameLog::LogInfo("Update resources complete.");
}

void ProcedureUpdateResources::ShowFailureDialog()
{
    UpdateResourceForm* form = UpdateDialog::Form();
    // Without a form there is no Retry button to set m_RetryRequested, and the procedure would
    // stay in this state with no way out.
    if (form == nullptr) {
        GameLog::LogError("ProcedureUpdateResources: there is no update form to offer a retry; quitting");
        UpdateDialog::Quit();
        return;
    }
    UpdateResourceDialogParams params;
    params.Mode = UpdateResourceForm::MODE_BOTH;
    params.Title = "Download failed";
    params.Message = "Some game resources could not be downloaded. Please check your network connection.";
    params.OKText = "Retry";
    params.OKAction = [this] {
        // The next attempt counts from what is still missing, on an empty bar.
        if (UpdateResourceForm* shown = UpdateDialog::Form()) shown->ResetProgress();
        // The action has no owner to change state with, so it leaves a flag for the next OnUpdate.
        m_RetryRequested = true;
    };
    params.CancelText = "Quit";
    params.CancelAction = [] { UpdateDialog::Quit(); };
    form->ShowDialog(params);
}

void ProcedureUpdateResources::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds)
{
    fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    if (m_UpdateResourcesComplete) {
        ChangeState<ProcedurePreload>(owner);
    } else if (m_RetryRequested) {
        // The check finds what is still missing; what arrived stays.
        ChangeState<ProcedureCheckResources>(owner);
    }
}

void ProcedureUpdateResources::OnLeave(fw::ProcedureOwner& owner, bool isShutdown)
{
    // The dialog is switched off on its own as well as the form. Were only the form hidden, the
    // dialog could still be active when the form is next shown, for example on the pass after a
    // retry.
    if (UpdateResourceForm* form = UpdateDialog::Form()) {
        UpdateDialog::HideDialog(*form);
        form->SetVisible(false);
    }
    // The handlers capture this, and would go on changing the entries and the bar during later
    // procedures if they stayed subscribed.
    Unsubscribe();
    fw::ProcedureBase::OnLeave(owner, isShutdown);
}

}  // namespace game
