#pragma once

namespace android {

// What the simulated player answers to a permission dialog.
enum class PermissionAnswer {
    Granted,
    Denied,
    DeniedDontAskAgain,
    NoAnswer,  // the dialog stays open: no callback ever comes
};

}  // namespace android
