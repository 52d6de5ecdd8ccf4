/*
 * Hashes, compresses, inflates and durably writes resource bytes with zlib and POSIX fsync. Both
 * inflating methods share InflateStream, which pulls input and pushes output through two
 * callables, so memory and file versions obey the same length checks. The writing methods flush
 * through SyncFile before they report success. Methods that return a string use an empty one for
 * success and a reason otherwise; no state is kept between calls.
 */
#include "platform/framework/resource/ResourceCodec.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <fstream>
#include <limits>
#include <system_error>

namespace fw {

namespace {

// Size of each file read and of the buffer that takes inflated output.
constexpr std::size_t kChunk = 64 * 1024;

// zlib counts in uInt; feed it in pieces that fit.
uLong Crc(uLong crc, const std::uint8_t* data, std::size_t size)
{
    // The running value is carried from piece to piece, so the result equals one pass over the
    // whole buffer. Size 0 returns crc unchanged.
    while (size > 0) {
        const uInt piece = static_cast<uInt>(std::min<std::size_t>(size, std::numeric_limits<uInt>::max()));
        crc = crc32(crc, data, piece);
        data += piece;
        size -= piece;
    }
    return crc;
}

// Inflates from `next` (which refills the input) to `emit`, refusing more than `length` bytes.
template <class Next, class Emit>
std::string InflateStream(Next&& next, Emit&& emit, std::int64_t length)
{
    if (length < 0) return "the expected length is negative";
    // Zeroed fields select zlib's default allocators, and avail_in of 0 makes the loop fetch input
    // before the first inflate.
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return "zlib could not start";
    std::array<std::uint8_t, kChunk> out{};
    std::int64_t produced = 0;
    int status = Z_OK;
    std::string error;
    while (status != Z_STREAM_END && error.empty()) {
        if (stream.avail_in == 0) {
            std::span<const std::uint8_t> input = next();
            // An empty span means the end of the input. A whole stream still has its checksum
            // trailer unread while output is pending, so running dry here means the stream was cut
            // short.
            if (input.empty()) {
                error = "the compressed data ends early";
                break;
            }
            // inflate only reads its input; the cast is there because zlib's field is not const.
            stream.next_in = const_cast<Bytef*>(input.data());
            stream.avail_in = static_cast<uInt>(input.size());
        }
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        status = inflate(&stream, Z_NO_FLUSH);
        // Input and output space are both non-empty at the call, so inflate can always make
        // progress and any other status is a real failure, including a request for a preset
        // dictionary.
        if (status != Z_OK && status != Z_STREAM_END) {
            error = std::string("the compressed data is damaged (") + (stream.msg ? stream.msg : "zlib error") + ")";
            break;
        }
        const std::size_t got = out.size() - stream.avail_out;
        produced += static_cast<std::int64_t>(got);
        // Tested before emit, so no more than `length` bytes reach the output. With a length of
        // 100000, a full first round gives 65536; a full second round makes 131072 and is refused
        // unwritten.
        if (produced > length) {
            error = "the data inflates past its length of " + std::to_string(length);
            break;
        }
        if (got > 0 && !emit(out.data(), got)) error = "the inflated data could not be written";
    }
    // Without an error the stream has ended. Leftover input shows either in avail_in or, when that
    // is 0, in one more call to next.
    if (error.empty() && (stream.avail_in != 0 || !next().empty())) error = "bytes follow the compressed data";
    // Only a shortfall can get here, since an excess already stopped the loop.
    if (error.empty() && produced != length)
        error = "the data inflates to " + std::to_string(produced) + " bytes, not " + std::to_string(length);
    // Errors break out of the loop instead of returning, so zlib's state is released here for them
    // too.
    inflateEnd(&stream);
    return error;
}

}  // namespace

std::int32_t ResourceCodec::HashCode(std::span<const std::uint8_t> bytes)
{
    // uLong may be 64 bits wide, so the value is narrowed to 32 bits before it turns signed:
    // 0xFFFFFFFF becomes -1. Empty input gives 0.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Crc(crc32(0L, Z_NULL, 0), bytes.data(), bytes.size())));
}

bool ResourceCodec::HashFile(const std::filesystem::path& file, std::int32_t& hashCode, std::int64_t& length)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    uLong crc = crc32(0L, Z_NULL, 0);
    std::int64_t total = 0;
    std::array<char, kChunk> buffer{};
    // The last short read ends the loop but its bytes still count through gcount: 100000 bytes
    // arrive as 65536 and then 34464.
    while (in) {
        in.read(buffer.data(), buffer.size());
        const auto got = static_cast<std::size_t>(in.gcount());
        crc = Crc(crc, reinterpret_cast<const std::uint8_t*>(buffer.data()), got);
        total += static_cast<std::int64_t>(got);
    }
    // Reaching the end sets eof and fail, while bad means a read error. The output parameters are
    // written only on success.
    if (in.bad()) return false;
    hashCode = static_cast<std::int32_t>(static_cast<std::uint32_t>(crc));
    length = total;
    return true;
}

