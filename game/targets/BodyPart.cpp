/*
 * Turns a body part's name or number into its enum value, trying names first.
 */
#include "game/targets/BodyPart.h"

#include <array>
#include <charconv>

namespace game {

std::optional<BodyPart> ParseBodyPart(std::string_view text)
{
    // The position in this list is the enum value, so the order must match BodyPart entry for
    // entry.
    static constexpr std::array<std::string_view, 13> Names{
        "Spine",   "Chest",    "Head",     "LeftShoulder", "RightShoulder",   "LeftElbow", "RightElbow",
        "LeftHip", "RightHip", "LeftKnee", "RightKnee",    "BODY_PART_COUNT", "None"};
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == text) return static_cast<BodyPart>(i);
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number from 0 to 12: "10" gives RightKnee, while "2x" and "13" give
    // nothing.
    if (error == std::errc{} && end == text.data() + text.size() && value >= 0 &&
        value < static_cast<int>(Names.size()))
        return static_cast<BodyPart>(value);
    return std::nullopt;
}

}  // namespace game
