#pragma once
#include <string>

namespace android {

// Answer to a permission request, one call per permission asked. Called on a thread of the
// Android side, some time after the request.
class PermissionCallback {
public:
    virtual ~PermissionCallback() = default;
    virtual void OnPermissionGranted(const std::string& permission) = 0;
    virtual void OnPermissionDenied(const std::string& permission) = 0;
    virtual void OnPermissionDeniedAndDontAskAgain(const std::string& permission) = 0;
};

}  // namespace android
