/*
 * Asks the server for the version file and turns the answer into the next step of the start.
 * OnEnter subscribes to the web events and sends the request; the success handler parses the
 * answer, then either shows a dialog or hands the update address to the resource component and
 * records the outcome in two flags. OnUpdate acts on these flags and passes the version-list
 * numbers on as owner data. On the paths that end in a dialog m_CheckVersionComplete stays false,
 * and that keeps the procedure from moving on.
 */
#include "game/procedures/ProcedureCheckVersion.h"

#include <algorithm>

#include "game/core/AssetPaths.h"
#include "game/procedures/BuiltinDataComponent.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/procedures/ProcedureCheckResources.h"
#include "game/procedures/ProcedureUpdateVersion.h"
#include "game/procedures/UpdateDialog.h"
#include "game/frame/ui/UpdateResourceDialogParams.h"
#include "game/frame/ui/UpdateResourceForm.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/framework/net/UrlOpener.h"
#include "platform/framework/net/WebRequestComponent.h"
#include "platform/framework/net/WebRequestFailureEventArgs.h"
#include "platform/framework/net/WebRequestSuccessEventArgs.h"

namespace game {

namespace {

const BuildInfo* CurrentBuildInfo()
{
    const BuiltinDataComponent* builtin = GameManager::BuiltinData();
    // Null covers two cases, no component and build info not read. The pointer leads into the
    // component's own optional, so it is fetched anew for each use rather than kept.
    return builtin != nullptr && builtin->BuildInfo() ? &*builtin->BuildInfo() : nullptr;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    // The search goes on behind the inserted text, so a replacement that contains from is not
    // replaced again. For "a{0}b" and "xyz" the match is at 1 and the next search starts at 1 + 3
    // = 4, on the b. from must not be empty: it would match everywhere and the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

void ProcedureCheckVersion::OnEnter(fw::ProcedureOwner& owner)
{
    fw::ProcedureBase::OnEnter(owner);
    // Results of an earlier visit are cleared, as the object may be entered again; a leftover
    // m_CheckVersionComplete would change the state before the new answer came.
    m_CheckVersionComplete = false;
    m_NeedUpdateVersion = false;
    m_VersionInfo.reset();

    fw::EventComponent* events = GameManager::Event();
    // Subscribed before the request goes out, so that no answer is missed. Both handlers capture
    // this, which is why OnLeave must drop them.
    m_SuccessSubscription = events->Subscribe<fw::WebRequestSuccessEventArgs>(
        [this](const void* sender, const fw::WebRequestSuccessEventArgs& e) { OnWebRequestSuccess(sender, e); });
    m_FailureSubscription = events->Subscribe<fw::WebRequestFailureEventArgs>(
        [this](const void* sender, const fw::WebRequestFailureEventArgs& e) { OnWebRequestFailure(sender, e); });

    const BuildInfo* buildInfo = CurrentBuildInfo();
    fw::WebRequestComponent* webRequest = GameManager::WebRequest();
    const std::string platformPath = GetPlatformPath();
    if (buildInfo == nullptr || webRequest == nullptr || platformPath.empty()) {
        GameLog::LogError(
            "ProcedureCheckVersion: the version file cannot be asked for (build info {}, web requests {})",
            buildInfo != nullptr ? "read" : "missing", webRequest != nullptr ? "present" : "missing");
        TipError();
        return;
    }
    // this goes along as user data; the handlers know their own answer by it.
    webRequest->AddWebRequest(ReplaceAll(buildInfo->CheckVersionUrl, "{0}", platformPath), this);
}

std::string ProcedureCheckVersion::GetPlatformPath() const { return AssetPaths::GetPlatformPath(); }

void ProcedureCheckVersion::OnWebRequestSuccess(const void* /*sender*/, const fw::WebRequestSuccessEventArgs& e)
{
    // Web events are shared, so answers to requests made elsewhere can arrive here too and are
    // left alone.
    if (e.UserData() != this) return;
    const auto& bytes = e.GetWebResponseBytes();
    m_VersionInfo = VersionInfo::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!m_VersionInfo) {
        GameLog::LogError("ProcedureCheckVersion: the answer from '{}' is not a version file", e.WebRequestUri());
        TipError();
        return;
    }
    const BuildInfo* buildInfo = CurrentBuildInfo();
    // Without build info the internal version counts as 0, so a forced update that lists any other
    // number shows the dialog.
    const std::int32_t builtInternalVersion = buildInfo != nullptr ? buildInfo->InternalAppVersion : 0;
    GameLog::LogInfo("Latest app version '{}' ({}), installed app version '{}' ({})", m_VersionInfo->LatestAppVersion,
                     m_VersionInfo->InternalAppVersion, m_ApplicationVersion, builtInternalVersion);

    // Only equality counts: an installed version newer than the listed one is still forced.
    if (m_VersionInfo->ForceUpdate && (m_VersionInfo->LatestAppVersion != m_ApplicationVersion ||
                                       m_VersionInfo->InternalAppVersion != builtInternalVersion)) {
        // One difference is enough: installed 1.2 (7) against listed 1.2 (8) has equal texts but
        // still ends here. Without ForceUpdate the same pair goes on below.
        ShowForceUpdateDialog();
        return;
    }

    fw::ResourceComponent* resources = GameManager::Resource();
    if (resources == nullptr) {
        GameLog::LogError("ProcedureCheckVersion: there is no resource component");
        TipError();
        return;
    }
    std::string prefix = m_VersionInfo->UpdatePrefixUri;
    std::replace(prefix.begin(), prefix.end(), '\\', '/');
    resources->SetUpdatePrefixUri(prefix);
    // Only the outcome is recorded here; the change of state needs the owner, which OnUpdate has.
    m_CheckVersionComplete = true;
    m_NeedUpdateVersion =
        resources->CheckVersionList(m_VersionInfo->InternalResourceVersion) == fw::CheckVersionListResult::NeedUpdate;
}

void ProcedureCheckVersion::OnWebRequestFailure(const void* /*sender*/, const fw::WebRequestFailureEventArgs& e)
{
    if (e.UserData() != this) return;
    TipError();
    GameLog::LogWarning("ProcedureCheckVersion: the version file could not be fetched: {}", e.ErrorMessage());
}

void ProcedureCheckVersion::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds)
{
    fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    if (!m_CheckVersionComplete) return;
    if (m_NeedUpdateVersion) {
        // m_VersionInfo holds a value here, because m_CheckVersionComplete is set only after a
        // successful parse.
        owner.SetData<int>(VERSION_LIST_LENGTH, m_VersionInfo->VersionListLength);
        owner.SetData<int>(VERSION_LIST_HASH_CODE, m_VersionInfo->VersionListHashCode);
        owner.SetData<int>(VERSION_LIST_COMPRESSED_LENGTH, m_VersionInfo->VersionListCompressedLength);
        owner.SetData<int>(VERSION_LIST_COMPRESSED_HASH_CODE, m_VersionInfo->VersionListCompressedHashCode);
        ChangeState<ProcedureUpdateVersion>(owner);
    } else {
        ChangeState<ProcedureCheckResources>(owner);
    }
}

void ProcedureCheckVersion::OnLeave(fw::ProcedureOwner& owner, bool isShutdown)
{
    fw::EventComponent* events = GameManager::Event();
    events->Unsubscribe(m_SuccessSubscription);
    events->Unsubscribe(m_FailureSubscription);
    m_SuccessSubscription = {};
    m_FailureSubscription = {};
    fw::ProcedureBase::OnLeave(owner, isShutdown);
}

void ProcedureCheckVersion::ShowForceUpdateDialog()
{
    UpdateResourceForm* form = UpdateDialog::Form();
    if (form == nullptr) {
        // Nothing can send the player to the store: end rather than wait unseen.
        GameLog::LogError("ProcedureCheckVersion: a new version is required and there is no update form; quitting");
        UpdateDialog::Quit();
        return;
    }
    UpdateResourceDialogParams params;
    params.Mode = UpdateResourceForm::MODE_BOTH;
    params.Title = "New version";
    params.Message = "A new version of the game is available. Please update it to go on playing.";
    params.OKText = "Update";
    params.OKAction = [this] { GotoUpdateApp(); };
    params.CancelText = "Quit";
    params.CancelAction = [] { UpdateDialog::Quit(); };
    form->ShowDialog(params);
}

void ProcedureCheckVersion::TipError()
{
    UpdateResourceForm* form = UpdateDialog::Form();
    if (form == nullptr) {
        GameLog::LogError("ProcedureCheckVersion: the version check failed and there is no update form; quitting");
        UpdateDialog::Quit();
        return;
    }
    UpdateResourceDialogParams params;
    // One button only: there is no retry from this state, the player has to start the game again.
    params.Mode = UpdateResourceForm::MODE_OK;
    params.Title = "Network error";
    params.Message = "The game could not check for updates. Please check your network connection and start it again.";
    params.OKText = "Quit";
    params.OKAction = [] { UpdateDialog::Quit(); };
    form->ShowDialog(params);
}

void ProcedureCheckVersion::GotoUpdateApp()
{
    const BuildInfo* buildInfo = CurrentBuildInfo();
    // With no build info or no address there is nothing to open, and the call has no effect.
    if (buildInfo == nullptr || buildInfo->UpdateAppUrl.empty()) return;
    // The dialog stays: the player may open the store again or quit.
    fw::UrlOpener::Open(buildInfo->UpdateAppUrl);
}

}  // namespace game
