// Fuzzes the level-layout text: any bytes read into entries without a crash, one entry per line,
// every fault reported with its line and a reason, and every layout that reads survives the trip
// through the writer unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "game/models/LevelLayoutText.h"

namespace {

// The pieces the reader should cut the text into: line feeds trimmed at both ends, then one per line.
std::size_t ExpectedEntries(std::string_view text)
{
    const std::size_t first = text.find_first_not_of('\n');
    if (first == std::string_view::npos) return 1;
    const std::size_t last = text.find_last_not_of('\n');
    std::size_t count = 1;
    for (std::size_t i = first; i <= last; ++i) count += text[i] == '\n' ? 1 : 0;
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = game::LevelLayoutText::Read(text);
    if (read.Entries.size() != ExpectedEntries(text)) std::abort();

    for (const auto& error : read.Errors) {
        if (error.Message.empty() || error.Line < 0 || static_cast<std::size_t>(error.Line) >= read.Entries.size())
            std::abort();
        if (!(read.Entries[static_cast<std::size_t>(error.Line)] == game::LevelSerializationEntry{})) std::abort();
    }

    std::vector<game::LevelSerializationData> layouts;
    for (const auto& entry : read.Entries) {
        if (entry.LevelData) layouts.push_back(*entry.LevelData);
    }
    const auto again = game::LevelLayoutText::Read(game::LevelLayoutText::Write(layouts));
    if (layouts.empty()) return 0;
    if (!again.Ok() || again.Entries.size() != layouts.size()) std::abort();
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        if (again.Entries[i].LevelId != layouts[i].m_LevelId || !(again.Entries[i].LevelData == layouts[i]))
            std::abort();
    }
    return 0;
}
