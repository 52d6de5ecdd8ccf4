/*
 * Builds arrays, vectors, colours, rectangles and dates from the reader's scalar reads. Stored
 * counts go through ReadCount before memory is reserved, and the types made of four floats share
 * ReadVector4 and so its field order. Errors are kept in the reader, so a caller has to ask its
 * Ok() to tell a stored empty array from a failed one.
 */
#include "game/data/tables/BinaryReaderExtension.h"

namespace game {

namespace {

// The count of an array field, or -1 after failing the reader. A count that the remaining bytes
// cannot hold fails at once, so a corrupt count never turns into a huge allocation.
int ReadCount(fw::BinaryReader& reader, std::size_t minItemBytes)
{
    const std::int32_t count = reader.ReadInt32();
    if (!reader.Ok()) {
        return -1;
    }
    if (count < 0) {
        reader.Fail("negative array count " + std::to_string(count));
        return -1;
    }
    // Dividing the bytes left, instead of multiplying the count, cannot overflow. With 10 bytes
    // left and 4-byte items the limit is 2, so a count of 3 fails. The cast needs the negative
    // case to be ruled out above.
    if (static_cast<std::size_t>(count) > reader.Remaining() / minItemBytes) {
        reader.Fail("array count " + std::to_string(count) + " exceeds the record");
        return -1;
    }
    return count;
}

}  // namespace

std::vector<int> BinaryReaderExtension::ReadInt32Array(fw::BinaryReader& reader)
{
    const int count = ReadCount(reader, 4);
    if (count < 0) {
        return {};
    }
    return ReadInt32Array(reader, count);
}

std::vector<int> BinaryReaderExtension::ReadInt32Array(fw::BinaryReader& reader, int count)
{
    std::vector<int> values;
    if (count < 0) {
        reader.Fail("negative array count " + std::to_string(count));
        return values;
    }
    // Repeats ReadCount's bound because a caller may pass its own count here. It fails before any
    // element is read.
    if (static_cast<std::size_t>(count) > reader.Remaining() / 4) {
        reader.Fail("array count " + std::to_string(count) + " exceeds the record");
        return values;
    }
    values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        values.push_back(reader.ReadInt32());
    }
    return values;
}

std::vector<float> BinaryReaderExtension::ReadFloatArray(fw::BinaryReader& reader)
{
    const int count = ReadCount(reader, 4);
    std::vector<float> values;
    if (count < 0) {
        return values;
    }
    values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        values.push_back(reader.ReadSingle());
    }
    return values;
}

std::vector<std::string> BinaryReaderExtension::ReadStringArray(fw::BinaryReader& reader)
{
    const int count = ReadCount(reader, 1);  // an empty text takes one byte
    std::vector<std::string> values;
    if (count < 0) {
        return values;
    }
    values.reserve(static_cast<std::size_t>(count));
    // The count check only proves one byte for each text, so longer texts can still run out
    // midway; the loop then stops instead of adding entries from a failed reader.
    for (int i = 0; i < count && reader.Ok(); ++i) {
        values.push_back(reader.ReadString());
    }
    if (!reader.Ok()) {
        // Texts read before the fault are dropped too, so the result is the whole array or
        // nothing.
        values.clear();
    }
    return values;
}

eng::Vec2 BinaryReaderExtension::ReadVector2(fw::BinaryReader& reader)
{
    // Each read moves the reader on, so the order of these statements is the stored order.
    const float x = reader.ReadSingle();
    const float y = reader.ReadSingle();
    return {x, y};
}

eng::Vec3 BinaryReaderExtension::ReadVector3(fw::BinaryReader& reader)
{
    const float x = reader.ReadSingle();
    const float y = reader.ReadSingle();
    const float z = reader.ReadSingle();
    return {x, y, z};
}

eng::Vec4 BinaryReaderExtension::ReadVector4(fw::BinaryReader& reader)
{
    const float x = reader.ReadSingle();
    const float y = reader.ReadSingle();
    const float z = reader.ReadSingle();
    const float w = reader.ReadSingle();
    return {x, y, z, w};
}

eng::Quat BinaryReaderExtension::ReadQuaternion(fw::BinaryReader& reader)
{
    const eng::Vec4 v = ReadVector4(reader);
    // Set member by member, so the mapping does not rely on the order in which eng::Quat declares
    // its fields.
    eng::Quat q;
    q.x = v.x;
    q.y = v.y;
    q.z = v.z;
    q.w = v.w;
    return q;
}

TableRect BinaryReaderExtension::ReadRect(fw::BinaryReader& reader)
{
    const eng::Vec4 v = ReadVector4(reader);
    // The third and fourth floats are the width and height, not an opposite corner.
    return {v.x, v.y, v.z, v.w};
}

eng::Vec4 BinaryReaderExtension::ReadColor(fw::BinaryReader& reader) { return ReadVector4(reader); }

TableColor32 BinaryReaderExtension::ReadColor32(fw::BinaryReader& reader)
{
    TableColor32 c;
    // One byte for each channel, 4 in all, where ReadColor takes four floats, 16 bytes.
    c.r = reader.ReadByte();
    c.g = reader.ReadByte();
    c.b = reader.ReadByte();
    c.a = reader.ReadByte();
    return c;
}

TableDateTime BinaryReaderExtension::ReadDateTime(fw::BinaryReader& reader)
{
    const std::int64_t ticks = reader.ReadInt64();
    // After a failed read the number means nothing, so it must not reach the range check.
    if (!reader.Ok()) {
        return {};
    }
    // Both ends are valid: 0 is the first instant of 0001-01-01, and kMaxTicks itself passes.
    if (ticks < 0 || ticks > TableDateTime::kMaxTicks) {
        reader.Fail("date tick count " + std::to_string(ticks) + " is outside the calendar");
        return {};
    }
    return TableDateTime{TableTicks(ticks)};
}

}  // namespace game
