#pragma once
// What the version and update procedures do with the start scene's update form, and the quit
// their dialogs offer.
namespace game {

class UpdateResourceForm;

class UpdateDialog {
public:
    UpdateDialog() = delete;

    // The update form held by the built-in data component, or null in a build without one.
    static UpdateResourceForm* Form();
    // Takes the dialog off the form (a retry goes back to the progress display).
    static void HideDialog(UpdateResourceForm& form);
    // The framework's shutdown of type quit: the application ends after this frame.
    static void Quit();
};

}  // namespace game
