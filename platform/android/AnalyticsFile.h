#pragma once
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

namespace android {

// Where the simulated Android side keeps what it would have sent to an analytics server: one JSON
// object a line in analytics.jsonl of a folder. Bytes that are not UTF-8 are written as U+FFFD;
// past the size limit the file becomes analytics.1.jsonl (replacing an older one) and a new one
// starts. Writing never throws: a file that cannot be written loses the line.
class AnalyticsFile {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    static constexpr const char* ROTATED_NAME = "analytics.1.jsonl";
    static constexpr std::uintmax_t DEFAULT_LIMIT = 8u * 1024u * 1024u;

    // No folder: nothing is written.
    void SetFolder(std::filesystem::path folder);
    std::filesystem::path Path() const;
    void SetLimit(std::uintmax_t bytes);

    // {"time", "call": "event", "name", "fields": {key: value, ...}} in the sent order.
    void AppendEvent(std::string_view name, std::span<const std::string> keys, std::span<const std::string> values);
    // {"time", "call": report, "level"}.
    void AppendLevelReport(std::string_view report, std::string_view levelId);

    // The line as it is written, without its time; for tests and the fuzz target.
    static std::string EventLine(std::string_view time, std::string_view name, std::span<const std::string> keys,
                                 std::span<const std::string> values);

private:
    void Append(const std::string& line);

    mutable std::mutex m_Mutex;
    std::filesystem::path m_Folder;
    std::uintmax_t m_Limit = DEFAULT_LIMIT;
};

}  // namespace android
