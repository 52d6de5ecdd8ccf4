/*
 * Converts the version record to and from JSON text. Parse goes through size and nesting limits,
 * the JSON parser and then typed field reads, and gives either a full record or none. ToJson
 * writes the same member names, so the two lists must change together: a name altered on one side
 * only would be read as missing and keep its default.
 */
#include "game/procedures/VersionInfo.h"

#include <nlohmann/json.hpp>

#include "game/procedures/JsonFields.h"
#include "platform/engine/JsonText.h"

namespace game {

namespace {

using Json = nlohmann::json;

// The version file is flat; anything nested deeper is not one.
constexpr int kMaxDepth = 16;

}  // namespace

std::optional<VersionInfo> VersionInfo::Parse(std::string_view text)
{
    // These tests come before the parser, so it sees only text within the limits; exactly 65536
    // bytes still passes.
    if (text.empty() || text.size() > MAX_TEXT_LENGTH || !eng::JsonText::NestingWithin(text, kMaxDepth))
        return std::nullopt;
    const Json object = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, malformed text yields a discarded value, which is no object either, so
    // this one test also turns away arrays and bare numbers.
    if (!object.is_object()) return std::nullopt;
    VersionInfo info;
    // Stops at the first field that fails; the partly filled record is then dropped.
    const bool ok = JsonFields::ReadBool(object, "ForceUpdate", info.ForceUpdate) &&
                    JsonFields::ReadString(object, "LatestAppVersion", info.LatestAppVersion) &&
                    JsonFields::ReadInt32(object, "InternalAppVersion", info.InternalAppVersion) &&
                    JsonFields::ReadInt32(object, "InternalResourceVersion", info.InternalResourceVersion) &&
                    JsonFields::ReadString(object, "UpdatePrefixUri", info.UpdatePrefixUri) &&
                    JsonFields::ReadInt32(object, "VersionListLength", info.VersionListLength) &&
                    JsonFields::ReadInt32(object, "VersionListHashCode", info.VersionListHashCode) &&
                    JsonFields::ReadInt32(object, "VersionListCompressedLength", info.VersionListCompressedLength) &&
                    JsonFields::ReadInt32(object, "VersionListCompressedHashCode", info.VersionListCompressedHashCode);
    if (!ok) return std::nullopt;
    return info;
}

std::string VersionInfo::ToJson() const
{
    Json object = {
        {"ForceUpdate", ForceUpdate},
        {"LatestAppVersion", LatestAppVersion},
        {"InternalAppVersion", InternalAppVersion},
        {"InternalResourceVersion", InternalResourceVersion},
        {"UpdatePrefixUri", UpdatePrefixUri},
        {"VersionListLength", VersionListLength},
        {"VersionListHashCode", VersionListHashCode},
        {"VersionListCompressedLength", VersionListCompressedLength},
        {"VersionListCompressedHashCode", VersionListCompressedHashCode},
    };
    // The library's default object sorts its keys, so members come out alphabetically, not in the
    // order listed. dump throws if a string is not valid UTF-8.
    return object.dump(2) + "\n";
}

}  // namespace game
