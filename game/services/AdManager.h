#pragma once
// The one door through which the game asks for ads: the ads-off switch, the placements of every
// format with their unit controllers, the start of the back end, whether an ad is ready, and the
// shows with their results.
//
// A full-screen show is one request with its own result action. The result comes once, always on
// the main thread in a later frame than the call: true when a rewarded video earned its reward (an
// interstitial: when it closed), false when it closed without, failed, or was refused (another
// full-screen request is pending, or the placement is not registered; the Android side is then
// not asked). With ads off every ad counts as watched at once: the action runs with true before
// the show returns, and nothing else happens.
//
// Start-up: CreateInitArgs, the four set-unit operations, then InitAdSdk, whose action runs when
// the Android side reports its SDK ready. Each run starts these afresh (ResetForRun).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/GameSingleton.h"
#include "game/services/AdHost.h"
#include "game/services/AdInitArgs.h"
#include "game/services/AdSdkBase.h"

namespace game {

class AdUnitController;

class AdManager : public GameSingleton<AdManager> {
public:
    // Data-node paths: the back end is ready, and the placement of each format.
    static constexpr std::string_view AD_SDK_READY_NODE = "Ads.AdSdkReady";
    static constexpr std::string_view BANNER_PLACEMENT_NODE = "Ads.BannerPlacementId";
    static constexpr std::string_view INTERSTITIAL_PLACEMENT_NODE = "Ads.InterstitialPlacementId";
    static constexpr std::string_view REWARD_VIDEO_PLACEMENT_NODE = "Ads.RewardVideoPlacementId";
    static constexpr std::string_view NATIVE_PLACEMENT_NODE = "Ads.NativePlacementId";

    static constexpr int NATIVE_SDK_KIND = 1;

    using InitDone = AdSdkBase::InitDone;
    using ResultAction = std::function<void(bool)>;
    // Names one accepted show; 0 names none.
    using RequestId = std::uint64_t;

    // The placement of a format as start-up stored it in the data-node tree.
    static std::string RewardVideoPlacementId() { return PlacementOf(REWARD_VIDEO_PLACEMENT_NODE); }
    static std::string InterstitialPlacementId() { return PlacementOf(INTERSTITIAL_PLACEMENT_NODE); }
    static std::string BannerPlacementId() { return PlacementOf(BANNER_PLACEMENT_NODE); }
    static std::string NativePlacementId() { return PlacementOf(NATIVE_PLACEMENT_NODE); }

    // A new run: no back end, controller, placement or request; ads on.
    void ResetForRun();
    // What the ads need of the layers above; the start-up fills it.
    void SetHost(AdHost host) { m_Host = std::move(host); }
    const AdHost& Host() const { return m_Host; }

    // Ads off: nothing is shown and every ad counts as watched at once.
    bool IsAdsOff() const { return m_IsAdsOff; }
    void SetAdsOff(bool off) { m_IsAdsOff = off; }

    // Makes the start record when there is none.
    void CreateInitArgs();
    const AdInitArgs* InitArgs() const { return m_InitArgs.get(); }
    // Each registers one controller of its format for the placements and stores them and the
    // controller's callbacks in the start record; an error without a record.
    void SetBannerUnits(std::vector<std::string> placements);
    void SetInterstitialUnits(std::vector<std::string> placements);
    void SetRewardVideoUnits(std::vector<std::string> placements);
    void SetNativeUnits(std::vector<std::string> placements);
    // The placement's controller, or nullptr when it is not registered.
    AdUnitController* ControllerOf(std::string_view placement) const;
    // Kind 1 makes the Android back end and starts it with the record; other kinds do nothing.
    void InitAdSdk(int kind, InitDone done);
    AdSdkBase* Sdk() const { return m_Sdk.get(); }

    // The back end has reported ready (the data-node flag).
    static bool IsSdkReady();
    // Whether an ad of the placement can be shown now (scene: one of AdSceneNames): always with
    // ads off; otherwise false before the back end is ready; for a registered placement the back
    // end's answer (which starts a load when nothing is loaded); an unknown placement is an error.
    bool IsAdReady(std::string_view placement, std::string_view scene);
    // Shows a rewarded video; `done` hears whether it earned its reward. Answers the request's id,
    // or 0 when it was answered at once (ads off) or refused.
    RequestId ShowRewardVideo(const std::string& placement, std::string_view scene, ResultAction done);
    // The same for an interstitial; `done` hears true when it closed.
    RequestId ShowInterstitial(const std::string& placement, std::string_view scene, ResultAction done);
    // Forgets the result action of a request (a form that closes before its ad does); the request
    // itself still runs to its end.
    void DropResult(RequestId id);
    // From an accepted full-screen show until its answer.
    bool IsFullScreenAdShowing() const;
    // Replaces the result action of the placement's pending request.
    void SetResultCallback(std::string_view placement, ResultAction action);

    // A finished rewarded video came at most the remote minimum interval after the previous one
    // (the first one asked only records its time).
    bool IsRewardVideoTooOften();

    void ShowBanner(const std::string& placement, std::string_view scene);
    void ShowNativeAd(const std::string& placement, std::string_view scene);
    void HideNativeAd();
    void LoadRewardVideo(const std::string& placement);
    void LoadInterstitial(const std::string& placement);
    void LoadBanner(const std::string& placement);
    void LoadNativeAd(const std::string& placement);

private:
    friend class GameSingleton<AdManager>;
    AdManager();
    ~AdManager();

    template <class Controller>
    Controller* RegisterPlacements(const std::vector<std::string>& placements);
    template <class Controller>
    void SetUnits(std::vector<std::string> placements, std::vector<std::string> AdInitArgs::*field,
                  AdCallbacks AdInitArgs::*callbacks, const char* format);
    RequestId Show(const std::string& placement, std::string_view scene, ResultAction done, bool rewarded);
    static std::string PlacementOf(std::string_view node);
    static void AnswerLater(ResultAction done, bool result);

    bool m_IsAdsOff = false;
    AdHost m_Host;
    std::unique_ptr<AdInitArgs> m_InitArgs;
    std::unique_ptr<AdSdkBase> m_Sdk;
    std::vector<std::unique_ptr<AdUnitController>> m_Controllers;
    std::map<std::string, AdUnitController*, std::less<>> m_PlacementControllers;
    RequestId m_NextRequestId = 0;
};

}  // namespace game
