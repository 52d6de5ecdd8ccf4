#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "game/frame/widgets/HapticType.h"
#include "platform/android/VibrationEffect.h"

namespace game {

// Carries vibration requests to the Android vibrator: effects with amplitudes from API level 26 on,
// the plain duration and pattern calls below it. Main thread.
class AndroidVibration {
public:
    static constexpr std::int64_t LIGHT_DURATION = 18;
    static constexpr std::int64_t MEDIUM_DURATION = 40;
    static constexpr std::int64_t HEAVY_DURATION = 300;
    static constexpr int LIGHT_AMPLITUDE = 255;
    static constexpr int MEDIUM_AMPLITUDE = 255;
    static constexpr int HEAVY_AMPLITUDE = 255;
    // First API level with vibration effects.
    static constexpr int EFFECT_API_LEVEL = 26;
    // Marks the API level in the operating-system description ("... / API-26 (...)").
    static constexpr std::string_view API_MARKER = "API-";

    // Patterns alternate off/on from an off time; they play once.
    static constexpr std::array<std::int64_t, 4> SUCCESS_TIMINGS{0, LIGHT_DURATION, LIGHT_DURATION, HEAVY_DURATION};
    static constexpr std::array<int, 4> SUCCESS_AMPLITUDES{0, LIGHT_AMPLITUDE, 0, HEAVY_AMPLITUDE};
    static constexpr std::array<std::int64_t, 4> WARNING_TIMINGS{0, HEAVY_DURATION, LIGHT_DURATION, MEDIUM_DURATION};
    static constexpr std::array<int, 4> WARNING_AMPLITUDES{0, HEAVY_AMPLITUDE, 0, MEDIUM_AMPLITUDE};
    static constexpr std::array<std::int64_t, 8> FAILURE_TIMINGS{0,
                                                                 MEDIUM_DURATION,
                                                                 LIGHT_DURATION,
                                                                 MEDIUM_DURATION,
                                                                 LIGHT_DURATION,
                                                                 HEAVY_DURATION,
                                                                 LIGHT_DURATION,
                                                                 LIGHT_DURATION};
    static constexpr std::array<int, 8> FAILURE_AMPLITUDES{0, MEDIUM_AMPLITUDE, 0, MEDIUM_AMPLITUDE,
                                                           0, HEAVY_AMPLITUDE,  0, LIGHT_AMPLITUDE};

    static void Play(HapticType kind);
    // As Play, with the duration for the one-shot kinds (Select keeps the light duration).
    static void PlayWithDuration(HapticType kind, std::int64_t durationMs);
    static void OneShot(std::int64_t durationMs, int amplitude);
    static void Waveform(std::span<const std::int64_t> timings, std::span<const int> amplitudes, int repeat);

    // Read from the operating-system description once; when it carries no readable level after the
    // marker, the level the device reports is taken instead.
    static int GetApiLevel();
    // The API level that an operating-system description gives, if it gives one.
    static std::optional<int> ParseApiLevel(std::string_view description);

    static const std::optional<android::VibrationEffect>& LastEffect() { return s_LastEffect; }
    // Forgets what was read from the Android side, as when another one has been installed.
    static void Reset();

private:
    static void Pattern(HapticType kind);

    static inline int s_ApiLevel = -1;
    static inline std::optional<android::VibrationEffect> s_LastEffect;
};

}  // namespace game
