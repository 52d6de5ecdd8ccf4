// The debug form's stored level records on arbitrary bytes: any text reads without a crash, and
// the records it gives write back to a text that reads as the same records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/models/DataGM.h"
#include "platform/framework/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (fw::Log::SetConsoleEnabled(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const game::LevelInfoDic read = game::DataGM::GetLevelInfo(text);
    const game::LevelInfoDic again = game::DataGM::GetLevelInfo(game::DataGM::GetLevelInfoStr(read));
    if (again.Records() != read.Records()) std::abort();
    for (const game::LevelInfoRecord& record : read.Records()) {
        const game::LevelInfoRecord* found = read.Find(record.LevelId);
        if (found == nullptr || !(*found == record)) std::abort();
    }
    return 0;
}
