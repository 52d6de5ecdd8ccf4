/*
 * Gives a back end that overrides nothing a do-nothing body for each call, with most calls passing
 * through Debug, which checks DebugLog before it logs. No load, show or init here reports anything
 * back, so a caller waiting for a result hears nothing.
 */
#include "game/services/AdSdkBase.h"

#include "game/core/GameLog.h"

namespace game {

void AdSdkBase::Debug(const std::string& what) const
{
    if (DebugLog) GameLog::LogDebug("ad back end: {}", what);
}

void AdSdkBase::LoadAdBanner(const std::string& placement) { Debug("load banner " + placement); }
void AdSdkBase::LoadNativeAd(const std::string&) {}
void AdSdkBase::ShowNativeAd(const std::string&, const std::string&) {}
void AdSdkBase::RemoveAdBanner() { Debug("remove banner"); }
void AdSdkBase::LoadAdVideo(const std::string& placement) { Debug("load rewarded video " + placement); }
void AdSdkBase::ShowVideo(const std::string& placement, const std::string& scene)
{
    Debug("show rewarded video " + placement + " " + scene);
}
void AdSdkBase::InitAds(AdInitArgs&, InitDone) { Debug("init"); }
void AdSdkBase::LoadAdInterstitial(const std::string& placement) { Debug("load interstitial " + placement); }
// Sets the flag that Debug reads. An override has to keep DebugLog up to date itself if it still
// relies on the default lines.
void AdSdkBase::SetAdDebug(bool on) { DebugLog = on; }
void AdSdkBase::ShowAdBanner(const std::string& placement, const std::string& scene)
{
    Debug("show banner " + placement + " " + scene);
}
void AdSdkBase::ShowInterstitial(const std::string& placement, const std::string& scene)
{
    Debug("show interstitial " + placement + " " + scene);
}
void AdSdkBase::HideNativeAd() {}
bool AdSdkBase::IsAdLoad(const std::string&) { return false; }

}  // namespace game
