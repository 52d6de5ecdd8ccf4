/*
 * Decodes PNG or JPEG bytes in memory into RGBA pixels owned by a Picture with an id of its own.
 * Decode checks the input length, then the size in the header, and only then decodes, so an
 * oversized picture costs no pixel buffer.
 */
#include "platform/engine/Picture.h"

#include <atomic>
#include <limits>

// The engine's own copy of the decoder, private to this file.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace eng {

namespace {
// Atomic, so pictures made on different threads get different ids. Counting starts at 1, leaving 0
// unassigned.
std::atomic<std::uint64_t> g_NextId{1};
}

Picture::Picture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : m_Name(std::move(name)), m_Id(g_NextId++), m_Width(width), m_Height(height), m_Pixels(std::move(rgba))
{}

std::shared_ptr<Picture> Picture::Decode(std::span<const unsigned char> bytes, std::string name, std::string& error,
                                         std::size_t maxPixels)
{
    // The decoder takes its length as an int, so a longer input must be refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = name + ": no picture bytes";
        return nullptr;
    }
    const int size = static_cast<int>(bytes.size());
    int w = 0, h = 0, n = 0;
    if (stbi_info_from_memory(bytes.data(), size, &w, &h, &n) == 0) {
        error = name + ": not a PNG or JPEG picture (" + stbi_failure_reason() + ")";
        return nullptr;
    }
    // The sides are known to be positive before they are cast, and the product is formed in
    // size_t. The default limit is 4096 x 4096 = 16777216 pixels.
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide ||
        static_cast<std::size_t>(w) * static_cast<std::size_t>(h) > maxPixels) {
        error = name + ": " + std::to_string(w) + " x " + std::to_string(h) + " is larger than a picture may be";
        return nullptr;
    }
    // The final 4 asks for RGBA whatever the file holds; n still reports the file's own channel
    // count and must not be used to size the buffer.
    unsigned char* pixels = stbi_load_from_memory(bytes.data(), size, &w, &h, &n, 4);
    if (pixels == nullptr) {
        error = name + ": the picture does not decode (" + stbi_failure_reason() + ")";
        return nullptr;
    }
    // The decoder's buffer is copied, then given back through its own free function. A 2 x 3
    // picture copies 24 bytes.
    std::vector<std::uint8_t> rgba(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(pixels);
    return std::make_shared<Picture>(std::move(name), w, h, std::move(rgba));
}

}  // namespace eng
