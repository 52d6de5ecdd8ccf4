/*
 * Tells whether today's sign-in is done and pays out the next day's coins. A claim first asks
 * IsSignIn, which also restarts a finished cycle, then works out the day and its reward, passes
 * count and time to the progress store and fires the coins. The reward scales with the current
 * level's total.
 */
#include "game/models/DataUISignIn.h"

#include <chrono>

#include "game/data/tables/DRSignIn.h"
#include "game/events/FlyCoinEventArgs.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/services/AnalyticsEvents.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/events/EventComponent.h"

namespace game {

void DataUISignIn::OnLoad()
{
    m_DRSignInDic.clear();
    const fw::DataTableComponent* tables = GameManager::DataTable();
    if (const auto* table = tables->GetDataTable<DRSignIn>()) {
        for (const DRSignIn* row : table->GetAllDataRows()) m_DRSignInDic.emplace(row->Id(), row);
    }
    if (PlayerDataCenter* store = GetPlayerData()) {
        m_SignInDaysCount = store->GetSignInDaysCount();
        m_SignInTime = store->GetSignInTime();
    }
}

bool DataUISignIn::IsSignIn()
{
    // Zero means no claim has been made yet.
    if (m_SignInTime == 0.0) return false;
    const double now = GameUtility::GetNowTotalSeconds();
    if (m_SignInTime > now) return true;
    if (GameUtility::IsSameDay(GameUtility::FromUnixSeconds(m_SignInTime), GameUtility::FromUnixSeconds(now)))
        return true;
    // Reached only on a later date than the last claim, so this query may change state. A count of
    // 7 drops to 0 and the next claim is day 1; a count of 3 stays, however many days were missed,
    // and the next is day 4.
    if (m_SignInDaysCount >= CYCLE_DAYS) {
        m_SignInDaysCount = 0;
        if (PlayerDataCenter* store = GetPlayerData()) store->SetSignInDaysCount(0);
    }
    return false;
}

int DataUISignIn::SigninSignIn(int doubleTimes, const eng::Vec3& screenPosition)
{
    // Must come before the day is computed: without its reset, a finished cycle would go on to day
    // 8, beyond CYCLE_DAYS.
    if (IsSignIn()) return -1;
    const int day = m_SignInDaysCount + 1;
    const int reward = GetRewardCountByDaySignIn(day);
    m_SignInDaysCount = day;
    m_SignInTime = GameUtility::GetNowTotalSeconds();
    if (PlayerDataCenter* store = GetPlayerData()) {
        store->SetSignInDaysCount(m_SignInDaysCount);
        store->SetSignInTime(m_SignInTime);
    }
    GameManager::Event()->Fire(this, FlyCoinEventArgs::Create(static_cast<double>(doubleTimes) * reward, screenPosition,
                                                              FLY_COIN_KEY, nullptr));
    AnalyticsEvents::Instance().CheckIn(day, doubleTimes != 1);
    return day;
}

int DataUISignIn::GetRewardCountByDaySignIn(int day) const
{
    const DRSignIn* row = GetConfigStructSignIn(day);
    if (row == nullptr) return 0;
    const DataLevel* level = GetDataManager<DataLevel>();
    const double total = level != nullptr ? level->GetCurLevelTotalReward() : 0.0;
    // The cast cuts off the fraction: a product of 37.5 pays 37.
    return static_cast<int>(row->GFRewardCount() * total);
}

int DataUISignIn::GetSignInRefeshTime() const
{
    const std::int64_t midnight = GameUtility::NextLocalHourUtcMilliseconds(0);
    return static_cast<int>((midnight - GameUtility::GetUtcMilliseconds()) / 1000);
}

const DRSignIn* DataUISignIn::GetConfigStructSignIn(int day) const
{
    const auto it = m_DRSignInDic.find(day);
    return it != m_DRSignInDic.end() ? it->second : nullptr;
}

}  // namespace game
