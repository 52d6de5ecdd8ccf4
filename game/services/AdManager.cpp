#include "game/services/AdManager.h"

#include <algorithm>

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

bool AdManager::IsAdReady(std::string_view placement, std::string_view scene) const
{
    if (m_IsAdsOff) return true;
    if (!IsAdReady()) return false;
    const bool known = m_InitArgs != nullptr &&
                       std::find(m_InitArgs->RewardVideoPlacements.begin(), m_InitArgs->RewardVideoPlacements.end(),
                                 placement) != m_InitArgs->RewardVideoPlacements.end();
    if (!known) {
        GameLog::LogError("AdManager: no ad unit for placement '{}' (scene '{}')", placement, scene);
        return false;
    }
    // The back end has no rewarded video to offer yet.
    return false;
}

void AdManager::ShowRewardVideo(const std::string& placement, std::string_view /*scene*/,
                                std::function<void(bool)> done)
{
    if (m_IsAdsOff) {
        if (done) done(true);
        return;
    }
    m_RewardResults[placement] = std::move(done);
}

void AdManager::OnRewardVideoResult(const std::string& placement, bool rewarded)
{
    const auto it = m_RewardResults.find(placement);
    if (it == m_RewardResults.end() || !it->second) return;
    // The action stays in place until the next show replaces it.
    const std::function<void(bool)> done = it->second;
    done(rewarded);
}

}  // namespace game
