/*
 * Supplies the parts of the ResourceUpdateProcedure download flow that belong to the main
 * resources, with keys taken from ProcedureCheckResources. A finished update leads to the preload
 * and a requested retry leads back to the check, both decided in OnUpdate. While neither holds,
 * the procedure stays where it is.
 */
#include "game/procedures/ProcedureUpdateResources.h"

#include "game/core/GameLog.h"
#include "game/procedures/ProcedureCheckResources.h"
#include "game/procedures/ProcedurePreload.h"
#include "game/procedures/UpdateDialog.h"
#include "game/frame/ui/UpdateResourceDialogParams.h"
#include "game/frame/ui/UpdateResourceForm.h"

namespace game {

std::string_view ProcedureUpdateResources::CountKey() const { return ProcedureCheckResources::UPDATE_RESOURCE_COUNT; }

std::string_view ProcedureUpdateResources::LengthKey() const
{
    return ProcedureCheckResources::UPDATE_RESOURCE_TOTAL_COMPRESSED_LENGTH;
}

// Only makes the form visible and sets up no dialog, so this download offers no cancel button
// while it runs.
void ProcedureUpdateResources::ShowUpdateForm()
{
    if (UpdateResourceForm* form = UpdateDialog::Form()) form->SetVisible(true);
}

void ProcedureUpdateResources::LogStart(int updateCount) const
{
    GameLog::LogInfo("Start updating {} resources", updateCount);
}

void ProcedureUpdateResources::LogComplete(bool result) const
{
    if (result)
        GameLog::LogInfo("Update resources complete.");
    else
        GameLog::LogError("Update resources complete with errors.");
}

void ProcedureUpdateResources::ShowFailureDialog()
{
    UpdateResourceForm* form = UpdateDialog::Form();
    // With no form the player could choose neither retry nor quit, so the quit choice is taken
    // here.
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
        // Only records the wish; the state changes in OnUpdate, where the owner is at hand.
        RequestRetry();
    };
    params.CancelText = "Quit";
    params.CancelAction = [] { UpdateDialog::Quit(); };
    form->ShowDialog(params);
}

void ProcedureUpdateResources::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds)
{
    fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    if (IsComplete()) {
        ChangeState<ProcedurePreload>(owner);
    } else if (RetryRequested()) {
        // The check finds what is still missing; what arrived stays.
        ChangeState<ProcedureCheckResources>(owner);
    }
}

void ProcedureUpdateResources::OnLeave(fw::ProcedureOwner& owner, bool isShutdown)
{
    if (UpdateResourceForm* form = UpdateDialog::Form()) {
        // ShowUpdateForm merely makes the form visible again and leaves any dialog as it is, so
        // the failure dialog has to be put away here, before a retry comes back to this procedure.
        UpdateDialog::HideDialog(*form);
        form->SetVisible(false);
    }
    Unsubscribe();
    fw::ProcedureBase::OnLeave(owner, isShutdown);
}

}  // namespace game
