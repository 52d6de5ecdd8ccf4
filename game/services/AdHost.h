#pragma once
#include <functional>
#include <optional>

namespace game {

// What the ads need of the layers above them, filled by the start-up each run: the game's timers,
// the banner's background form and whether the level allows a banner.
struct AdHost {
    // Runs the action after that many seconds of game time (waiting while the timers pause);
    // answers what cancels it.
    using Cancel = std::function<void()>;
    std::function<Cancel(float seconds, std::function<void()> action)> AddGameTimer;
    // Opens the banner's background form; its serial id, or none when it is open already.
    std::function<std::optional<int>()> OpenBannerBackground;
    std::function<bool(int serialId)> IsFormOpen;
    std::function<void(int serialId)> CloseForm;
    // The player's level allows a banner.
    std::function<bool()> IsOpenBanner;
};

}  // namespace game
