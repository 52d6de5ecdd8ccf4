#pragma once
// Little-endian reader over a byte range, for the binary data-table records.
//
// A read past the end, or a malformed 7-bit integer, puts the reader into a failed state: that read
// and every later one yield a default value, and Error() tells the first fault. Record parsers read
// every field and check Ok() once at the end, so no input can make them throw or overrun.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fw {

class BinaryReader {
public:
    explicit BinaryReader(std::span<const std::uint8_t> bytes) : m_Bytes(bytes) {}

    std::uint8_t ReadByte();
    bool ReadBoolean();        // one byte: 0 is false, anything else true
    std::int32_t ReadInt32();  // 4 bytes
    std::int64_t ReadInt64();  // 8 bytes
    float ReadSingle();        // IEEE 754 binary32
    // 1 to 5 bytes, 7 bits each, least significant group first; bit 7 set when another byte
    // follows. Bits beyond 32 are dropped; a sixth byte fails the read.
    std::int32_t Read7BitEncodedInt32();
    // A 7-bit-encoded byte count, then that many bytes of UTF-8 (kept as they are).
    std::string ReadString();
    // `count` raw bytes, or an empty view when fewer remain (and the reader fails).
    std::span<const std::uint8_t> ReadBytes(std::size_t count);

    // Marks the reader failed with a message, unless it has failed already.
    void Fail(std::string_view message);

    bool Ok() const { return m_Error.empty(); }
    const std::string& Error() const { return m_Error; }
    std::size_t Position() const { return m_Position; }
    std::size_t Remaining() const { return m_Bytes.size() - m_Position; }

private:
    bool Take(std::size_t count, const char* what);

    std::span<const std::uint8_t> m_Bytes;
    std::size_t m_Position = 0;
    std::string m_Error;
};

}  // namespace fw
