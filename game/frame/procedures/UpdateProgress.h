#pragma once
// The bookkeeping the start-up update and the on-demand gun update share: their length entries,
// the progress and its text, and the size texts.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/procedures/UpdateLengthData.h"

namespace game {

class UpdateProgress {
public:
    UpdateProgress() = delete;

    // The first entry of that name, or null.
    static UpdateLengthData* Find(std::vector<UpdateLengthData>& entries, std::string_view name);
    // Removes the first entry of that name; false when there is none.
    static bool Remove(std::vector<UpdateLengthData>& entries, std::string_view name);
    static std::int64_t Sum(const std::vector<UpdateLengthData>& entries);
    // sum / total in single precision; 0 when the total is 0.
    static float Progress(std::int64_t sum, std::int64_t total);
    // "Downloading 1/2: 1.5 KB of 3 KB (50%), 512 B/s".
    static std::string Text(std::int32_t successCount, std::int32_t updateCount, std::int64_t sum, std::int64_t total,
                            float progress, float bytesPerSecond);
    // "1023 B", "1 KB", "1.5 KB", ... up to EB; at most two decimals, trailing zeros dropped.
    static std::string GetByteLengthString(std::int64_t byteLength);
};

}  // namespace game
