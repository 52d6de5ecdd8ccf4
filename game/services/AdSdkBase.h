#pragma once
// The interface of an ad back end, with harmless defaults: each writes one debug line while
// DebugLog is on, native ads do nothing, and nothing is ever loaded.
#include <functional>
#include <string>

namespace game {

struct AdInitArgs;

class AdSdkBase {
public:
    using InitDone = std::function<void(bool ok, const std::string& message)>;

    virtual ~AdSdkBase() = default;

    bool DebugLog = false;

    virtual void LoadAdBanner(const std::string& placement);
    virtual void LoadNativeAd(const std::string& placement);
    virtual void ShowNativeAd(const std::string& placement, const std::string& scene);
    virtual void RemoveAdBanner();
    virtual void LoadAdVideo(const std::string& placement);
    virtual void ShowVideo(const std::string& placement, const std::string& scene);
    // The default never calls `done`.
    virtual void InitAds(AdInitArgs& args, InitDone done);
    virtual void LoadAdInterstitial(const std::string& placement);
    virtual void SetAdDebug(bool on);
    virtual void ShowAdBanner(const std::string& placement, const std::string& scene);
    virtual void ShowInterstitial(const std::string& placement, const std::string& scene);
    virtual void HideNativeAd();
    virtual bool IsAdLoad(const std::string& placement);

protected:
    void Debug(const std::string& what) const;
};

}  // namespace game
