#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A reward: kind 1 is coins.
struct OnlineBoxReward {
    int Kind = 0;
    int Amount = 0;
    friend bool operator==(const OnlineBoxReward&, const OnlineBoxReward&) = default;
};

// One waiting online box. Saved as id, type and countdown in decimal and the two reward texts,
// joined by ":"; a list of them joined by ",". The stamp is not saved.
struct OnlineBoxRecord {
    int BoxId = 0;
    int BoxType = 0;
    int RemainSeconds = 0;
    std::string TimeReward;
    std::string AdReward;
    // Whole UTC seconds when the countdown was left for a battle; -1 when not stamped.
    double StampTime = -1.0;

    std::string ToText() const;
    // One record's text; none unless it has its five fields with three integers.
    static std::optional<OnlineBoxRecord> Parse(std::string_view text);
    static std::string ListToText(const std::vector<OnlineBoxRecord>& records);
    // The readable records of a saved list, in order; `dropped` counts the pieces that were not.
    static std::vector<OnlineBoxRecord> ParseList(std::string_view text, int* dropped = nullptr);
};

}  // namespace game
