#pragma once
// Field readers of the binary table form beyond the framework's scalar reads. Each reads from the
// reader's position; a fault (record too short, negative count, date out of range) fails the
// reader and yields an empty or default value.
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/tables/CellTypes.h"
#include "platform/engine/Math.h"
#include "platform/framework/data/BinaryReader.h"

namespace game {

class BinaryReaderExtension {
public:
    BinaryReaderExtension() = delete;

    // A 4-byte little-endian count, then that many 4-byte integers (not 7-bit encoded).
    static std::vector<int> ReadInt32Array(fw::BinaryReader& reader);
    // Exactly `count` 4-byte integers; the count is not stored.
    static std::vector<int> ReadInt32Array(fw::BinaryReader& reader, int count);
    // A 4-byte count, then that many binary32 values.
    static std::vector<float> ReadFloatArray(fw::BinaryReader& reader);
    // A 4-byte count, then that many texts.
    static std::vector<std::string> ReadStringArray(fw::BinaryReader& reader);
    static eng::Vec2 ReadVector2(fw::BinaryReader& reader);
    static eng::Vec3 ReadVector3(fw::BinaryReader& reader);
    static eng::Vec4 ReadVector4(fw::BinaryReader& reader);
    static eng::Quat ReadQuaternion(fw::BinaryReader& reader);  // x, y, z, w; not normalised
    static TableRect ReadRect(fw::BinaryReader& reader);
    static eng::Vec4 ReadColor(fw::BinaryReader& reader);
    static TableColor32 ReadColor32(fw::BinaryReader& reader);
    // An 8-byte tick count since 0001-01-01; a count outside 0..kMaxTicks fails.
    static TableDateTime ReadDateTime(fw::BinaryReader& reader);
};

}  // namespace game
