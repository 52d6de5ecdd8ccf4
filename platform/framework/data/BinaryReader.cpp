/*
 * Decodes little-endian values one after another from a borrowed byte span, moving a single cursor
 * forward. The reads ask Take whether enough bytes remain before they touch the span. The first
 * failure stores a message, and a non-empty message is what marks the reader failed, so later
 * reads return defaults without moving the cursor. ReadString chains the 7-bit length read and
 * ReadBytes and relies on their checks.
 */
#include "platform/framework/data/BinaryReader.h"

#include <bit>
#include <cstring>

namespace fw {

// Only checks; the caller moves m_Position itself. Comparing with Remaining() instead of adding
// count to the position keeps a huge count from wrapping round.
bool BinaryReader::Take(std::size_t count, const char* what)
{
    if (!Ok()) {
        return false;
    }
    if (count > Remaining()) {
        Fail(std::string("unexpected end of data reading ") + what + " at byte " + std::to_string(m_Position));
        return false;
    }
    return true;
}

void BinaryReader::Fail(std::string_view message)
{
    if (m_Error.empty()) {
        // An empty message is replaced by a text, because Ok() tests m_Error for emptiness and
        // would miss the failure.
        m_Error = message.empty() ? std::string("read failed") : std::string(message);
    }
}

std::uint8_t BinaryReader::ReadByte()
{
    if (!Take(1, "a byte")) {
        return 0;
    }
    return m_Bytes[m_Position++];
}

bool BinaryReader::ReadBoolean()
{
    if (!Take(1, "a boolean")) {
        return false;
    }
    return m_Bytes[m_Position++] != 0;
}

std::int32_t BinaryReader::ReadInt32()
{
    if (!Take(4, "a 32-bit integer")) {
        return 0;
    }
    std::uint32_t value = 0;
    // Runs from the highest byte down, so bytes 01 02 00 00 give 0x0201 = 513 on any host byte
    // order.
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | m_Bytes[m_Position + static_cast<std::size_t>(i)];
    }
    m_Position += 4;
    return static_cast<std::int32_t>(value);
}

std::int64_t BinaryReader::ReadInt64()
{
    if (!Take(8, "a 64-bit integer")) {
        return 0;
    }
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i) {
        value = (value << 8) | m_Bytes[m_Position + static_cast<std::size_t>(i)];
    }
    m_Position += 8;
    return static_cast<std::int64_t>(value);
}

float BinaryReader::ReadSingle()
{
    if (!Take(4, "a float")) {
        return 0.0f;
    }
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) {
        bits = (bits << 8) | m_Bytes[m_Position + static_cast<std::size_t>(i)];
    }
    m_Position += 4;
    return std::bit_cast<float>(bits);
}

std::int32_t BinaryReader::Read7BitEncodedInt32()
{
    std::uint32_t value = 0;
    int shift = 0;
    while (true) {
        // Five groups use shifts 0 to 28, so 35 means the fifth byte still announced another.
        if (shift == 35) {
            Fail("bad 7-bit encoded integer at byte " + std::to_string(m_Position) + ": more than five bytes");
            return 0;
        }
        if (!Take(1, "a 7-bit encoded integer")) {
            return 0;
        }
        // Bytes AC 02 give 0x2C = 44, then 2 << 7 = 256, together 300.
        const std::uint8_t b = m_Bytes[m_Position++];
        // Bits that land above bit 31 are dropped, as the shift of a 32-bit value would.
        value |= static_cast<std::uint32_t>(static_cast<std::uint64_t>(b & 0x7Fu) << shift);
        shift += 7;
        if ((b & 0x80u) == 0) {
            return static_cast<std::int32_t>(value);
        }
    }
}

std::string BinaryReader::ReadString()
{
    const std::size_t start = m_Position;
    const std::int32_t length = Read7BitEncodedInt32();
    if (!Ok()) {
        return {};
    }
    if (length < 0) {
        Fail("negative string length " + std::to_string(length) + " at byte " + std::to_string(start));
        return {};
    }
    // A length beyond the remaining bytes fails here with an empty view, before any string of that
    // size is allocated.
    const auto bytes = ReadBytes(static_cast<std::size_t>(length));
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The view points into the source bytes, so it is valid only as long as they are.
std::span<const std::uint8_t> BinaryReader::ReadBytes(std::size_t count)
{
    if (!Take(count, "bytes")) {
        return {};
    }
    const auto view = m_Bytes.subspan(m_Position, count);
    m_Position += count;
    return view;
}

}  // namespace fw
