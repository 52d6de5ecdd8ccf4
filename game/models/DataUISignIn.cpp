#include "game/models/DataUISignIn.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "game/models/DataManagers.h"
#include "game/core/GameManager.h"

namespace game {

namespace {
constexpr int CYCLE_DAYS = 7;

// Whole days since 1970-01-01 of a local wall-clock moment.
long long DayNumber(double localSeconds) { return static_cast<long long>(std::floor(localSeconds / 86400.0)); }
}  // namespace

double DataUISignIn::NowLocalSeconds()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const double fraction =
        std::chrono::duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
    // tm_gmtoff is the local offset from UTC at that moment, summer time included.
    return static_cast<double>(t) + static_cast<double>(local.tm_gmtoff) + fraction;
}

void DataUISignIn::OnLoad()
{
    if (PlayerDataCenter* store = GetPlayerData()) {
        m_SignInDaysCount = store->GetSignInDaysCount();
        m_SignInTime = store->GetSignInTime();
    }
}

bool DataUISignIn::IsSignIn() { return IsSignIn(NowLocalSeconds()); }

bool DataUISignIn::IsSignIn(double nowLocalSeconds)
{
    if (m_SignInTime == 0.0) return false;
    if (m_SignInTime > nowLocalSeconds) return true;
    if (DayNumber(m_SignInTime) == DayNumber(nowLocalSeconds)) return true;
    if (m_SignInDaysCount >= CYCLE_DAYS) {
        m_SignInDaysCount = 0;
        if (PlayerDataCenter* store = GetPlayerData()) store->SetSignInDaysCount(0);
    }
    return false;
}

}  // namespace game
