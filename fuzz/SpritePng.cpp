// Fuzzes the picture size the sprite library reads from a PNG's first bytes: any bytes give no
// size, or a width and a height a PNG can have (1 to 2^31 - 1 each).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/ui/SpriteLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const glm::vec2 s = ui::SpriteLibrary::PngSize(std::string_view(reinterpret_cast<const char*>(data), size));
    if (s == glm::vec2(0.0f)) return 0;
    constexpr float kLargest = 2147483648.0f;  // 2^31 - 1 as a float
    if (!(s.x >= 1.0f && s.x <= kLargest && s.y >= 1.0f && s.y <= kLargest)) std::abort();
    return 0;
}
