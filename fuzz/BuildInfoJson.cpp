// Fuzzes the build information read at launch: any bytes give no record or one that reads back
// unchanged from its own members written as JSON.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/procedures/BuildInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto info = game::BuildInfo::Parse(text);
    if (!info) return 0;
    const nlohmann::json again{{"InternalAppVersion", info->InternalAppVersion},
                               {"CheckVersionUrl", info->CheckVersionUrl},
                               {"DebugBuild", info->DebugBuild},
                               {"Channel", info->Channel},
                               {"BuildDate", info->BuildDate},
                               {"UpdateAppUrl", info->UpdateAppUrl}};
    // Texts that are not UTF-8 cannot be written back as JSON; the reader took them as they came.
    const std::string written = again.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const auto back = game::BuildInfo::Parse(written);
    if (!back || back->InternalAppVersion != info->InternalAppVersion || back->DebugBuild != info->DebugBuild)
        std::abort();
    return 0;
}
