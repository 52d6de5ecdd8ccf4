// Fuzzes a sprite's sidecar JSON: any bytes give no borders, or four finite borders, none below 0.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/ui/SpriteLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto border = ui::SpriteLibrary::ParseBorder(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!border) return 0;
    for (int i = 0; i < 4; ++i) {
        const float v = (*border)[i];
        if (!std::isfinite(v) || v < 0.0f) std::abort();
    }
    return 0;
}
