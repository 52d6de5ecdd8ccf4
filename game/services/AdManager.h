#pragma once
// The one door through which the game asks for ads: the ads-off switch, the placements of every
// format, the start of the back end, and whether ads can be asked for.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/GameSingleton.h"
#include "game/services/AdInitArgs.h"
#include "game/services/NativeAdSdk.h"

namespace game {

class AdManager : public GameSingleton<AdManager> {
public:
    // Data-node paths: the back end has started, and the placement of each format.
    static constexpr std::string_view AD_SDK_READY_NODE = "Ads.AdSdkReady";
    static constexpr std::string_view BANNER_PLACEMENT_NODE = "Ads.BannerPlacementId";
    static constexpr std::string_view INTERSTITIAL_PLACEMENT_NODE = "Ads.InterstitialPlacementId";
    static constexpr std::string_view REWARD_VIDEO_PLACEMENT_NODE = "Ads.RewardVideoPlacementId";
    static constexpr std::string_view NATIVE_PLACEMENT_NODE = "Ads.NativePlacementId";

    static constexpr int NATIVE_SDK_KIND = 1;

    using InitDone = NativeAdSdk::InitDone;

    // Ads off: nothing is shown and every ad counts as watched at once.
    bool IsAdsOff() const { return m_IsAdsOff; }
    void SetAdsOff(bool off) { m_IsAdsOff = off; }

    // Makes the start record when there is none.
    void CreateInitArgs();
    const AdInitArgs* InitArgs() const { return m_InitArgs.get(); }
    // Each stores its format's placements in the start record; an error without a record.
    void SetBannerUnits(std::vector<std::string> placements);
    void SetInterstitialUnits(std::vector<std::string> placements);
    void SetRewardVideoUnits(std::vector<std::string> placements);
    void SetNativeUnits(std::vector<std::string> placements);
    // Kind 1 makes the Android back end and starts it with the record; other kinds do nothing.
    void InitAdSdk(int kind, const InitDone& done);
    const NativeAdSdk* Sdk() const { return m_Sdk.get(); }

    // Ads can be asked for: always with ads off, otherwise once the back end has started.
    bool IsAdReady() const;
    // A rewarded video of the placement can be shown for the scene: always with ads off;
    // otherwise once the back end has started and knows the placement (an unknown one is logged).
    bool IsAdReady(std::string_view placement, std::string_view scene) const;
    // With ads off the video counts as watched and `done` runs with true before the call returns.
    // Otherwise `done` becomes the placement's result action (replacing an earlier one) and gets
    // the result, on the main thread, when the back end reports it.
    void ShowRewardVideo(const std::string& placement, std::string_view scene, std::function<void(bool)> done);
    // The rewarded-video result of a placement, on the main thread: its result action, if any.
    void OnRewardVideoResult(const std::string& placement, bool rewarded);

private:
    friend class GameSingleton<AdManager>;
    AdManager() = default;

    std::vector<std::string>* Placements(std::vector<std::string> AdInitArgs::*field, const char* format);

    bool m_IsAdsOff = false;
    // Placement -> the result action of its latest rewarded-video show.
    std::map<std::string, std::function<void(bool)>, std::less<>> m_RewardResults;
    std::unique_ptr<AdInitArgs> m_InitArgs;
    std::unique_ptr<NativeAdSdk> m_Sdk;
};

}  // namespace game
