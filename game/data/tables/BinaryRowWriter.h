#pragma once
// Writes row fields in the binary table form, the exact inverse of BinaryRowReader. Used by the
// table converter and by tests that build records.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class BinaryRowWriter {
public:
    void operator()(int value) { Write7BitEncodedInt32(value); }
    void operator()(float value);
    void operator()(bool value) { m_Bytes.push_back(value ? 1 : 0); }
    void operator()(const std::string& value);
    void operator()(const std::vector<int>& value);
    void operator()(const std::vector<float>& value);

    void Write7BitEncodedInt32(std::int32_t value);
    void WriteInt32(std::int32_t value);  // 4 bytes, little-endian
    void WriteBytes(std::span<const std::uint8_t> bytes);

    const std::vector<std::uint8_t>& Bytes() const { return m_Bytes; }
    std::vector<std::uint8_t> Take() { return std::move(m_Bytes); }

private:
    std::vector<std::uint8_t> m_Bytes;
};

}  // namespace game
