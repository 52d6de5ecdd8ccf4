#pragma once
// The ad back end over the Android side's ad classes. Its start hands the Android side the run's
// callback object; when the Android side reports its SDK ready (on the main thread, through the
// callback object) the start's action runs and the placements of every format are listed and
// loaded, rewarded videos first, then interstitials, then banners. Loads, displays, closes and
// failures reach the unit controllers through the start record's callbacks; a banner that loads
// is shown while the level allows one, and a banner on screen keeps its background form open.
#include <optional>
#include <string>
#include <vector>

#include "game/services/AdSdkBase.h"

namespace game {

class NativeAdSdk : public AdSdkBase {
public:
    // The banner's scene text when the back end shows it itself.
    static constexpr const char* BANNER_SCENE = "banner";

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
    void OpenBannerBackground();
    void CloseBannerBackground();

    AdInitArgs* _adArgs = nullptr;
    InitDone m_Done;
    std::vector<std::string> m_VideoAdsIdList;
    std::vector<std::string> m_InterAdsIdList;
    std::vector<std::string> m_BannarAdsIdList;
    std::optional<int> bannerBGViewSerialId;
    bool bannerIsShowSuccess = false;
};

}  // namespace game
