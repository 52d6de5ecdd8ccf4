#pragma once
// The ad back end over the Android side's ad classes. Its start hands the Android side the run's
// callback object; when the Android side reports its SDK ready (on the main thread, through the
// callback object) the start's action runs and the placements of every format are listed and
// loaded, rewarded videos first, then interstitials, then banners. Loads, displays, closes and
// failures reach the unit controllers through the start record's callbacks; a banner that loads
// is shown while the level allows one, and a banner on screen keeps its background form open.
//
// The ad mediation's start (InitMax) is here too, though the start-up never calls it: it hands the
// mediation SDK its settings, key and user id, starts it with the two units (rewarded first), and
// once the SDK has started lists and loads the Android side's placements as the ready handler does
// and starts the mediation's two adapters with the start record.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/AdSdkBase.h"

namespace android {
class AdNetworkSdk;
}

namespace game {

class AdNetworkRelay;

class NativeAdSdk : public AdSdkBase {
public:
    // The banner's scene text when the back end shows it itself.
    static constexpr const char* BANNER_SCENE = "banner";
    // Configuration keys of the mediation: its SDK key (never logged) and its two units.
    static constexpr std::string_view MEDIATION_SDK_KEY = "Sdk.MediationSdkKey";
    static constexpr const char* MEDIATION_SDK_KEY_DEFAULT = "longshot-mediation-sdk-key";
    static constexpr std::string_view MEDIATION_INTERSTITIAL_UNIT_KEY = "Sdk.MediationInterstitialUnitId";
    static constexpr std::string_view MEDIATION_REWARDED_UNIT_KEY = "Sdk.MediationRewardedUnitId";
    // The settings-store key of this install's own random user id for the mediation.
    static constexpr std::string_view MEDIATION_USER_ID_SETTING = "Ads.MediationUserId";

    NativeAdSdk();
    ~NativeAdSdk() override;
    NativeAdSdk(const NativeAdSdk&) = delete;
    NativeAdSdk& operator=(const NativeAdSdk&) = delete;

    // Starts the ad mediation SDK (which outlives this back end); its two adapters start when it
    // reports it has.
    void InitMax(android::AdNetworkSdk& mediation);
    // This install's user id: made at random the first time and kept in the settings store.
    static std::string InstallUserId();

    void InitAds(AdInitArgs& args, InitDone done) override;
    void LoadAdVideo(const std::string& placement) override;
    void LoadAdInterstitial(const std::string& placement) override;
    void LoadAdBanner(const std::string& placement) override;
    void ShowVideo(const std::string& placement, const std::string& scene) override;
    void ShowInterstitial(const std::string& placement, const std::string& scene) override;
    void ShowAdBanner(const std::string& placement, const std::string& scene) override;
    void RemoveAdBanner() override;
    bool IsAdLoad(const std::string& placement) override;
    void SetAdDebug(bool on) override;

    const AdInitArgs* InitArgs() const { return _adArgs; }
    const std::vector<std::string>& VideoAdsIdList() const { return m_VideoAdsIdList; }
    const std::vector<std::string>& InterAdsIdList() const { return m_InterAdsIdList; }
    const std::vector<std::string>& BannarAdsIdList() const { return m_BannarAdsIdList; }
    bool BannerIsShowSuccess() const { return bannerIsShowSuccess; }
    std::optional<int> BannerBackgroundSerialId() const { return bannerBGViewSerialId; }

    // The Android side's reports, on the main thread.
    void OnReady();
    void OnLoaded(const std::string& adsType, const std::string& placement);
    void OnDisplayed(const std::string& adsType);
    void OnError(const std::string& adsType, const std::string& message);
    void OnClosed(const std::string& adsType, const std::string& placement, bool rewarded);

private:
    void OnMediationReady(android::AdNetworkSdk& mediation);
    void OpenBannerBackground();
    void CloseBannerBackground();

    AdInitArgs* _adArgs = nullptr;
    InitDone m_Done;
    std::vector<std::string> m_VideoAdsIdList;
    std::vector<std::string> m_InterAdsIdList;
    std::vector<std::string> m_BannarAdsIdList;
    std::optional<int> bannerBGViewSerialId;
    bool bannerIsShowSuccess = false;
    std::shared_ptr<AdNetworkRelay> m_MediationRelay;
};

}  // namespace game
