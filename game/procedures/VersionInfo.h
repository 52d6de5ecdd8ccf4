#pragma once
// The version file the version check fetches: one JSON object whose members are the field names
// below. A missing member keeps its default; a member of the wrong type, a number outside 32 bits,
// a text that is not one JSON object, or one longer than MAX_TEXT_LENGTH gives no record.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct VersionInfo {
    static constexpr std::size_t MAX_TEXT_LENGTH = 64 * 1024;

    // A newer application is mandatory when the versions below differ from the installed ones.
    bool ForceUpdate = false;
    std::string LatestAppVersion;
    std::int32_t InternalAppVersion = 0;
    // Given to the resource component's version-list test.
    std::int32_t InternalResourceVersion = 0;
    // Where the version list and the resources are downloaded from.
    std::string UpdatePrefixUri;
    std::int32_t VersionListLength = 0;
    std::int32_t VersionListHashCode = 0;
    std::int32_t VersionListCompressedLength = 0;
    std::int32_t VersionListCompressedHashCode = 0;

    static std::optional<VersionInfo> Parse(std::string_view text);
    // The file's text, as the server tool writes it.
    std::string ToJson() const;
};

}  // namespace game