std::vector<std::uint8_t> ResourceCodec::Compress(std::span<const std::uint8_t> bytes)
{
    // compressBound gives the worst case, so the buffer cannot prove too small; it is cut to the
    // real size afterwards. Even empty input yields a non-empty stream, so an empty result means
    // failure.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<std::uint8_t> out(size);
    if (compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION) != Z_OK) {
        return {};
    }
    out.resize(size);
    return out;
}

std::string ResourceCodec::Inflate(std::span<const std::uint8_t> compressed, std::int64_t length,
                                   std::vector<std::uint8_t>& out)
{
    // After an error `out` may hold the bytes inflated before it.
    out.clear();
    bool given = false;
    return InflateStream(
        [&]() -> std::span<const std::uint8_t> {
            // The whole span is handed over once; the second call reports the end of the input.
            if (given) return {};
            given = true;
            // zlib takes at most uInt bytes at once; a resource is far smaller.
            if (compressed.size() > std::numeric_limits<uInt>::max()) return {};
            return compressed;
        },
        [&](const std::uint8_t* data, std::size_t size) {
            out.insert(out.end(), data, data + size);
            return true;
        },
        length);
}

std::string ResourceCodec::InflateFile(const std::filesystem::path& from, const std::filesystem::path& to,
                                       std::int64_t length)
{
    std::ifstream in(from, std::ios::binary);
    if (!in) return "cannot read " + from.string();
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write " + to.string();
    std::array<std::uint8_t, kChunk> buffer{};
    std::string error = InflateStream(
        [&]() -> std::span<const std::uint8_t> {
            // A short read leaves the stream failed, so the next call reports the end. A file that
            // ends exactly on a chunk boundary gives one read of 0 bytes, which is an empty span
            // too.
            if (!in) return {};
            in.read(reinterpret_cast<char*>(buffer.data()), buffer.size());
            return {buffer.data(), static_cast<std::size_t>(in.gcount())};
        },
        [&](const std::uint8_t* data, std::size_t size) {
            out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
            return static_cast<bool>(out);
        },
        length);
    if (error.empty() && in.bad()) error = "cannot read " + from.string();
    // Closing pushes the buffered bytes to the system and exposes late write errors in `out`;
    // SyncFile could not flush bytes still held in the stream.
    out.close();
    if (error.empty() && !out) error = "cannot write " + to.string();
    if (error.empty() && !SyncFile(to)) error = "cannot flush " + to.string();
    if (!error.empty()) {
        std::error_code ec;
        std::filesystem::remove(to, ec);
    }
    return error;
}

bool ResourceCodec::SyncFile(const std::filesystem::path& file)
{
    // fsync works on the file and not on one descriptor's writes, so a fresh read-only descriptor
    // is enough.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::string ResourceCodec::WriteFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes)
{
    std::error_code ec;
    // A failure here is not reported by itself; it shows when the temporary file cannot be opened.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // In the same folder, so the rename stays on one file system. The name is fixed, so two writes
    // of the same file must not overlap.
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return "cannot write " + temp.string();
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::filesystem::remove(temp, ec);
            return "cannot write " + temp.string();
        }
    }
    // Flushed before the rename; otherwise a power loss could leave the final name on incomplete
    // contents.
    if (!SyncFile(temp)) {
        std::filesystem::remove(temp, ec);
        return "cannot flush " + temp.string();
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        // The message is built first because the remove below overwrites ec.
        const std::string why = "cannot rename into " + file.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return why;
    }
    return {};
}

}  // namespace fw
