/*
 * Turns the JSON text of a build description into a BuildInfo, or into nullopt when the text
 * cannot be used. Parse hands each field to a reader for its type. A missing key keeps the field's
 * default, while a key with a value of the wrong type, null included, rejects the whole text.
 */
#include "game/frame/procedures/BuildInfo.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace game {

namespace {

using Json = nlohmann::json;

// Returns false only for a value that is present but unusable, and leaves out untouched then. A
// number written with a fraction, such as 5.0, is not an integer here and is refused.
bool ReadInt32(const Json& object, const char* key, std::int32_t& out)
{
    const auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_number_integer()) return false;
    // The library stores non-negative numbers as unsigned. Read as int64, 18446744073709551615
    // would turn into -1 and pass the range check below, so such values are compared unsigned
    // first; 2147483648 is already one too large.
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (value > std::uint64_t(std::numeric_limits<std::int32_t>::max())) return false;
        out = std::int32_t(value);
        return true;
    }
    const auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return false;
    out = std::int32_t(value);
    return true;
}

bool ReadString(const Json& object, const char* key, std::string& out)
{
    const auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

bool ReadBool(const Json& object, const char* key, bool& out)
{
    const auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

}  // namespace

std::optional<BuildInfo> BuildInfo::Parse(std::string_view json)
{
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // fails the next test together with arrays and plain values.
    const Json object = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) return std::nullopt;
    BuildInfo info;
    // The chain stops at the first bad field. What was read before it stays in the local info and
    // is dropped, so a caller gets no half-filled result.
    const bool ok = ReadInt32(object, "InternalAppVersion", info.InternalAppVersion) &&
                    ReadString(object, "CheckVersionUrl", info.CheckVersionUrl) &&
                    ReadBool(object, "DebugBuild", info.DebugBuild) &&
                    ReadString(object, "Channel", info.Channel) &&
                    ReadString(object, "BuildDate", info.BuildDate) &&
                    ReadString(object, "UpdateAppUrl", info.UpdateAppUrl);
    if (!ok) return std::nullopt;
    return info;
}

}  // namespace game
