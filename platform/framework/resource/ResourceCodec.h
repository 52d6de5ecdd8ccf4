#pragma once
// The byte-level forms of updatable resources: a hash code is the CRC-32 of the bytes read as a
// signed 32-bit number, and a resource travels as one zlib stream. Inflating is bounded by the
// length the version list promises, so a hostile stream cannot grow without end.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace fw {

class ResourceCodec {
public:
    ResourceCodec() = delete;

    static std::int32_t HashCode(std::span<const std::uint8_t> bytes);
    // The hash code and length of a file; false when it cannot be read.
    static bool HashFile(const std::filesystem::path& file, std::int32_t& hashCode, std::int64_t& length);

    // One zlib stream at the best compression.
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes);
    // Empty when the bytes are one whole zlib stream of exactly `length` bytes; otherwise why not.
    static std::string Inflate(std::span<const std::uint8_t> compressed, std::int64_t length,
                               std::vector<std::uint8_t>& out);
    // The same from file to file; `to` is written and flushed to the disk, and removed on failure.
    static std::string InflateFile(const std::filesystem::path& from, const std::filesystem::path& to,
                                   std::int64_t length);

    // Writes the bytes to a temporary sibling, flushes it to the disk and renames it into place, so
    // the file is either the old one or the whole new one.
    static std::string WriteFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
    // Flushes a written file to the disk.
    static bool SyncFile(const std::filesystem::path& file);
};

}  // namespace fw
