/*
 * Drives one resource download from entry to outcome. OnEnter takes the totals from the owner's
 * data, subscribes to the progress events and starts the update; each event then passes through
 * UpdateProgress, which edits the length entries and answers whether the form is to be redrawn.
 * The completion callback separately settles the whole update, either setting the complete flag or
 * opening the failure dialog. Derived classes supply the keys, texts and dialogs.
 */
#include "game/procedures/ResourceUpdateProcedure.h"

#include "game/core/GameManager.h"
#include "game/procedures/UpdateDialog.h"
#include "game/procedures/UpdateProgress.h"
#include "game/frame/ui/UpdateResourceForm.h"
#include "platform/framework/net/DownloadComponent.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/framework/resource/ResourceUpdateChangedEventArgs.h"
#include "platform/framework/resource/ResourceUpdateFailureEventArgs.h"
#include "platform/framework/resource/ResourceUpdateStartEventArgs.h"
#include "platform/framework/resource/ResourceUpdateSuccessEventArgs.h"

namespace game {

void ResourceUpdateProcedure::OnEnter(fw::ProcedureOwner& owner)
{
    fw::ProcedureBase::OnEnter(owner);
    m_UpdateResourcesComplete = false;
    m_RetryRequested = false;
    m_UpdateSuccessCount = 0;
    // Both values are read before their keys are removed, and removal keeps a later entry from
    // picking up these totals again.
    m_UpdateCount = owner.GetData<int>(CountKey());
    owner.RemoveData(CountKey());
    m_UpdateTotalCompressedLength = owner.GetData<std::int64_t>(LengthKey());
    owner.RemoveData(LengthKey());
    m_UpdateLengthData.clear();
    // The hook is asked on both sides of the start, so exactly one Subscribe runs if its answer is
    // constant. With the late order, events delivered during the UpdateResources call do not reach
    // these handlers.
    if (SubscribeBeforeStart()) Subscribe();
    StartUpdateResources(nullptr);
    if (!SubscribeBeforeStart()) Subscribe();
}

// Leaves the success count and length entries as they are; only OnEnter resets them, so a repeated
// call continues from the progress already shown.
void ResourceUpdateProcedure::StartUpdateResources(const void* /*userData*/)
{
    ShowUpdateForm();
    LogStart(m_UpdateCount);
    if (fw::ResourceComponent* resources = GameManager::Resource()) {
        resources->UpdateResources(
            [this](const std::string& group, bool result) { OnUpdateResourcesComplete(group, result); });
    } else {
        // Without a component no callback would ever come, so the failure is reported here and
        // takes the same path to the dialog.
        OnUpdateResourcesComplete({}, false);
    }
}

void ResourceUpdateProcedure::Subscribe()
{
    // The handlers capture this, so the ids collected in m_Subscriptions must be withdrawn through
    // Unsubscribe before the object goes away.
    UpdateProgress::Subscribe(m_Subscriptions,
                              {[this](const void* sender, const auto& e) { OnResourceUpdateStart(sender, e); },
                               [this](const void* sender, const auto& e) { OnResourceUpdateChanged(sender, e); },
                               [this](const void* sender, const auto& e) { OnResourceUpdateSuccess(sender, e); },
                               [this](const void* sender, const auto& e) { OnResourceUpdateFailure(sender, e); }});
}

void ResourceUpdateProcedure::Unsubscribe() { UpdateProgress::Unsubscribe(m_Subscriptions); }

void ResourceUpdateProcedure::OnResourceUpdateStart(const void* /*sender*/, const fw::ResourceUpdateStartEventArgs& e)
{
    // True only for a name already listed, whose bytes drop back to 0; a first start adds no bytes
    // and needs no redraw.
    if (UpdateProgress::OnStart(m_UpdateLengthData, Label(), e)) RefreshProgress();
}

void ResourceUpdateProcedure::OnResourceUpdateChanged(const void* /*sender*/,
                                                      const fw::ResourceUpdateChangedEventArgs& e)
{
    if (UpdateProgress::OnChanged(m_UpdateLengthData, Label(), e)) RefreshProgress();
}

void ResourceUpdateProcedure::OnResourceUpdateSuccess(const void* /*sender*/,
                                                      const fw::ResourceUpdateSuccessEventArgs& e)
{
    // A success for a name with no entry is not counted, which keeps the "done" number tied to
    // resources whose start was heard.
    if (!UpdateProgress::OnSuccess(m_UpdateLengthData, Label(), e)) return;
    ++m_UpdateSuccessCount;
    RefreshProgress();
    OnResourceArrived();
}

void ResourceUpdateProcedure::OnResourceUpdateFailure(const void* /*sender*/,
                                                      const fw::ResourceUpdateFailureEventArgs& e)
{
    // True when a retry is left and the entry was removed: its bytes leave the sum, so the bar can
    // move backwards.
    if (UpdateProgress::OnFailure(m_UpdateLengthData, Label(), e)) RefreshProgress();
}

void ResourceUpdateProcedure::RefreshProgress()
{
    const std::int64_t sum = UpdateProgress::Sum(m_UpdateLengthData);
    const float progress = UpdateProgress::Progress(sum, m_UpdateTotalCompressedLength);
    const fw::DownloadComponent* download = GameManager::Download();
    const float speed = download != nullptr ? download->CurrentSpeed() : 0.0f;
    const std::string text =
        UpdateProgress::Text(m_UpdateSuccessCount, m_UpdateCount, sum, m_UpdateTotalCompressedLength, progress, speed);
    // Also while the form is hidden: it shows the latest state when it comes back.
    if (UpdateResourceForm* form = UpdateDialog::Form()) form->SetProgress(progress, text);
}

std::string ResourceUpdateProcedure::GetByteLengthString(std::int64_t byteLength)
{
    return UpdateProgress::GetByteLengthString(byteLength);
}

void ResourceUpdateProcedure::OnUpdateResourcesComplete(const std::string& /*resourceGroup*/, bool result)
{
    LogComplete(result);
    // On failure the complete flag stays false and OnCompleted is not called; the dialog decides
    // what follows.
    if (!result) {
        ShowFailureDialog();
        return;
    }
    m_UpdateResourcesComplete = true;
    OnCompleted();
}

}  // namespace game
