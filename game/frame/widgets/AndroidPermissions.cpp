/*
 * Forwards permission checks and requests to the current Android bridge, the single-name request
 * going through the list version as a list of one.
 */
#include "game/frame/widgets/AndroidPermissions.h"

#include "platform/android/Bridge.h"

namespace game {

bool AndroidPermissions::IsPermissionGranted(std::string_view permissionName)
{
    return android::Bridge::Get().CheckPermission(permissionName);
}

void AndroidPermissions::RequestPermissions(std::span<const std::string> permissionNames,
                                            std::shared_ptr<android::PermissionCallback> callback)
{
    android::Bridge::Get().RequestPermissions(permissionNames, std::move(callback));
}

void AndroidPermissions::RequestPermission(const std::string& permissionName,
                                           std::shared_ptr<android::PermissionCallback> callback)
{
    // The span points at the caller's string without copying it, so it holds only as long as that
    // string lives.
    RequestPermissions(std::span<const std::string>(&permissionName, 1), std::move(callback));
}

}  // namespace game
