/*
 * Puts start and level failures on the shared update form and carries out the quit they offer. The
 * form is looked up through Form() on each use and no pointer to it is kept, so each caller has to
 * handle null. A dialog already on screen is not replaced by either failure.
 */
#include "game/procedures/UpdateDialog.h"

#include "game/procedures/BuiltinDataComponent.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/frame/ui/UpdateResourceDialogParams.h"
#include "game/frame/ui/UpdateResourceForm.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Node.h"

namespace game {

namespace {

std::string FailureMessage(const std::string& assetName, const std::string& fault)
{
    return "'" + assetName + "' could not be loaded: " + fault;
}

}  // namespace

UpdateResourceForm* UpdateDialog::Form()
{
    const BuiltinDataComponent* builtin = GameManager::BuiltinData();
    // Null has two sources: no built-in data component, or a component that holds no form.
    return builtin != nullptr ? builtin->UpdateResourceFormTemplate() : nullptr;
}

void UpdateDialog::HideDialog(UpdateResourceForm& form)
{
    if (ui::Node* dialog = form.DialogObj()) dialog->SetActive(false);
}

void UpdateDialog::Quit(int exitCode)
{
    GameLog::LogInfo("The player quits from the update dialog");
    if (eng::Engine* engine = eng::Engine::Current()) engine->RequestQuit(exitCode);
}

std::string UpdateDialog::HeldText()
{
    const UpdateResourceForm* form = Form();
    // Asks whether the dialog is shown first, so text left in a hidden dialog is not reported.
    return form != nullptr && form->IsDialogShown() ? form->DialogText() : std::string();
}

void UpdateDialog::ShowStartFailure(const std::string& assetName, const std::string& fault)
{
    UpdateResourceForm* form = Form();
    if (form == nullptr) {
        GameLog::LogError("the game cannot start: '{}' could not be loaded ({}); quitting", assetName, fault);
        // No dialog can offer the quit here, so it is requested directly with the same exit status
        // the OK button would give.
        if (eng::Engine* engine = eng::Engine::Current()) engine->RequestQuit(EXIT_START_FAILED);
        return;
    }
    if (form->IsDialogShown()) return;  // the first fault is the one to act on
    UpdateResourceDialogParams params;
    params.Mode = UpdateResourceForm::MODE_OK;
    params.Title = "The game cannot start";
    params.Message = FailureMessage(assetName, fault);
    params.OKText = "Quit";
    params.OKAction = [] { Quit(EXIT_START_FAILED); };
    form->ShowDialog(params);
}

void UpdateDialog::ShowLevelFailure(const std::string& assetName, const std::string& fault)
{
    UpdateResourceForm* form = Form();
    if (form == nullptr || form->IsDialogShown()) return;
    UpdateResourceDialogParams params;
    params.Mode = UpdateResourceForm::MODE_OK;
    params.Title = "The level cannot start";
    params.Message = FailureMessage(assetName, fault);
    params.OKText = "OK";
    // Looks the form up again when OK is pressed instead of capturing the pointer; if Form() then
    // gives null, the press does nothing.
    params.OKAction = [] {
        if (UpdateResourceForm* shown = Form()) {
            // The dialog is deactivated as well as the form, so showing the form again later does
            // not bring the old message back.
            HideDialog(*shown);
            shown->SetVisible(false);
        }
    };
    form->ShowDialog(params);
}

}  // namespace game
