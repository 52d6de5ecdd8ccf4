/*
 * Prices the next video claim from the level's total reward and the day's claim count, and carries
 * that count to and from the progress store.
 */
#include "game/models/DataUIAddCoin.h"

#include <algorithm>
#include <cmath>

#include "game/core/GameManager.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"

namespace game {

void DataUIAddCoin::OnLoad()
{
    if (PlayerDataCenter* store = GetPlayerData()) m_CurShowAdsCount = store->GetAddCoinShowAdsCount();
}

int DataUIAddCoin::GetCurClaimCoin()
{
    const DataLevel* level = GetDataManager<DataLevel>();
    // GetOneAddCoinCount returns this value from now on, which is 0 when there is no level model.
    m_DefultCoinCountByAds = level != nullptr ? static_cast<int>(level->GetCurLevelTotalReward()) : 0;
    return ClaimCoinsFor(m_DefultCoinCountByAds, m_CurShowAdsCount);
}

int DataUIAddCoin::ClaimCoinsFor(int totalReward, int claimCount)
{
    // Counts above 5 keep the last multiplier.
    const auto index = static_cast<std::size_t>(std::clamp(claimCount, 0, static_cast<int>(COIN_MUL.size()) - 1));
    // Single precision on purpose: 1.2 x 100 lands just above 120 and pays 121.
    const float product = COIN_MUL[index] * static_cast<float>(totalReward);
    int coins = static_cast<int>(std::ceil(product));
    // The count excludes the claim being priced: at a reward of 100, count 4 pays 200 and count 5
    // pays 300 doubled, 600.
    if (claimCount >= SHOW_ADS_MAX_COUNT) coins *= 2;
    return coins;
}

float DataUIAddCoin::GetGetCoinProgress() const
{
    return static_cast<float>(m_CurShowAdsCount) / static_cast<float>(SHOW_ADS_MAX_COUNT);
}

void DataUIAddCoin::ResetGetCoinAtNextDay()
{
    m_CurShowAdsCount = 0;
    if (PlayerDataCenter* store = GetPlayerData()) store->SetAddCoinShowAdsCount(0);
}

void DataUIAddCoin::SaveGetCoin()
{
    if (PlayerDataCenter* store = GetPlayerData()) store->SetAddCoinShowAdsCount(m_CurShowAdsCount);
}

}  // namespace game
