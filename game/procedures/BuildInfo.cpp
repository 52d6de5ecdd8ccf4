/*
 * Reads the build information from JSON text into a local record, handed out only when every field
 * read succeeds.
 */
#include "game/procedures/BuildInfo.h"

#include <nlohmann/json.hpp>

#include "game/procedures/JsonFields.h"

namespace game {

namespace {

using Json = nlohmann::json;

}  // namespace

std::optional<BuildInfo> BuildInfo::Parse(std::string_view json)
{
    // With exceptions off, malformed text gives a discarded value, which is not an object, so the
    // check below covers it too.
    const Json object = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) return std::nullopt;
    BuildInfo info;
    // Stops at the first failed read; the half-filled record is then dropped.
    const bool ok = JsonFields::ReadInt32(object, "InternalAppVersion", info.InternalAppVersion) &&
                    JsonFields::ReadString(object, "CheckVersionUrl", info.CheckVersionUrl) &&
                    JsonFields::ReadBool(object, "DebugBuild", info.DebugBuild) &&
                    JsonFields::ReadString(object, "Channel", info.Channel) &&
                    JsonFields::ReadString(object, "BuildDate", info.BuildDate) &&
                    JsonFields::ReadString(object, "UpdateAppUrl", info.UpdateAppUrl);
    if (!ok) return std::nullopt;
    return info;
}

}  // namespace game
