/*
 * Looks up the update form through the built-in data component, switches off its dialog and passes
 * a quit on to the engine. It holds no state, and each step checks for null what it looks up.
 */
#include "game/frame/procedures/UpdateDialog.h"

#include "game/frame/procedures/BuiltinDataComponent.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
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

void UpdateDialog::Quit()
{
    GameLog::LogInfo("The player quits from the update dialog");
    // Without a current engine the request is only logged.
    if (eng::Engine* engine = eng::Engine::Current()) engine->RequestQuit();
}

}  // namespace game
