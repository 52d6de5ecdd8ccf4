#pragma once
// Fetches the version file at start-up in the updatable modes. A forced application update holds
// the start on a dialog that sends the player to the store or quits; a version file that cannot
// be fetched or read holds it on an error dialog whose OK quits. Otherwise the resource component
// gets the update address and says whether its version list is current: then the start goes on
// to the version-list update or straight to the resource check, in the next frame.
#include <optional>
#include <string>
#include <string_view>

#include "game/procedures/VersionInfo.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/procedure/ProcedureBase.h"

namespace fw {
class WebRequestFailureEventArgs;
class WebRequestSuccessEventArgs;
}  // namespace fw

namespace game {

class ProcedureCheckVersion : public fw::ProcedureBase {
public:
    // Names of the version-list numbers handed to ProcedureUpdateVersion.
    static constexpr std::string_view VERSION_LIST_LENGTH = "VersionListLength";
    static constexpr std::string_view VERSION_LIST_HASH_CODE = "VersionListHashCode";
    static constexpr std::string_view VERSION_LIST_COMPRESSED_LENGTH = "VersionListCompressedLength";
    static constexpr std::string_view VERSION_LIST_COMPRESSED_HASH_CODE = "VersionListCompressedHashCode";

    void OnWebRequestSuccess(const void* sender, const fw::WebRequestSuccessEventArgs& e);
    void OnWebRequestFailure(const void* sender, const fw::WebRequestFailureEventArgs& e);
    // This platform's folder on the server; empty (and an error logged) for an unsupported one.
    std::string GetPlatformPath() const;
    void TipError();
    void GotoUpdateApp();

    // The installed application's version text, compared with the latest one.
    void SetApplicationVersion(std::string version) { m_ApplicationVersion = std::move(version); }
    const std::string& ApplicationVersion() const { return m_ApplicationVersion; }
    const std::optional<VersionInfo>& GetVersionInfo() const { return m_VersionInfo; }

protected:
    void OnEnter(fw::ProcedureOwner& owner) override;
    void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureOwner& owner, bool isShutdown) override;

private:
    void ShowForceUpdateDialog();

    bool m_CheckVersionComplete = false;
    bool m_NeedUpdateVersion = false;
    std::optional<VersionInfo> m_VersionInfo;
    std::string m_ApplicationVersion = LONGSHOT_VERSION;
    fw::SubscriptionId m_SuccessSubscription;
    fw::SubscriptionId m_FailureSubscription;
};

}  // namespace game
