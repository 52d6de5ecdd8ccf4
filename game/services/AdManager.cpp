#include "game/services/AdManager.h"

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "platform/framework/data/DataNodeComponent.h"

namespace game {

void AdManager::CreateInitArgs()
{
    if (!m_InitArgs) m_InitArgs = std::make_unique<AdInitArgs>();
}

std::vector<std::string>* AdManager::Placements(std::vector<std::string> AdInitArgs::*field, const char* format)
{
    if (!m_InitArgs) {
        GameLog::LogError("AdManager: {} placements set before the start record exists", format);
        return nullptr;
    }
    return &((*m_InitArgs).*field);
}

void AdManager::SetBannerUnits(std::vector<std::string> placements)
{
    if (auto* field = Placements(&AdInitArgs::BannerPlacements, "banner")) *field = std::move(placements);
}

void AdManager::SetInterstitialUnits(std::vector<std::string> placements)
{
    if (auto* field = Placements(&AdInitArgs::InterstitialPlacements, "interstitial")) *field = std::move(placements);
}

void AdManager::SetRewardVideoUnits(std::vector<std::string> placements)
{
    if (auto* field = Placements(&AdInitArgs::RewardVideoPlacements, "rewarded-video")) *field = std::move(placements);
}

void AdManager::SetNativeUnits(std::vector<std::string> placements)
{
    if (auto* field = Placements(&AdInitArgs::NativePlacements, "native")) *field = std::move(placements);
}

void AdManager::InitAdSdk(int kind, const InitDone& done)
{
    if (kind != NATIVE_SDK_KIND) return;
    CreateInitArgs();
    m_Sdk = std::make_unique<NativeAdSdk>();
    m_Sdk->InitAds(*m_InitArgs, done);
}

bool AdManager::IsAdReady() const
{
    if (m_IsAdsOff) return true;
    fw::DataNodeComponent* nodes = GameManager::DataNode();
    const fw::DataNode* ready = nodes != nullptr ? nodes->GetNode(AD_SDK_READY_NODE) : nullptr;
    return ready != nullptr && ready->GetBool(false);
}

}  // namespace game
