#pragma once
#include <filesystem>

namespace game {

// The start and the end of the platform services for one run of the game: every service starts
// fresh (no request, controller, counter or cached value survives into the next run), the
// simulated Android side is pointed at the run's data folder, and at the end the Android side's
// callbacks are let go.
class PlatformServices {
public:
    PlatformServices() = delete;

    static void StartRun(const std::filesystem::path& dataFolder);
    static void EndRun();
    // The run's data folder; empty before the first run.
    static const std::filesystem::path& DataFolder();
};

}  // namespace game
