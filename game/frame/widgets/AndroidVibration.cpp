/*
 * Turns a haptic kind into a single buzz or a timed pattern and sends it to the Android bridge.
 * Play and PlayWithDuration choose the constants, and both end in OneShot or Waveform, which ask
 * GetApiLevel whether to build an effect with amplitudes or fall back to the plain calls. The API
 * level and the last effect are static state that lasts between calls until Reset clears it.
 */
#include "game/frame/widgets/AndroidVibration.h"

#include <charconv>

#include "game/core/GameLog.h"
#include "platform/android/Bridge.h"

namespace game {

void AndroidVibration::Play(HapticType kind)
{
    switch (kind) {
    case HapticType::Select:
    case HapticType::Light:
    case HapticType::LightMove: OneShot(LIGHT_DURATION, LIGHT_AMPLITUDE); break;
    case HapticType::Medium: OneShot(MEDIUM_DURATION, MEDIUM_AMPLITUDE); break;
    case HapticType::Heavy: OneShot(HEAVY_DURATION, HEAVY_AMPLITUDE); break;
    case HapticType::Succ:
    case HapticType::Warn:
    case HapticType::Fail: Pattern(kind); break;
    }
}

void AndroidVibration::PlayWithDuration(HapticType kind, std::int64_t durationMs)
{
    switch (kind) {
    case HapticType::Light:
    case HapticType::LightMove: OneShot(durationMs, LIGHT_AMPLITUDE); break;
    case HapticType::Medium: OneShot(durationMs, MEDIUM_AMPLITUDE); break;
    case HapticType::Heavy: OneShot(durationMs, HEAVY_AMPLITUDE); break;
    case HapticType::Select: OneShot(LIGHT_DURATION, LIGHT_AMPLITUDE); break;
    case HapticType::Succ:
    case HapticType::Warn:
    case HapticType::Fail: Pattern(kind); break;
    }
}

void AndroidVibration::Pattern(HapticType kind)
{
    switch (kind) {
    // The success pattern runs 0 ms off, 18 on, 18 off and 300 on, 336 ms in all; the -1 means no
    // repeat.
    case HapticType::Succ: Waveform(SUCCESS_TIMINGS, SUCCESS_AMPLITUDES, -1); break;
    case HapticType::Warn: Waveform(WARNING_TIMINGS, WARNING_AMPLITUDES, -1); break;
    case HapticType::Fail: Waveform(FAILURE_TIMINGS, FAILURE_AMPLITUDES, -1); break;
    default: break;
    }
}

void AndroidVibration::OneShot(std::int64_t durationMs, int amplitude)
{
    android::Backend& android = android::Bridge::Get();
    // Below the effect level the amplitude is dropped and s_LastEffect keeps whatever it held
    // before.
    if (GetApiLevel() < EFFECT_API_LEVEL) {
        android.Vibrate(durationMs);
        return;
    }
    // The result is stored before it is checked, so a refused request leaves LastEffect empty
    // rather than showing the previous buzz.
    s_LastEffect = android.CreateOneShot(durationMs, amplitude);
    // The Android side refuses a duration of 0 or less and amplitudes outside 1..255: skip the
    // buzz rather than let a bad request take the frame down.
    if (!s_LastEffect) {
        GameLog::LogWarning("vibration one-shot of {} ms at amplitude {} refused", durationMs, amplitude);
        return;
    }
    android.Vibrate(*s_LastEffect);
}

void AndroidVibration::Waveform(std::span<const std::int64_t> timings, std::span<const int> amplitudes, int repeat)
{
    android::Backend& android = android::Bridge::Get();
    if (GetApiLevel() < EFFECT_API_LEVEL) {
        // The plain call takes no amplitudes; the off/on order of the timings alone carries the
        // rhythm.
        if (!android.Vibrate(timings, repeat)) GameLog::LogWarning("vibration pattern refused");
        return;
    }
    s_LastEffect = android.CreateWaveform(timings, amplitudes, repeat);
    if (!s_LastEffect) {
        GameLog::LogWarning("vibration waveform of {} segments refused", timings.size());
        return;
    }
    android.Vibrate(*s_LastEffect);
}

std::optional<int> AndroidVibration::ParseApiLevel(std::string_view description)
{
    const std::size_t at = description.find(API_MARKER);
    if (at == std::string_view::npos) return std::nullopt;
    // The three characters after the marker; a shorter level ends at the first non-digit.
    const std::string_view digits = description.substr(at + API_MARKER.size(), 3);
    int level = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first non-digit: "API-33 (" yields the slice "33 " and level 33, while
    // "API-9 (" yields 9. A marker at the very end leaves an empty slice, which from_chars reports
    // as an error.
    const auto [ptr, ec] = std::from_chars(digits.data(), end, level);
    if (ec != std::errc() || ptr == digits.data() || level <= 0) return std::nullopt;
    return level;
}

int AndroidVibration::GetApiLevel()
{
    // -1 marks a level not read yet; a parsed level is above 0, so it cannot be mistaken for the
    // mark.
    if (s_ApiLevel == -1) {
        android::Backend& android = android::Bridge::Get();
        const std::string description = android.OperatingSystem();
        if (const std::optional<int> level = ParseApiLevel(description)) {
            s_ApiLevel = *level;
        } else {
            s_ApiLevel = android.SdkInt();
            GameLog::LogInfo("no API level in '{}'; the device reports {}", description, s_ApiLevel);
        }
    }
    return s_ApiLevel;
}

void AndroidVibration::Reset()
{
    s_ApiLevel = -1;
    s_LastEffect.reset();
}

}  // namespace game
