/*
 * Passes ad requests to the Android bridge by format and turns the bridge's reports into calls on
 * the start record's callbacks. InitAds comes first: it keeps the record and points the shared
 * proxy's actions at this object. OnReady then copies the placements into three lists, which
 * IsAdLoad uses to find a placement's format and OnDisplayed and OnError use to name a placement.
 * The banner has extra state, a flag that it has been displayed and the serial id of its
 * background form, which showing, removing and closing keep in step.
 */
#include "game/services/NativeAdSdk.h"

#include <algorithm>
#include <cstdint>
#include <random>

#include <fmt/format.h>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/services/AdInitArgs.h"
#include "game/services/AdManager.h"
#include "game/services/AdNetworkRelay.h"
#include "game/services/AndroidSdkProxy.h"
#include "game/services/MediationInterstitialAds.h"
#include "game/services/MediationRewardedAds.h"
#include "platform/android/AdNetworkSdk.h"
#include "platform/android/AdType.h"
#include "platform/android/Bridge.h"
#include "platform/framework/data/ConfigComponent.h"
#include "platform/framework/data/SettingComponent.h"

namespace game {

namespace {

bool Has(const std::vector<std::string>& list, const std::string& placement)
{
    return std::find(list.begin(), list.end(), placement) != list.end();
}

// Reads a configured text, with the fallback standing in when there is no configuration component
// or no value. A key that is present but empty counts as missing too, so an empty text in the
// configuration cannot replace a built-in key or unit id.
std::string Configured(std::string_view key, std::string_view fallback)
{
    const fw::ConfigComponent* config = GameManager::Config();
    std::string value = config != nullptr ? config->GetString(key, fallback) : std::string(fallback);
    return value.empty() ? std::string(fallback) : value;
}

}  // namespace

NativeAdSdk::NativeAdSdk() = default;

NativeAdSdk::~NativeAdSdk()
{
    // The mediation SDK may still hold the relay: it must reach nothing of this back end.
    if (m_MediationRelay) m_MediationRelay->Detach();
}

void NativeAdSdk::InitMax(android::AdNetworkSdk& mediation)
{
    // On a repeated start the SDK may still hold the earlier relay, so it is detached before a new
    // one takes its place; otherwise both could report the same start.
    if (m_MediationRelay) m_MediationRelay->Detach();
    m_MediationRelay = std::make_shared<AdNetworkRelay>([this, &mediation](const android::AdNetworkReport& report) {
        if (report.Event == android::AdNetworkEvent::Initialized) OnMediationReady(mediation);
    });
    // The listener is set before Initialize, so the Initialized report has somewhere to go even if
    // it comes at once.
    mediation.SetListener("", m_MediationRelay);
    mediation.SetSetting("VerboseLogging", false);
    mediation.SetSetting("CreativeDebugger", false);
    mediation.SetSdkKey(Configured(MEDIATION_SDK_KEY, MEDIATION_SDK_KEY_DEFAULT));
    mediation.SetUserId(InstallUserId());
    MediationRewardedAds& rewarded = MediationRewardedAds::Instance();
    MediationInterstitialAds& interstitial = MediationInterstitialAds::Instance();
    // The unit ids are settled before the list below is built, because Initialize is given what
    // UnitId() answers at that moment.
    rewarded.SetUnitId(Configured(MEDIATION_REWARDED_UNIT_KEY, MediationRewardedAds::UNIT_ID));
    interstitial.SetUnitId(Configured(MEDIATION_INTERSTITIAL_UNIT_KEY, MediationInterstitialAds::UNIT_ID));
    const std::vector<std::string> units{rewarded.UnitId(), interstitial.UnitId()};
    mediation.Initialize(units);
}

// Runs the ordinary ready handling first, so the Android placements are listed and requested
// before the two adapters start. Without a prior InitAds there is no record to start them with,
// and they stay unstarted.
void NativeAdSdk::OnMediationReady(android::AdNetworkSdk& mediation)
{
    OnReady();
    if (_adArgs == nullptr) return;
    MediationInterstitialAds::Instance().Init(mediation, *_adArgs);
    MediationRewardedAds::Instance().Init(mediation, *_adArgs);
}

// Returns the kept id if the store has one, otherwise makes and stores a new one. Without a
// settings store nothing can be kept, so each call then answers a different id.
std::string NativeAdSdk::InstallUserId()
{
    fw::SettingComponent* settings = GameManager::Setting();
    if (settings != nullptr) {
        std::string kept = settings->GetString(MEDIATION_USER_ID_SETTING);
        if (!kept.empty()) return kept;
    }
    // Not the device's identifier: a random one of this install, which tells nothing of the device.
    std::random_device device;
    std::string id;
    // Four 32-bit draws at eight hex digits each give 32 characters. The zero padding keeps that
    // length fixed: a draw of 42 is written as 0000002a.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", static_cast<std::uint32_t>(device()));
    if (settings != nullptr) {
        settings->SetString(MEDIATION_USER_ID_SETTING, id);
        // Saved at once rather than left for a later save, so the next run reads the same id back.
        settings->Save();
    }
    return id;
}

// Keeps a pointer to the record, not a copy, so the record must outlive the reports that read it.
// The proxy's actions are all filled in before the bridge receives the proxy; a report that
// arrives straight away therefore finds its handler.
void NativeAdSdk::InitAds(AdInitArgs& args, InitDone done)
{
    _adArgs = &args;
    m_Done = std::move(done);
    AndroidSdkProxy* proxy = AndroidSdkProxy::Current();
    // An already registered proxy is reused and its actions are overwritten, so reports go to the
    // back end started last.
    if (proxy == nullptr) proxy = &AndroidSdkProxy::Register();
    proxy->m_OnAdsCloseAction = [this](const std::string& type, const std::string& placement, bool rewarded) {
        OnClosed(type, placement, rewarded);
    };
    proxy->m_OnLoadedAction = [this](const std::string& type, const std::string& placement) {
        OnLoaded(type, placement);
    };
    proxy->m_OnErrorAction = [this](const std::string& type, const std::string& message) { OnError(type, message); };
    proxy->m_OnDisplayAction = [this](const std::string& type) { OnDisplayed(type); };
    proxy->m_OnInitSDKAction = [this] { OnReady(); };
    android::Bridge::Get().InitAds(proxy->shared_from_this());
}

// Runs the start's done action and then fills and loads the lists. On the first ready report the
// lists are still empty while that action runs, so IsAdLoad called from inside it answers false
// and requests nothing.
void NativeAdSdk::OnReady()
{
    // The game is ready once the Android side is, never before.
    if (m_Done) m_Done(true, "the Android side's ad SDK is ready");
    if (_adArgs == nullptr) return;
    const auto list = [](std::vector<std::string>& into, const std::vector<std::string>& placements) {
        into.insert(into.end(), placements.begin(), placements.end());
    };
    // Each list is filled before its loads go out, because OnError takes the placement it reports
    // from the list and drops the failure when the list is empty.
    list(m_VideoAdsIdList, _adArgs->RewardVideoPlacements);
    for (const std::string& placement : m_VideoAdsIdList) LoadAdVideo(placement);
    list(m_InterAdsIdList, _adArgs->InterstitialPlacements);
    for (const std::string& placement : m_InterAdsIdList) LoadAdInterstitial(placement);
    list(m_BannarAdsIdList, _adArgs->BannerPlacements);
    for (const std::string& placement : m_BannarAdsIdList) LoadAdBanner(placement);
}

void NativeAdSdk::LoadAdVideo(const std::string& placement)
{
    android::Bridge::Get().LoadAd(android::AdType::RewardVideo, placement);
}

void NativeAdSdk::LoadAdInterstitial(const std::string& placement)
{
    android::Bridge::Get().LoadAd(android::AdType::Interstitial, placement);
}

void NativeAdSdk::LoadAdBanner(const std::string& placement)
{
    Debug("load banner " + placement);
    android::Bridge::Get().LoadAd(android::AdType::Banner, placement);
}

// The scene only goes into the debug line; the bridge is told the format and the placement. The
// other two show methods treat it the same way.
void NativeAdSdk::ShowVideo(const std::string& placement, const std::string& scene)
{
    Debug("show rewarded video " + placement + " " + scene);
    android::Bridge::Get().ShowAd(android::AdType::RewardVideo, placement);
}

void NativeAdSdk::ShowInterstitial(const std::string& placement, const std::string& scene)
{
    Debug("show interstitial " + placement + " " + scene);
    android::Bridge::Get().ShowAd(android::AdType::Interstitial, placement);
}

void NativeAdSdk::ShowAdBanner(const std::string& placement, const std::string& scene)
{
    Debug("show banner " + placement + " " + scene);
    android::Bridge::Get().ShowAd(android::AdType::Banner, placement);
    // Before the first display report the background waits for OnDisplayed. After it the flag is
    // already true, so a later show opens the background right away.
    if (bannerIsShowSuccess) OpenBannerBackground();
}

// Closes the background itself instead of waiting for a close report. If such a report follows,
// CloseBannerBackground finds no kept id and does nothing.
void NativeAdSdk::RemoveAdBanner()
{
    Debug("remove banner");
    android::Bridge::Get().RemoveBanner();
    CloseBannerBackground();
}

// Finds the placement's format from the lists, then asks the bridge about the format as a whole,
// so two rewarded placements get the same answer. A miss also requests a load for the given
// placement, which means that merely asking has an effect. An unlisted placement answers false.
bool NativeAdSdk::IsAdLoad(const std::string& placement)
{
    if (Has(m_VideoAdsIdList, placement)) {
        if (android::Bridge::Get().IsAdLoaded(android::AdType::RewardVideo)) return true;
        LoadAdVideo(placement);
        return false;
    }
    if (Has(m_InterAdsIdList, placement)) {
        if (android::Bridge::Get().IsAdLoaded(android::AdType::Interstitial)) return true;
        LoadAdInterstitial(placement);
        return false;
    }
    // For a banner, being listed is enough: the bridge is not asked and no load is requested.
    return Has(m_BannarAdsIdList, placement);
}

void NativeAdSdk::SetAdDebug(bool on) { DebugLog = on; }

// Only banners need action here, since the other formats wait for an explicit show. The banner
// goes through the ad manager rather than straight to ShowAdBanner, and stays unshown if the host
// has no IsOpenBanner hook or the hook answers false.
void NativeAdSdk::OnLoaded(const std::string& adsType, const std::string&)
{
    if (adsType != android::AdType::Banner) return;
    const AdHost& host = AdManager::Instance().Host();
    if (host.IsOpenBanner && host.IsOpenBanner())
        AdManager::Instance().ShowBanner(AdManager::BannerPlacementId(), BANNER_SCENE);
}

// The report names only the format, so the first listed placement stands for it: with placements A
// and B, a display of B is reported as A.
void NativeAdSdk::OnDisplayed(const std::string& adsType)
{
    if (_adArgs == nullptr) return;
    if (adsType == android::AdType::Banner) {
        // Nothing in this class sets the flag back to false, so it means that a banner has been
        // displayed at some time, not that one is on screen now.
        bannerIsShowSuccess = true;
        OpenBannerBackground();
    } else if (adsType == android::AdType::RewardVideo && !m_VideoAdsIdList.empty()) {
        if (_adArgs->RewardVideoCallbacks.OnDisplayed) _adArgs->RewardVideoCallbacks.OnDisplayed(m_VideoAdsIdList[0]);
    } else if (adsType == android::AdType::Interstitial && !m_InterAdsIdList.empty()) {
        if (_adArgs->InterstitialCallbacks.OnDisplayed) _adArgs->InterstitialCallbacks.OnDisplayed(m_InterAdsIdList[0]);
    }
}

void NativeAdSdk::OnError(const std::string& adsType, const std::string& message)
{
    if (_adArgs == nullptr) return;
    // The Android side names only the format: the failure goes to its first placement.
    const auto fail = [&](const AdCallbacks& callbacks, const std::vector<std::string>& list) {
        // With no placement listed or no OnFailed callback set, the failure goes no further.
        if (!list.empty() && callbacks.OnFailed) callbacks.OnFailed(list.front(), message);
    };
    if (adsType == android::AdType::RewardVideo) fail(_adArgs->RewardVideoCallbacks, m_VideoAdsIdList);
    if (adsType == android::AdType::Interstitial) fail(_adArgs->InterstitialCallbacks, m_InterAdsIdList);
    if (adsType == android::AdType::Banner) fail(_adArgs->BannerCallbacks, m_BannarAdsIdList);
}

// Unlike a display or an error, a close names its placement, which is passed on unchanged. A
// rewarded video is reported even when no reward was earned, with the flag false, so the receiver
// must check the flag before granting anything.
void NativeAdSdk::OnClosed(const std::string& adsType, const std::string& placement, bool rewarded)
{
    if (_adArgs == nullptr) return;
    if (adsType == android::AdType::RewardVideo) {
        if (_adArgs->RewardVideoCallbacks.OnRewardClosed)
            _adArgs->RewardVideoCallbacks.OnRewardClosed(placement, rewarded);
    } else if (adsType == android::AdType::Interstitial) {
        if (_adArgs->InterstitialCallbacks.OnClosed) _adArgs->InterstitialCallbacks.OnClosed(placement);
    } else if (adsType == android::AdType::Banner) {
        if (_adArgs->BannerCallbacks.OnClosed) _adArgs->BannerCallbacks.OnClosed(placement);
        // Runs whether or not the record has an OnClosed callback, so the background does not
        // outlast its banner.
        CloseBannerBackground();
    }
}

// Opens the form behind the banner through the host's hook and keeps its serial id for
// CloseBannerBackground. Without the hook the banner simply has no background.
void NativeAdSdk::OpenBannerBackground()
{
    const AdHost& host = AdManager::Instance().Host();
    if (!host.OpenBannerBackground) return;
    // A second open of the single form answers none and leaves the kept id.
    if (const std::optional<int> serial = host.OpenBannerBackground()) bannerBGViewSerialId = serial;
}

void NativeAdSdk::CloseBannerBackground()
{
    if (!bannerBGViewSerialId) return;
    const AdHost& host = AdManager::Instance().Host();
    // The form may have been closed by other means since its id was kept, so it is closed only if
    // the host still reports it open. The id is forgotten in either case, which makes a second
    // call harmless.
    if (host.IsFormOpen && host.IsFormOpen(*bannerBGViewSerialId) && host.CloseForm)
        host.CloseForm(*bannerBGViewSerialId);
    bannerBGViewSerialId.reset();
}

}  // namespace game
