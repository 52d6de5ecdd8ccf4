#pragma once
#include <optional>
#include <string_view>

namespace game {

// Which part of a body a bone collider is. A humanoid's ragdoll bones are ordered by it, so a
// part's value is its bone index there.
enum class BodyPart : int {
    Spine = 0,
    Chest = 1,
    Head = 2,
    LeftShoulder = 3,
    RightShoulder = 4,
    LeftElbow = 5,
    RightElbow = 6,
    LeftHip = 7,
    RightHip = 8,
    LeftKnee = 9,
    RightKnee = 10,
    BODY_PART_COUNT = 11,
    None = 12,
};

// By value (as the prefabs write it) or by member name.
std::optional<BodyPart> ParseBodyPart(std::string_view text);

}  // namespace game
