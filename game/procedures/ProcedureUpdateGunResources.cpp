/*
 * Supplies the gun-specific parts of the download flow in ResourceUpdateProcedure: data keys, log
 * lines, dialogs and the choice of the next procedure. Dialog buttons never change the state
 * themselves. They set the cancel flag or request a retry, and OnUpdate reads both on its next run
 * and makes the change. OnLeave then stops an unfinished download, hides the form and
 * unsubscribes.
 */
#include "game/procedures/ProcedureUpdateGunResources.h"

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/procedures/ProcedureCheckGunResources.h"
#include "game/core/ProcedureFlags.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/procedures/UpdateDialog.h"
#include "game/frame/ui/UpdateResourceDialogParams.h"
#include "game/frame/ui/UpdateResourceForm.h"
#include "platform/framework/resource/ResourceComponent.h"

namespace game {

std::string_view ProcedureUpdateGunResources::CountKey() const
{
    return ProcedureCheckGunResources::UPDATE_GUN_RESOURCE_COUNT;
}

std::string_view ProcedureUpdateGunResources::LengthKey() const
{
    return ProcedureCheckGunResources::UPDATE_GUN_RESOURCE_TOTAL_COMPRESSED_LENGTH;
}

void ProcedureUpdateGunResources::ShowUpdateForm()
{
    // Without a form the dialog is skipped, and with it the cancel button; nothing else is done
    // here.
    if (UpdateResourceForm* form = UpdateDialog::Form()) {
        UpdateResourceDialogParams params;
        params.Mode = UpdateResourceForm::MODE_CANCEL;
        params.Title = "Downloading";
        params.Message = "The gun is being downloaded. Please wait a moment.";
        params.CancelText = "Cancel";
        params.CancelAction = [this] { CancelUpdateRes(); };
        form->ShowDialog(params);
    }
}

void ProcedureUpdateGunResources::LogStart(int updateCount) const
{
    GameLog::LogInfo("Start fetching {} gun resources", updateCount);
}

void ProcedureUpdateGunResources::LogComplete(bool result) const
{
    if (result)
        GameLog::LogInfo("Update gun resources complete.");
    else
        GameLog::LogError("Update gun resources complete with errors.");
}

// Serves the cancel buttons of both dialogs and the case where no failure dialog can be shown. It
// has no owner to change state with, so it leaves a flag for OnUpdate. The flag lives outside this
// object and is only read there, so it must be false again before the next gun download, or the
// first update would go straight to the menu.
void ProcedureUpdateGunResources::CancelUpdateRes()
{
    GameManager::Resource()->StopUpdateResources();
    if (UpdateResourceForm* form = UpdateDialog::Form()) form->SetVisible(false);
    ProcedureFlags::Set(ProcedureFlags::GUN_RES_CANCELLED_FLAG, true);
}

// From here on the dialog's cancel button is out of reach while the remaining resources arrive.
void ProcedureUpdateGunResources::OnResourceArrived()
{
    if (UpdateResourceForm* form = UpdateDialog::Form()) form->SetVisible(false);
}

void ProcedureUpdateGunResources::OnCompleted()
{
    if (UpdateResourceForm* form = UpdateDialog::Form()) form->SetVisible(false);
}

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
        // The form is looked up again when the button is pressed, rather than captured, so no
        // pointer is kept while the dialog waits.
        if (UpdateResourceForm* shown = UpdateDialog::Form()) shown->SetVisible(false);
        RequestRetry();
    };
    params.CancelText = "Cancel";
    params.CancelAction = [this] { CancelUpdateRes(); };
    form->ShowDialog(params);
}

void ProcedureUpdateGunResources::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds)
{
    fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    // Cancel and completion are tested before retry, so if a cancel and a retry are both pending,
    // the menu wins.
    if (ProcedureFlags::Get(ProcedureFlags::GUN_RES_CANCELLED_FLAG) || IsComplete()) {
        ChangeState<ProcedureMenu>(owner);
    } else if (RetryRequested()) {
        ChangeState<ProcedureCheckGunResources>(owner);
    }
}

void ProcedureUpdateGunResources::OnLeave(fw::ProcedureOwner& owner, bool isShutdown)
{
    // No download goes on behind the menu once this procedure is left unfinished.
    if (!IsComplete()) {
        GameManager::Resource()->StopUpdateResources();
    }
    // Also covers leaving with a dialog still open, whose buttons call back into this object.
    if (UpdateResourceForm* form = UpdateDialog::Form()) form->SetVisible(false);
    Unsubscribe();
    fw::ProcedureBase::OnLeave(owner, isShutdown);
}

}  // namespace game
