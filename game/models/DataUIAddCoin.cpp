#include "game/models/DataUIAddCoin.h"

#include "game/models/DataManagers.h"
#include "game/core/GameManager.h"

namespace game {

void DataUIAddCoin::OnLoad()
{
    if (PlayerDataCenter* store = GetPlayerData()) m_CurShowAdsCount = store->GetAddCoinShowAdsCount();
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
