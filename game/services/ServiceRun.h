#pragma once
#include <cstdint>

namespace game {

// The services' notion of one run of the game (an app start, a second test game, a restart).
// Work handed to the main thread from the Android side or a timer carries the run it was made in
// and does nothing when it arrives in another.
class ServiceRun {
public:
    ServiceRun() = delete;

    // The run now going (even), or the last one ended (odd).
    static std::uint64_t Current();
    // A new run begins: its number goes up.
    static std::uint64_t Begin();
    // The run ends (quit): what is still on its way to it is dropped.
    static void End();
    static bool IsCurrent(std::uint64_t run);
};

}  // namespace game
