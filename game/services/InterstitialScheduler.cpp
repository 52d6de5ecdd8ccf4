/*
 * Gates, delays and counts interstitials. TryShowAtLevelEnd runs the plain checks, then the cycle
 * draw, and hands ShowNow to the delay; ShowNow calls TryShow, which makes the request, and the
 * result comes back through OnShown. The two counts have different roles: m_ShownCount grows with
 * each request and is held against the run's cap, while m_CycleShownCount is held against the
 * cycle's quota.
 */
#include "game/services/InterstitialScheduler.h"

#include <charconv>
#include <cmath>
#include <string>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/data/progress/AnalyticsSessionData.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/services/AdManager.h"
#include "game/services/AdSceneNames.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/RemoteSwitches.h"
#include "platform/framework/base/BaseComponent.h"

namespace game {

namespace {

bool WithOutAds()
{
    const fw::BaseComponent* base = GameManager::Base();
    return base != nullptr && base->IsWithOutAds();
}

// The whole text must be one integer that fits an int: " 12 " gives 12, while an empty text,
// "12x", "+5" or an overflowing number gives none.
std::optional<int> Integer(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

void InterstitialScheduler::Reset()
{
    m_LastShowTime = 0.0;
    m_ShownCount = 0;
    m_CycleShownCount = 0;
    m_LevelEndCount = 0;
    m_Random = eng::Random();
}

void InterstitialScheduler::TryShowAtLevelEnd()
{
    ++m_LevelEndCount;
    PlayerDataCenter* store = GetPlayerData();
    if (store == nullptr || store->GetIsNoAds()) return;
    if (store->GetCurLevel() < RemoteSwitches::Instance().GetInterstitialStartLevel() || IsCapReached()) return;
    if (m_LastShowTime <= 0.0) {
        MarkTime();  // the first level end only starts the clock
        return;
    }
    // In whole milliseconds: seconds since 1970 as a double carry a rounding error at this size.
    const double gapMs = std::round((GameUtility::GetNowTotalSeconds() - m_LastShowTime) * 1000.0);
    // With an interval of 30, a gap of 29.9996 s rounds to 30000 ms and passes.
    const bool gapPassed = gapMs >= static_cast<double>(GetMinInterval()) * 1000.0;
    // The cycle check comes last because it changes state: it can reset the cycle's count and use
    // up a random draw, which a level end refused earlier must not do.
    if (!(gapPassed || WithOutAds()) || !PassesBattleCycle()) return;
    if (m_RealTimeDelay) m_RealTimeDelay(SHOW_DELAY, [this] { ShowNow(); });
}

void InterstitialScheduler::ShowNow()
{
    TryShow(AdSceneNames::InterstitialScene, LEVEL_END_PLACE, [this](bool shown) { OnShown(shown); });
}

bool InterstitialScheduler::TryShow(std::string_view scene, std::string_view place, std::function<void(bool)> done)
{
    AdManager& ads = AdManager::Instance();
    const std::string placement = AdManager::InterstitialPlacementId();
    // An interstitial that is not ready is skipped silently: nothing is counted.
    if (!ads.IsAdReady(placement, scene)) return false;
    ads.ShowInterstitial(placement, scene, std::move(done));
    // Counted and timed at the request, so a show that fails later still uses up the cap and
    // restarts the interval. The cap does not block a request here; TryShowAtLevelEnd checks it
    // beforehand.
    ++m_ShownCount;
    MarkTime();
    AnalyticsEvents& analytics = AnalyticsEvents::Instance();
    // Read after the increment, so the request that reaches the cap is the one that reports it.
    if (IsCapReached()) analytics.DisplayINTMax();
    AnalyticsSessionData& session = AnalyticsSessionData::Instance();
    session.AddInterstitialCounts();
    analytics.DisplayINT(place, true, m_ShownCount);
    return true;
}

void InterstitialScheduler::OnShown(bool shown)
{
    // A failed show answers false now; only one that closed counts.
    if (shown) ++m_CycleShownCount;
}

void InterstitialScheduler::MarkTime() { m_LastShowTime = GameUtility::GetNowTotalSeconds(); }

bool InterstitialScheduler::IsCapReached() const
{
    return m_ShownCount >= RemoteSwitches::Instance().GetInterstitialChance();
}

int InterstitialScheduler::GetMinInterval() const { return RemoteSwitches::Instance().GetInterstitialInterval(); }

// Splits at the first colon: "5 : 2" gives (5, 2), and "5:2:1" gives none because "2:1" is not an
// integer.
std::optional<std::pair<int, int>> InterstitialScheduler::ParseCycle(std::string_view text)
{
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::optional<int> cycle = Integer(text.substr(0, colon));
    const std::optional<int> quota = Integer(text.substr(colon + 1));
    if (!cycle || !quota) return std::nullopt;
    return std::make_pair(*cycle, *quota);
}

bool InterstitialScheduler::PassesBattleCycle()
{
    const int battles = AnalyticsSessionData::Instance().BattleCount();
    const std::string text = RemoteSwitches::Instance().GetInterstitialLevelList();
    const auto parsed = ParseCycle(text);
    if (!parsed) {
        GameLog::LogWarning("InterstitialScheduler: the battle cycle '{}' is not two integers; no interstitial",
                            text.substr(0, 64));
        return false;
    }
    const auto [cycle, quota] = *parsed;
    // Cycle 5 after 12 battles gives position 2. Cycle -1 pins the position to 0, so the count
    // restarts at each check and a quota of 1 or more passes. Cycle 0 uses the battle count
    // itself, so the quota is not renewed as battles add up.
    int position = battles;
    if (cycle == -1) {
        position = 0;
    } else if (cycle != 0) {
        position = battles % cycle;
    }
    if (position == 0) m_CycleShownCount = 0;
    return DrawInCycle(cycle, quota, position);
}

// With cycle 5, quota 2 and one ad closed, position 3 has 1 ad left for 2 battles, a chance of
// 1/2. With none closed, position 4 has 2 ads left for 1 battle and passes without a draw. The
// 64-bit differences keep extreme configured values from overflowing.
bool InterstitialScheduler::DrawInCycle(int cycle, int quota, int position)
{
    const long long left = static_cast<long long>(quota) - m_CycleShownCount;
    if (left < 1) return false;
    const long long remaining = static_cast<long long>(cycle) - position;
    if (remaining < left) return true;
    // One draw in [0, remaining): the same odds as a list of left trues among remaining entries,
    // without the list a huge cycle would make.
    const auto draw = static_cast<long long>(m_Random.Value() * static_cast<double>(remaining));
    return draw < left;
}

}  // namespace game
