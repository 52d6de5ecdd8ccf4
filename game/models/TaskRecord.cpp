/*
 * Turns task records into saved text and back, one at a time or as a comma-joined list. The list
 * methods build on the single-record ones, so both directions share one field order.
 */
#include "game/models/TaskRecord.h"

#include <array>

#include "game/data/progress/ProgressValueText.h"

namespace game {

namespace {
using Text = ProgressValueText;
}  // namespace

std::string TaskRecord::ToText() const
{
    const std::array<int, 8> fields{TaskId, State, GoldReward, DiamondReward, LastMission, Progress, Target, TipShown};
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += ':';
        text += std::to_string(fields[i]);
    }
    return text;
}

std::optional<TaskRecord> TaskRecord::Parse(std::string_view text)
{
    const std::vector<std::string_view> parts = Text::Split(text, ':');
    if (parts.size() != 8) return std::nullopt;
    std::array<int, 8> values{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::optional<int> value = Text::ParseInt(parts[i]);
        if (!value) return std::nullopt;
        values[i] = *value;
    }
    // Filled by position: the members' declaration order must match the array in ToText, or saved
    // values land in the wrong fields.
    return TaskRecord{values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7]};
}

std::string TaskRecord::ListToText(const std::vector<TaskRecord>& records)
{
    std::string text;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i > 0) text += ',';
        text += records[i].ToText();
    }
    return text;
}

std::vector<TaskRecord> TaskRecord::ParseList(std::string_view text, int* dropped)
{
    std::vector<TaskRecord> records;
    int bad = 0;
    // Empty text is an empty list, with nothing counted as dropped.
    if (!text.empty()) {
        for (std::string_view piece : Text::Split(text, ',')) {
            if (std::optional<TaskRecord> record = Parse(piece)) {
                records.push_back(*record);
            } else {
                // A bad piece costs only itself: "1:0:50:0:0:2:5:0,7:1" yields one record and a
                // count of 1.
                ++bad;
            }
        }
    }
    if (dropped != nullptr) *dropped = bad;
    return records;
}

}  // namespace game
