/*
 * Brackets a run by resetting the ad, analytics and scheduling singletons, which outlive it.
 * StartRun clears what an earlier run may have left, records the data folder and then sets up the
 * simulated Android side if that is the backend in use. EndRun drops the callbacks and the ad
 * state again.
 */
#include "game/services/PlatformServices.h"

#include "game/core/GameLog.h"
#include "game/services/AdManager.h"
#include "game/services/AndroidAnalyticsChannel.h"
#include "game/services/InterstitialScheduler.h"
#include "game/services/MediationInterstitialAds.h"
#include "game/services/MediationRewardedAds.h"
#include "game/services/AndroidSdkProxy.h"
#include "game/services/ServiceRun.h"
#include "platform/android/Bridge.h"
#include "platform/android/SimulatedBackend.h"

namespace game {

namespace {
// Set by StartRun and left alone by EndRun, so after a run it still names that run's folder.
std::filesystem::path g_DataFolder;  // main thread
}  // namespace

const std::filesystem::path& PlatformServices::DataFolder() { return g_DataFolder; }

void PlatformServices::StartRun(const std::filesystem::path& dataFolder)
{
    // The proxy's actions lead into the ad back end, so the proxy is let go before the ad state
    // behind them is reset.
    AndroidSdkProxy::Unregister();
    g_DataFolder = dataFolder;
    AdManager::Instance().ResetForRun();
    AndroidAnalyticsChannel::Instance().ResetForRun();
    InterstitialScheduler::Instance().Reset();
    MediationInterstitialAds::Instance().Reset();
    MediationRewardedAds::Instance().Reset();
    ServiceRun::Begin();
    auto* simulated = dynamic_cast<android::SimulatedBackend*>(&android::Bridge::Get());
    // On any other backend the work ends here; the resets above have already been done.
    if (simulated == nullptr) return;
    simulated->Analytics().SetFolder(dataFolder);
    simulated->SetLogSink([](const std::string& line) { GameLog::LogInfo(std::string_view(line)); });
    GameLog::LogInfo(
        "Android side: simulated on this machine (no ad network, store or analytics server is reached); ads, "
        "purchases and analytics are answered locally, analytics events are written to {}",
        simulated->Analytics().Path().string());
}

// Leaves the analytics channel and the interstitial scheduler as they are; the next StartRun
// resets both.
void PlatformServices::EndRun()
{
    AndroidSdkProxy::Unregister();
    AdManager::Instance().ResetForRun();
    MediationInterstitialAds::Instance().Reset();
    MediationRewardedAds::Instance().Reset();
    ServiceRun::End();
}

}  // namespace game
