#include "game/procedures/UpdateDialog.h"

#include "game/procedures/BuiltinDataComponent.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/frame/ui/UpdateResourceDialogParams.h"
#include "game/frame/ui/UpdateResourceForm.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Node.h"

namespace game {

UpdateResourceForm* UpdateDialog::Form()
{
    const BuiltinDataComponent* builtin = GameManager::BuiltinData();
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
    return form != nullptr && form->IsDialogShown() ? form->DialogText() : std::string();
}

void UpdateDialog::ShowStartFailure(const std::string& assetName, const std::string& fault)
{
    UpdateResourceForm* form = Form();
    if (form == nullptr) {
        GameLog::LogError("the game cannot start: '{}' could not be loaded ({}); quitting", assetName, fault);
        if (eng::Engine* engine = eng::Engine::Current()) engine->RequestQuit(EXIT_START_FAILED);
        return;
    }
    if (form->IsDialogShown()) return;  // the first fault is the one to act on
    UpdateResourceDialogParams params;
    params.Mode = UpdateResourceForm::MODE_OK;
    params.Title = "The game cannot start";
    params.Message = "'" + assetName + "' could not be loaded: " + fault;
    params.OKText = "Quit";
    params.OKAction = [] { Quit(EXIT_START_FAILED); };
    form->ShowDialog(params);
}

}  // namespace game
