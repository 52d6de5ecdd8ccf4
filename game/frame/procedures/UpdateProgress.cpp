/*
 * Turns a caller's list of length entries into a sum, a ratio and a line of text. It keeps no
 * state of its own, so the caller owns the entries and passes them in with the counts and totals.
 * Text formats both sizes and the speed through GetByteLengthString, which relies on Number from
 * 1024 bytes up.
 */
#include "game/frame/procedures/UpdateProgress.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

namespace game {

namespace {

// Two decimals at most, without trailing zeros: 1.5, 1, 1.25.
std::string Number(float value)
{
    std::string text = fmt::format("{:.2f}", value);
    // The loop stops at the dot, so zeros of the whole part survive: "10.00" becomes "10." and
    // then "10". Text without a dot, such as "inf", is left alone.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

}  // namespace

UpdateLengthData* UpdateProgress::Find(std::vector<UpdateLengthData>& entries, std::string_view name)
{
    const auto it = std::find_if(entries.begin(), entries.end(), [name](const UpdateLengthData& e) { return e.Name == name; });
    // The pointer leads into the vector, so adding or removing entries can invalidate it.
    return it != entries.end() ? &*it : nullptr;
}

bool UpdateProgress::Remove(std::vector<UpdateLengthData>& entries, std::string_view name)
{
    const auto it = std::find_if(entries.begin(), entries.end(), [name](const UpdateLengthData& e) { return e.Name == name; });
    if (it == entries.end()) return false;
    entries.erase(it);
    return true;
}

std::int64_t UpdateProgress::Sum(const std::vector<UpdateLengthData>& entries)
{
    std::int64_t sum = 0;
    for (const UpdateLengthData& entry : entries) sum += entry.Length;
    return sum;
}

float UpdateProgress::Progress(std::int64_t sum, std::int64_t total)
{
    // The ratio is not clamped: a sum of 1500 against a total of 1000 gives 1.5.
    if (total == 0) return 0.0f;
    return static_cast<float>(sum) / static_cast<float>(total);
}

std::string UpdateProgress::Text(std::int32_t successCount, std::int32_t updateCount, std::int64_t sum, std::int64_t total,
                                 float progress, float bytesPerSecond)
{
    const float percent = std::isfinite(progress) ? progress * 100.0f : 0.0f;
    // Truncated to whole bytes; a speed no transfer reaches is shown as none.
    const auto speed = std::isfinite(bytesPerSecond) && bytesPerSecond > 0.0f && bytesPerSecond < 9.0e18f
                           ? static_cast<std::int64_t>(bytesPerSecond)
                           : std::int64_t{0};
    return fmt::format("Downloading {}/{}: {} of {} ({:.0f}%), {}/s", successCount, updateCount, GetByteLengthString(sum),
                       GetByteLengthString(total), percent, GetByteLengthString(speed));
}

std::string UpdateProgress::GetByteLengthString(std::int64_t byteLength)
{
    static constexpr std::array<const char*, 6> kUnits{"KB", "MB", "GB", "TB", "PB", "EB"};
    // Negative lengths also end here and are printed as they are, in bytes.
    if (byteLength < 1024) return fmt::format("{} B", byteLength);
    // Unit 0 is KB, and the loop moves up while the length reaches the next unit's size. 1572864
    // passes 2^20 but not 2^30, so it stops at MB and is scaled by 2^-20 to 1.5. The array bound
    // ends the loop at EB, which keeps the shift at 60 or less, within 64 bits.
    int unit = 0;
    while (unit + 1 < static_cast<int>(kUnits.size()) && byteLength >= (std::int64_t{1} << (10 * (unit + 2)))) ++unit;
    const float scaled = static_cast<float>(byteLength) * std::ldexp(1.0f, -10 * (unit + 1));
    return Number(scaled) + " " + kUnits[unit];
}

}  // namespace game
