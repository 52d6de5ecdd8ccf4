/*
 * Converts between the version file's JSON text and VersionInfo. Parse bounds the length and
 * nesting with a cheap scan, lets the library parse without exceptions, then reads the fields into
 * a default-built result. An absent key keeps the field's default, while a value of the wrong type
 * or out of range rejects the whole text. ToJson writes the same nine keys, so a new field has to
 * be added in both places.
 */
#include "game/frame/procedures/VersionInfo.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace game {

namespace {

using Json = nlohmann::json;

// The version file is flat; anything nested deeper is not one.
constexpr int kMaxDepth = 16;

// Runs ahead of the parser and counts open brackets outside strings; with a limit of 1, "[[" is
// refused at the second bracket. It does not pair up bracket kinds, which is left to the parser.
bool NestingWithin(std::string_view text, int limit)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skipping the character after a backslash keeps an escaped quote from ending the
            // string early, which would make brackets in the text count as nesting.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

bool ReadInt32(const Json& object, const char* key, std::int32_t& out)
{
    const auto it = object.find(key);
    if (it == object.end()) return true;
    // A number written as 1.0 is a float to the library and is refused.
    if (!it->is_number_integer()) return false;
    // The library stores non-negative integers as unsigned, so the two signs are checked apart.
    // Comparing in 64 bits before narrowing matters: 4294967297 is refused here, where a bare cast
    // would turn it into 1.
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

std::optional<VersionInfo> VersionInfo::Parse(std::string_view text)
{
    if (text.empty() || text.size() > MAX_TEXT_LENGTH || !NestingWithin(text, kMaxDepth)) return std::nullopt;
    const Json object = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // A failed parse gives a discarded value, which is not an object either, so this one test
    // covers malformed text as well as arrays and plain values.
    if (!object.is_object()) return std::nullopt;
    VersionInfo info;
    // Reading stops at the first bad field, and the partly filled info is then dropped.
    const bool ok = ReadBool(object, "ForceUpdate", info.ForceUpdate) &&
                    ReadString(object, "LatestAppVersion", info.LatestAppVersion) &&
                    ReadInt32(object, "InternalAppVersion", info.InternalAppVersion) &&
                    ReadInt32(object, "InternalResourceVersion", info.InternalResourceVersion) &&
                    ReadString(object, "UpdatePrefixUri", info.UpdatePrefixUri) &&
                    ReadInt32(object, "VersionListLength", info.VersionListLength) &&
                    ReadInt32(object, "VersionListHashCode", info.VersionListHashCode) &&
                    ReadInt32(object, "VersionListCompressedLength", info.VersionListCompressedLength) &&
                    ReadInt32(object, "VersionListCompressedHashCode", info.VersionListCompressedHashCode);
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
    // The library's default object sorts its keys, so the output order is alphabetical, not the
    // order above. dump throws if a string is not valid UTF-8.
    return object.dump(2) + "\n";
}

}  // namespace game
