#pragma once
#include <functional>
#include <utility>

#include "game/core/GameSingleton.h"

namespace game {

// Decides at each level end whether an interstitial is due. The level controller asks once, after
// the game-over delay and just before the result form opens, when the level switch reads 1.
//
// What is decided here: no interstitial for a player who owns the no-ads product or whose
// current level is below the remote start level; otherwise the request goes out 0.1 s later in
// real time. The request finds no interstitial back end on this platform and shows nothing, so
// the per-run cap, the gap and the battle cycle have nothing to pace yet.
class InterstitialScheduler : public GameSingleton<InterstitialScheduler> {
public:
    // Real seconds between the level-end decision and the request.
    static constexpr float SHOW_DELAY = 0.1f;

    // Runs the action after that many real seconds; the game's timers fill it at start-up. Without
    // one no request goes out.
    using RealTimeDelay = std::function<void(float seconds, std::function<void()> action)>;
    void SetRealTimeDelay(RealTimeDelay delay) { m_RealTimeDelay = std::move(delay); }

    void TryShowAtLevelEnd();
    // The request itself, run by the delay's timer.
    void ShowNow();

    // Requests made this run (never saved).
    int RequestCount() const { return m_RequestCount; }
    // A new run: no request made.
    void Reset();

private:
    friend class GameSingleton<InterstitialScheduler>;
    InterstitialScheduler() = default;

    RealTimeDelay m_RealTimeDelay;
    int m_RequestCount = 0;
};

}  // namespace game
