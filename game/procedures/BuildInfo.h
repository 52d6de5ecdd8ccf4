#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The build information shipped inside the application, read once at launch. The JSON keys are
// the member names; a missing key keeps its default.
struct BuildInfo {
    std::int32_t InternalAppVersion = 0;
    // Address of the version file; "{0}" stands for the platform folder.
    std::string CheckVersionUrl;
    bool DebugBuild = false;
    std::string Channel;
    std::string BuildDate;
    // Where a player is sent for a newer application.
    std::string UpdateAppUrl;

    // The record in the text, or nothing when the text is not a JSON object of these members with
    // their types (a version outside 32 bits counts as a wrong type).
    static std::optional<BuildInfo> Parse(std::string_view json);
};

}  // namespace game
