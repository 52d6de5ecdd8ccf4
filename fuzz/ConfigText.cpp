// Fuzzes the key/value configuration (DefaultConfig.txt): any bytes are read without a crash, a
// text with a refused line says which, and no line gives more than one entry.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/framework/data/ConfigComponent.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fw::ConfigComponent config;
    const bool clean = config.ParseData(text);
    if (clean != config.LastError().empty()) std::abort();
    std::size_t lines = 1;
    for (const char c : text) lines += c == '\n' ? 1 : 0;
    if (config.Count() > lines) std::abort();
    return 0;
}
