// Fuzzes the version file the version check reads from the server: any bytes either give no
// record or a record that survives the trip through the server tool's own writing unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/procedures/VersionInfo.h"

namespace {

bool Same(const game::VersionInfo& a, const game::VersionInfo& b)
{
    return a.ForceUpdate == b.ForceUpdate && a.LatestAppVersion == b.LatestAppVersion &&
           a.InternalAppVersion == b.InternalAppVersion && a.InternalResourceVersion == b.InternalResourceVersion &&
           a.UpdatePrefixUri == b.UpdatePrefixUri && a.VersionListLength == b.VersionListLength &&
           a.VersionListHashCode == b.VersionListHashCode &&
           a.VersionListCompressedLength == b.VersionListCompressedLength &&
           a.VersionListCompressedHashCode == b.VersionListCompressedHashCode;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto info = game::VersionInfo::Parse(text);
    if (!info) return 0;
    if (size > game::VersionInfo::MAX_TEXT_LENGTH) std::abort();  // too long to be read at all
    const auto again = game::VersionInfo::Parse(info->ToJson());
    if (!again || !Same(*info, *again)) std::abort();
    return 0;
}
