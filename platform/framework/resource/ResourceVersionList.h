#pragma once
// The resource version list: what the server holds for one internal resource version. A text of
// our own, one record a line, lines ended by '\n':
//
//   longshot-resource-list 1
//   internal-resource-version <n>
//   <name> TAB <length> TAB <hash> TAB <compressed length> TAB <compressed hash> TAB <groups>
//   ...
//
// Lengths are byte counts from 0 to 2^31-1; a hash is the CRC-32 of the bytes as a signed 32-bit
// decimal; groups are comma-separated names (none is an empty field). Names are asset names
// relative to the resource root: letters, digits and "._-" in parts joined by '/', no empty, "."
// or ".." part, at most 512 bytes, each name once.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

struct ResourceVersionEntry {
    std::string Name;
    std::int32_t Length = 0;
    std::int32_t HashCode = 0;
    std::int32_t CompressedLength = 0;
    std::int32_t CompressedHashCode = 0;
    std::vector<std::string> Groups;

    bool InGroup(std::string_view group) const;
    friend bool operator==(const ResourceVersionEntry&, const ResourceVersionEntry&) = default;
};

class ResourceVersionList {
public:
    static constexpr std::string_view HEADER = "longshot-resource-list 1";
    static constexpr std::size_t MAX_NAME_LENGTH = 512;
    static constexpr std::size_t MAX_RESOURCE_COUNT = 200000;

    ResourceVersionList() = default;
    explicit ResourceVersionList(std::int32_t internalResourceVersion)
        : m_InternalResourceVersion(internalResourceVersion)
    {}

    // The list in the text, or nothing with the first fault (and its line) in `error`.
    static std::optional<ResourceVersionList> Parse(std::string_view text, std::string& error);
    std::string ToText() const;

    // Empty when the name may stand in a list (and so be written under the read-write folder).
    static std::string CheckResourceName(std::string_view name);
    // Empty when the group name is letters, digits and "_-" only.
    static std::string CheckGroupName(std::string_view group);

    std::int32_t InternalResourceVersion() const { return m_InternalResourceVersion; }
    void SetInternalResourceVersion(std::int32_t version) { m_InternalResourceVersion = version; }

    // Empty when added; otherwise why the entry is refused (bad name or group, negative length,
    // a name already listed).
    std::string Add(ResourceVersionEntry entry);
    const std::vector<ResourceVersionEntry>& Resources() const { return m_Resources; }
    const ResourceVersionEntry* Find(std::string_view name) const;
    std::size_t Count() const { return m_Resources.size(); }

    friend bool operator==(const ResourceVersionList&, const ResourceVersionList&) = default;

private:
    static std::string CheckEntry(const ResourceVersionEntry& entry);

    std::int32_t m_InternalResourceVersion = 0;
    std::vector<ResourceVersionEntry> m_Resources;
};

}  // namespace fw
