/*
 * Appends fields to one growing buffer, in the form chosen by each overload. Lengths, array counts
 * and floats reduce to the two integer writers. No names or tags are stored, so the order of calls
 * alone tells a reader which field is which.
 */
#include "game/data/tables/BinaryRowWriter.h"

#include <bit>

namespace game {

void BinaryRowWriter::Write7BitEncodedInt32(std::int32_t value)
{
    auto bits = static_cast<std::uint32_t>(value);
    // Low seven bits go first, with the high bit set while more follow: 300 becomes AC 02. The
    // unsigned copy makes the shift fill with zeros, so -1 ends after five bytes.
    while (bits >= 0x80u) {
        m_Bytes.push_back(static_cast<std::uint8_t>(bits | 0x80u));
        bits >>= 7;
    }
    m_Bytes.push_back(static_cast<std::uint8_t>(bits));
}

void BinaryRowWriter::WriteInt32(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        m_Bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
}

void BinaryRowWriter::WriteBytes(std::span<const std::uint8_t> bytes)
{
    m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
}

void BinaryRowWriter::operator()(float value)
{
    // Moves the bit pattern, not the number: 1.0f is stored as 0x3F800000, not as the integer 1.
    WriteInt32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value)));
}

void BinaryRowWriter::operator()(const std::string& value)
{
    Write7BitEncodedInt32(static_cast<std::int32_t>(value.size()));
    m_Bytes.insert(m_Bytes.end(), value.begin(), value.end());
}

void BinaryRowWriter::operator()(const std::vector<int>& value)
{
    WriteInt32(static_cast<std::int32_t>(value.size()));
    for (const int item : value) {
        WriteInt32(item);
    }
}

void BinaryRowWriter::operator()(const std::vector<float>& value)
{
    WriteInt32(static_cast<std::int32_t>(value.size()));
    for (const float item : value) {
        (*this)(item);
    }
}

}  // namespace game
