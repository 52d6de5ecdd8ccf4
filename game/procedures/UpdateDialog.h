#pragma once
// What the version and update procedures do with the start scene's update form, and the quit
// their dialogs offer.
#include <string>

namespace game {

class UpdateResourceForm;

class UpdateDialog {
public:
    UpdateDialog() = delete;

    // The update form held by the built-in data component, or null in a build without one.
    static UpdateResourceForm* Form();
    // Takes the dialog off the form (a retry goes back to the progress display).
    static void HideDialog(UpdateResourceForm& form);
    // The exit status of a run that ends because the start could not complete.
    static constexpr int EXIT_START_FAILED = 1;

    // The framework's shutdown of type quit: the application ends after this frame.
    static void Quit(int exitCode = 0);
    // The dialog's title and message while the form shows one, else empty.
    static std::string HeldText();
    // The start cannot go on (an asset it needs did not load): an OK-only dialog names the asset
    // and the fault, and its OK ends the run with EXIT_START_FAILED. Shown once; later faults
    // are only logged. Without an update form the run ends at once.
    static void ShowStartFailure(const std::string& assetName, const std::string& fault);
    // A level cannot start (its scene did not load): the same message in an OK-only dialog, whose OK
    // only takes it away; the player is back in the menu behind it.
    static void ShowLevelFailure(const std::string& assetName, const std::string& fault);
};

}  // namespace game
