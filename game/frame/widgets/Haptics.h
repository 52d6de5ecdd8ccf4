#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace game {

// The game's one way to vibrate: it honours the player's vibration switch (in the settings store
// of the hub) and lets each channel fire at most once per COOLDOWN of game time. Main thread.
class Haptics {
public:
    static constexpr double COOLDOWN = 0.05;
    static constexpr int CHANNEL_COUNT = 3;
    // The vibration switch in the settings store; on when absent.
    static constexpr std::string_view VIBRATION_SETTING = "Setting.Vibration";

    // True, and the channel's time taken, when the switch is on and the channel has cooled down.
    static bool TryChannel(int channel);
    // Channel 1: the medium one-shot.
    static void Medium();
    // Channel 0: a light one-shot of the given length.
    static void Light(std::int64_t durationMs);

    // The switch; on when the hub has no settings store.
    static bool IsVibrationOn();
    // Every channel back to never fired, as at start.
    static void ResetChannels() { s_LastTimes = {}; }

private:
    static inline std::array<double, CHANNEL_COUNT> s_LastTimes{};
};

}  // namespace game
