#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/android/PermissionCallback.h"

namespace game {

// Checks and requests Android runtime permissions. The callback hears the answers later on the
// Android side's thread; it must hand them to the main thread before touching the game.
class AndroidPermissions {
public:
    static bool IsPermissionGranted(std::string_view permissionName);
    static void RequestPermissions(std::span<const std::string> permissionNames,
                                   std::shared_ptr<android::PermissionCallback> callback);
    static void RequestPermission(const std::string& permissionName,
                                  std::shared_ptr<android::PermissionCallback> callback);
};

}  // namespace game
