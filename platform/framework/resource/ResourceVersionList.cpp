/*
 * Turns the text of a version list into checked entries and back again. Parse reads line by line,
 * splits each record at its tabs, converts the numbers and passes the entry through CheckEntry,
 * the same gate Add uses, so an entry enters a list only with a valid name, valid groups and
 * non-negative lengths. The first fault ends the parse and no partial list is returned. ToText
 * writes the form Parse accepts, keeping the order of entries.
 */
#include "platform/framework/resource/ResourceVersionList.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

namespace fw {

namespace {

constexpr std::string_view kVersionKey = "internal-resource-version ";

// Tab, comma and line break are excluded, so a name can't break the record format. Backslash,
// colon and bytes outside ASCII are refused too.
bool IsNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

// The whole field must be a number: "12x" stops at 'x' and fails, as does 2147483648, which
// overflows. `out` may already be written when this returns false, as 12 is for "12x".
bool ParseInt32(std::string_view text, std::int32_t& out)
{
    if (text.empty() || text.front() == '+') return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Keeps empty fields, so n tabs give n + 1 fields; a record without groups ends in a tab and still
// has six. The views point into the caller's text.
std::vector<std::string_view> SplitTabs(std::string_view line)
{
    std::vector<std::string_view> fields;
    while (true) {
        const auto tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) break;
        line.remove_prefix(tab + 1);
    }
    return fields;
}

}  // namespace

bool ResourceVersionEntry::InGroup(std::string_view group) const
{
    return std::find(Groups.begin(), Groups.end(), group) != Groups.end();
}

// Walks the parts between slashes. "a//b" and "a/" both fail on an empty part, since the piece
// after the last slash is checked before the loop ends. Only exact "." and ".." are refused as
// dots, so ".a" passes.
std::string ResourceVersionList::CheckResourceName(std::string_view name)
{
    if (name.empty()) return "the name is empty";
    if (name.size() > MAX_NAME_LENGTH) return "the name is longer than " + std::to_string(MAX_NAME_LENGTH) + " bytes";
    if (name.front() == '/') return "the name is an absolute path";
    std::string_view rest = name;
    while (true) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (part.empty()) return "the name has an empty part";
        if (part == "." || part == "..") return "the name has a '" + std::string(part) + "' part";
        if (!std::all_of(part.begin(), part.end(), IsNameChar)) {
            return "the name holds a character other than letters, digits, '_', '-', '.' and '/'";
        }
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return {};
}

std::string ResourceVersionList::CheckGroupName(std::string_view group)
{
    if (group.empty()) return "a group name is empty";
    if (group.size() > 64) return "a group name is longer than 64 bytes";
    if (!std::all_of(group.begin(), group.end(), [](char c) { return IsNameChar(c) && c != '.'; })) {
        return "a group name holds a character other than letters, digits, '_' and '-'";
    }
    return {};
}

std::string ResourceVersionList::CheckEntry(const ResourceVersionEntry& entry)
{
    if (std::string why = CheckResourceName(entry.Name); !why.empty()) return why;
    if (entry.Length < 0 || entry.CompressedLength < 0) return "a length is negative";
    for (const std::string& group : entry.Groups) {
        if (std::string why = CheckGroupName(group); !why.empty()) return why;
    }
    return {};
}

// A refused entry leaves the list unchanged. Each call searches all the entries for a duplicate,
// so filling a long list this way takes quadratic time; Parse uses a hash set instead.
std::string ResourceVersionList::Add(ResourceVersionEntry entry)
{
    if (std::string why = CheckEntry(entry); !why.empty()) return why;
    if (Find(entry.Name) != nullptr) return "the name '" + entry.Name + "' is listed twice";
    if (m_Resources.size() >= MAX_RESOURCE_COUNT)
        return "more than " + std::to_string(MAX_RESOURCE_COUNT) + " resources";
    m_Resources.push_back(std::move(entry));
    return {};
}

// Linear search, null when absent. The pointer refers into the vector, so a later Add may
// invalidate it.
const ResourceVersionEntry* ResourceVersionList::Find(std::string_view name) const
{
    const auto it =
        std::find_if(m_Resources.begin(), m_Resources.end(), [name](const auto& e) { return e.Name == name; });
    return it != m_Resources.end() ? &*it : nullptr;
}

std::optional<ResourceVersionList> ResourceVersionList::Parse(std::string_view text, std::string& error)
{
    error.clear();
    if (text.empty() || text.back() != '\n') {
        error = "the list does not end with a line break";
        return std::nullopt;
    }
    ResourceVersionList list;
    // Views into `text`, not into the entries, which are moved into the list while the set is
    // still in use.
    std::unordered_set<std::string_view> names;
    std::size_t lineNumber = 0;
    std::size_t at = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        return std::nullopt;
    };
    while (at < text.size()) {
        // Always finds a break, because the text was checked to end in one. A '\r' before it stays
        // in the line, so a list with CRLF endings fails at the header.
        const auto end = text.find('\n', at);
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        if (lineNumber == 1) {
            if (line != HEADER) return fail("not a resource list (expected \"" + std::string(HEADER) + "\")");
            continue;
        }
        if (lineNumber == 2) {
            // The prefix test must come first: substr would throw on a line shorter than the key.
            if (!line.starts_with(kVersionKey) ||
                !ParseInt32(line.substr(kVersionKey.size()), list.m_InternalResourceVersion)) {
                return fail("expected \"internal-resource-version <number>\"");
            }
            continue;
        }
        const std::vector<std::string_view> fields = SplitTabs(line);
        if (fields.size() != 6) return fail("expected 6 tab-separated fields, found " + std::to_string(fields.size()));
        ResourceVersionEntry entry;
        entry.Name = std::string(fields[0]);
        if (!ParseInt32(fields[1], entry.Length) || !ParseInt32(fields[2], entry.HashCode) ||
            !ParseInt32(fields[3], entry.CompressedLength) || !ParseInt32(fields[4], entry.CompressedHashCode)) {
            return fail("a length or hash is not a 32-bit number");
        }
        std::string_view groups = fields[5];
        // "a,b" gives two groups and an empty field none. For "a," the loop would end after "a",
        // so the empty group is added by hand and CheckEntry then refuses the line.
        while (!groups.empty()) {
            const auto comma = groups.find(',');
            entry.Groups.emplace_back(groups.substr(0, comma));
            if (comma == std::string_view::npos) break;
            groups.remove_prefix(comma + 1);
            if (groups.empty()) entry.Groups.emplace_back();  // a trailing comma names an empty group
        }
        if (std::string why = CheckEntry(entry); !why.empty()) return fail(why);
        if (!names.insert(fields[0]).second) return fail("the name '" + entry.Name + "' is listed twice");
        if (list.m_Resources.size() >= MAX_RESOURCE_COUNT) {
            return fail("more than " + std::to_string(MAX_RESOURCE_COUNT) + " resources");
        }
        list.m_Resources.push_back(std::move(entry));
    }
    if (lineNumber < 2) return fail("the internal resource version is missing");
    return list;
}

std::string ResourceVersionList::ToText() const
{
    std::string text;
    text.append(HEADER).append("\n");
    text.append(kVersionKey).append(std::to_string(m_InternalResourceVersion)).append("\n");
    for (const ResourceVersionEntry& e : m_Resources) {
        text.append(e.Name).append("\t");
        text.append(std::to_string(e.Length)).append("\t");
        text.append(std::to_string(e.HashCode)).append("\t");
        text.append(std::to_string(e.CompressedLength)).append("\t");
        text.append(std::to_string(e.CompressedHashCode)).append("\t");
        for (std::size_t i = 0; i < e.Groups.size(); ++i) {
            if (i > 0) text.append(",");
            text.append(e.Groups[i]);
        }
        text.append("\n");
    }
    return text;
}

}  // namespace fw
