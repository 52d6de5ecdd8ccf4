/*
 * Routes ad requests to one back end and keeps, for each placement, the controller that holds its
 * pending show. Start-up fills the record through the set-unit calls, each of which makes a
 * controller and copies its callbacks in; InitAdSdk then starts the back end with that record. A
 * full-screen show goes to its controller first and to the back end second, and the controllers
 * together decide whether another may start. Banner, native and load calls go straight to the back
 * end.
 */
#include "game/services/AdManager.h"

#include <algorithm>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/data/progress/AnalyticsSessionData.h"
#include "game/events/MainThreadDispatcher.h"
#include "game/services/RemoteSwitches.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/BannerAdController.h"
#include "game/services/InterstitialAdController.h"
#include "game/services/NativeAdController.h"
#include "game/services/NativeAdSdk.h"
#include "game/services/RewardedVideoAdController.h"
#include "game/services/ServiceRun.h"
#include "platform/framework/data/DataNodeComponent.h"

namespace game {

AdManager::AdManager() = default;
AdManager::~AdManager() = default;

void AdManager::ResetForRun()
{
    // The back end goes first, while the controllers and the record it was started with still
    // exist. The placement map goes before the controllers because it holds bare pointers to them.
    // The request counter is left running, so an id kept from an earlier run matches no later
    // request.
    m_Sdk.reset();
    m_PlacementControllers.clear();
    m_Controllers.clear();
    m_InitArgs.reset();
    m_Host = {};
    m_IsAdsOff = false;
}

void AdManager::CreateInitArgs()
{
    // A record already there is kept, so a second call does not lose the placements set so far.
    if (!m_InitArgs) m_InitArgs = std::make_unique<AdInitArgs>();
}

template <class Controller>
Controller* AdManager::RegisterPlacements(const std::vector<std::string>& placements)
{
    auto controller = std::make_unique<Controller>();
    Controller* raw = controller.get();
    // The vector owns the controller through a unique_ptr, so the raw pointer in the map stays
    // good when the vector grows and moves its elements.
    m_Controllers.push_back(std::move(controller));
    for (const std::string& placement : placements) {
        if (m_PlacementControllers.contains(placement)) {
            GameLog::LogError("AdManager: placement registered twice, the first controller keeps it: {}", placement);
            continue;
        }
        m_PlacementControllers.emplace(placement, raw);
    }
    return raw;
}

template <class Controller>
void AdManager::SetUnits(std::vector<std::string> placements, std::vector<std::string> AdInitArgs::*field,
                         AdCallbacks AdInitArgs::*callbacks, const char* format)
{
    if (!m_InitArgs) {
        GameLog::LogError("AdManager: {} placements set before the start record exists", format);
        return;
    }
    // Registers before the list is moved into the record, since registration still reads it. The
    // two member pointers choose the format's fields, e.g. BannerPlacements with BannerCallbacks.
    Controller* controller = RegisterPlacements<Controller>(placements);
    (*m_InitArgs).*field = std::move(placements);
    (*m_InitArgs).*callbacks = controller->Callbacks;
}

void AdManager::SetBannerUnits(std::vector<std::string> placements)
{
    SetUnits<BannerAdController>(std::move(placements), &AdInitArgs::BannerPlacements, &AdInitArgs::BannerCallbacks,
                                 "banner");
}

void AdManager::SetInterstitialUnits(std::vector<std::string> placements)
{
    SetUnits<InterstitialAdController>(std::move(placements), &AdInitArgs::InterstitialPlacements,
                                       &AdInitArgs::InterstitialCallbacks, "interstitial");
}

void AdManager::SetRewardVideoUnits(std::vector<std::string> placements)
{
    SetUnits<RewardedVideoAdController>(std::move(placements), &AdInitArgs::RewardVideoPlacements,
                                        &AdInitArgs::RewardVideoCallbacks, "rewarded-video");
}

void AdManager::SetNativeUnits(std::vector<std::string> placements)
{
    SetUnits<NativeAdController>(std::move(placements), &AdInitArgs::NativePlacements, &AdInitArgs::NativeCallbacks,
                                 "native");
}

AdUnitController* AdManager::ControllerOf(std::string_view placement) const
{
    const auto it = m_PlacementControllers.find(placement);
    return it != m_PlacementControllers.end() ? it->second : nullptr;
}

void AdManager::InitAdSdk(int kind, InitDone done)
{
    // For another kind `done` is dropped without being run.
    if (kind != NATIVE_SDK_KIND) return;
    CreateInitArgs();
    m_Sdk = std::make_unique<NativeAdSdk>();
    m_Sdk->InitAds(*m_InitArgs, std::move(done));
}

std::string AdManager::PlacementOf(std::string_view node)
{
    fw::DataNodeComponent* nodes = GameManager::DataNode();
    const fw::DataNode* value = nodes != nullptr ? nodes->GetNode(node) : nullptr;
    return value != nullptr ? value->GetString() : std::string();
}

bool AdManager::IsSdkReady()
{
    fw::DataNodeComponent* nodes = GameManager::DataNode();
    const fw::DataNode* ready = nodes != nullptr ? nodes->GetNode(AD_SDK_READY_NODE) : nullptr;
    return ready != nullptr && ready->GetBool(false);
}

bool AdManager::IsAdReady(std::string_view placement, std::string_view scene)
{
    if (m_IsAdsOff) return true;
    // Comes before the registration check, so until the back end is ready an unknown placement
    // gives false with no error logged.
    if (!IsSdkReady()) return false;
    if (ControllerOf(placement) != nullptr) return m_Sdk != nullptr && m_Sdk->IsAdLoad(std::string(placement));
    GameLog::LogError("AdManager: placement '{}' is not registered (scene '{}')", placement, scene);
    return false;
}

void AdManager::AnswerLater(ResultAction done, bool result)
{
    if (!done) return;
    // The run is noted now and compared when the action comes up, so an answer queued before a
    // restart does not reach the new run.
    const std::uint64_t run = ServiceRun::Current();
    // The next drain, not the current one, so the caller has its return value before `done` runs.
    MainThreadDispatcher::TryPostNextDrain([done = std::move(done), result, run] {
        if (ServiceRun::IsCurrent(run)) done(result);
    });
}

AdManager::RequestId AdManager::Show(const std::string& placement, std::string_view scene, ResultAction done,
                                     bool rewarded)
{
    if (m_IsAdsOff) {
        if (done) done(true);
        return 0;
    }
    AdUnitController* controller = ControllerOf(placement);
    if (controller == nullptr || m_Sdk == nullptr) {
        GameLog::LogError("AdManager: placement '{}' is not registered (scene '{}'); the show is refused", placement,
                          scene);
        AnswerLater(std::move(done), false);
        return 0;
    }
    // Looks at the controllers of every format, so a pending interstitial also refuses a rewarded
    // video.
    if (IsFullScreenAdShowing()) {
        GameLog::LogWarning("AdManager: a full-screen ad is already pending; the show for '{}' is refused", scene);
        AnswerLater(std::move(done), false);
        return 0;
    }
    // Counts up before use: the first id is 1, and 0 stays free to mean no request.
    const RequestId id = ++m_NextRequestId;
    // The controller must hold the request before the back end is asked, or an answer that came
    // during the call would find none pending.
    controller->Begin(AdRequest{id, placement, std::move(done), false});
    const std::string sceneText(scene);
    if (rewarded) {
        m_Sdk->ShowVideo(placement, sceneText);
        AnalyticsEvents::Instance().VedioClick(scene);
    } else {
        m_Sdk->ShowInterstitial(placement, sceneText);
    }
    return id;
}

AdManager::RequestId AdManager::ShowRewardVideo(const std::string& placement, std::string_view scene, ResultAction done)
{
    return Show(placement, scene, std::move(done), true);
}

AdManager::RequestId AdManager::ShowInterstitial(const std::string& placement, std::string_view scene,
                                                 ResultAction done)
{
    return Show(placement, scene, std::move(done), false);
}

void AdManager::DropResult(RequestId id)
{
    if (id == 0) return;
    for (const auto& controller : m_Controllers) {
        if (controller->Drop(id)) return;
    }
}

bool AdManager::IsFullScreenAdShowing() const
{
    return std::any_of(m_Controllers.begin(), m_Controllers.end(),
                       [](const std::unique_ptr<AdUnitController>& c) { return c->HasPending(); });
}

void AdManager::SetResultCallback(std::string_view placement, ResultAction action)
{
    if (AdUnitController* controller = ControllerOf(placement)) controller->SetResultCallback(std::move(action));
}

bool AdManager::IsRewardVideoTooOften()
{
    AnalyticsSessionData& session = AnalyticsSessionData::Instance();
    // 0.0 stands for no time recorded yet; this first question records it and passes.
    if (session.LastRewardedVideoTime() == 0.0) {
        session.MarkRewardedVideoTime();
        return false;
    }
    // The limit itself still counts as too often: with an interval of 60 and a last time of 1000,
    // 1060 answers true and 1061 false. The recorded time is not moved here.
    return GameUtility::GetTimeStamp() - session.LastRewardedVideoTime() <=
           RemoteSwitches::Instance().GetRewardedVideoMinInterval();
}

void AdManager::ShowBanner(const std::string& placement, std::string_view scene)
{
    // Returns before the analytics call, so only a banner handed to the back end is counted.
    if (m_IsAdsOff || !m_Sdk) return;
    m_Sdk->ShowAdBanner(placement, std::string(scene));
    AnalyticsEvents::Instance().DisplayBanner();
}

void AdManager::ShowNativeAd(const std::string& placement, std::string_view scene)
{
    // Without a back end this and the calls below do nothing and log nothing, unlike a full-screen
    // show, which logs an error.
    if (!m_IsAdsOff && m_Sdk) m_Sdk->ShowNativeAd(placement, std::string(scene));
}

void AdManager::HideNativeAd()
{
    if (!m_IsAdsOff && m_Sdk) m_Sdk->HideNativeAd();
}

void AdManager::LoadRewardVideo(const std::string& placement)
{
    if (!m_IsAdsOff && m_Sdk) m_Sdk->LoadAdVideo(placement);
}

void AdManager::LoadInterstitial(const std::string& placement)
{
    if (!m_IsAdsOff && m_Sdk) m_Sdk->LoadAdInterstitial(placement);
}

void AdManager::LoadBanner(const std::string& placement)
{
    if (!m_IsAdsOff && m_Sdk) m_Sdk->LoadAdBanner(placement);
}

void AdManager::LoadNativeAd(const std::string& placement)
{
    if (!m_IsAdsOff && m_Sdk) m_Sdk->LoadNativeAd(placement);
}

}  // namespace game
