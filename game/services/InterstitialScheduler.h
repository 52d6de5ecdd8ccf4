#pragma once
// Decides at each level end whether an interstitial is shown. The level controller asks once,
// after the game-over delay and just before the result form opens, when the level switch reads 1.
//
// In order: no interstitial for a player who owns the no-ads product, below the remote start
// level, or once this run's cap is reached. The first level end that passes those only starts the
// clock. Later ends need the remote interval in seconds since the last request (unless the
// without-ads switch is on) and a draw in the battle cycle: "cycle:quota" spreads the quota at
// random over the cycle's battles, always spending it by the cycle's end. Then the request goes
// out 0.1 s later in real time. A request is counted when it is made; the cycle's count grows only
// when an interstitial closed. Nothing of it is saved: every run starts at 0.
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "game/core/GameSingleton.h"
#include "platform/engine/Random.h"

namespace game {

class InterstitialScheduler : public GameSingleton<InterstitialScheduler> {
public:
    // Real seconds between the level-end decision and the request.
    static constexpr float SHOW_DELAY = 0.1f;
    // Where the level-end interstitial is reported from.
    static constexpr std::string_view LEVEL_END_PLACE = "level_end";

    // Runs the action after that many real seconds; the game's timers fill it at start-up. Without
    // one no request goes out.
    using RealTimeDelay = std::function<void(float seconds, std::function<void()> action)>;
    void SetRealTimeDelay(RealTimeDelay delay) { m_RealTimeDelay = std::move(delay); }

    void TryShowAtLevelEnd();
    // The request itself, run by the delay's timer.
    void ShowNow();
    // Asks for one interstitial and counts it; false (nothing counted) when none is ready.
    bool TryShow(std::string_view scene, std::string_view place, std::function<void(bool)> done);
    // An interstitial's result: one that closed counts in the cycle.
    void OnShown(bool shown);
    void MarkTime();
    bool IsCapReached() const;
    int GetMinInterval() const;
    bool PassesBattleCycle();
    // Whether this battle takes one of the quota left in the cycle: the chance is left / remaining.
    bool DrawInCycle(int cycle, int quota, int position);
    // "cycle:quota", spaces allowed around each; none when either is not an integer.
    static std::optional<std::pair<int, int>> ParseCycle(std::string_view text);

    double LastShowTime() const { return m_LastShowTime; }
    int ShownCount() const { return m_ShownCount; }
    int CycleShownCount() const { return m_CycleShownCount; }
    // Level ends that asked (this run).
    int LevelEndCount() const { return m_LevelEndCount; }
    // The draws; tests script it.
    eng::Random& Stream() { return m_Random; }
    // A new run: nothing shown, no clock, a fresh stream.
    void Reset();

private:
    friend class GameSingleton<InterstitialScheduler>;
    InterstitialScheduler() = default;

    RealTimeDelay m_RealTimeDelay;
    double m_LastShowTime = 0.0;
    int m_ShownCount = 0;
    int m_CycleShownCount = 0;
    int m_LevelEndCount = 0;
    eng::Random m_Random;
};

}  // namespace game
