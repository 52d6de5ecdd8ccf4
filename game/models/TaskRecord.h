#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One daily task as the task form shows it and the progress stores it: eight integers, written
// in this order joined by ":", and a list of them joined by ",".
struct TaskRecord {
    static constexpr int RUNNING = 0;
    static constexpr int FINISHED = 1;  // reward waiting
    static constexpr int TAKEN = 2;

    int TaskId = 0;
    int State = RUNNING;
    int GoldReward = 0;
    int DiamondReward = 0;
    int LastMission = 0;
    int Progress = 0;
    int Target = 0;
    int TipShown = 0;

    std::string ToText() const;
    // One record's text; none unless it is exactly eight decimal integers.
    static std::optional<TaskRecord> Parse(std::string_view text);
    static std::string ListToText(const std::vector<TaskRecord>& records);
    // The readable records of a saved list, in order; `dropped` counts the pieces that were not.
    static std::vector<TaskRecord> ParseList(std::string_view text, int* dropped = nullptr);

    friend bool operator==(const TaskRecord&, const TaskRecord&) = default;
};

}  // namespace game
