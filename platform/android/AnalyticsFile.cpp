/*
 * Turns analytics calls into JSON lines and appends them to a file. The public Append methods
 * build the whole line first and hand it to the private Append, which rotates and writes under the
 * mutex that also guards the folder and the limit.
 */
#include "platform/android/AnalyticsFile.h"

#include <ctime>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

namespace android {

namespace {

using Json = nlohmann::ordered_json;

std::string LocalTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The _r form fills the caller's buffer, so threads logging at once do not share a result.
    localtime_r(&now, &local);
    char text[32];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return std::string(text, n);
}

std::string Dump(const Json& line)
{
    // Texts come from the game and may hold any bytes; a bad one is replaced, never thrown.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void AnalyticsFile::SetFolder(std::filesystem::path folder)
{
    const std::lock_guard lock(m_Mutex);
    m_Folder = std::move(folder);
}

std::filesystem::path AnalyticsFile::Path() const
{
    const std::lock_guard lock(m_Mutex);
    return m_Folder.empty() ? std::filesystem::path() : m_Folder / FILE_NAME;
}

void AnalyticsFile::SetLimit(std::uintmax_t bytes)
{
    const std::lock_guard lock(m_Mutex);
    m_Limit = bytes;
}

std::string AnalyticsFile::EventLine(std::string_view time, std::string_view name, std::span<const std::string> keys,
                                     std::span<const std::string> values)
{
    Json fields = Json::object();
    // The keys decide the fields: keys a, b with the single value 1 give a = "1" and b = "", and
    // surplus values are dropped. A repeated key keeps its first position and takes the last
    // value.
    for (std::size_t i = 0; i < keys.size(); ++i) fields[keys[i]] = i < values.size() ? values[i] : std::string();
    Json line = Json::object();
    line["time"] = time;
    line["call"] = "event";
    line["name"] = name;
    line["fields"] = std::move(fields);
    return Dump(line);
}

void AnalyticsFile::AppendEvent(std::string_view name, std::span<const std::string> keys,
                                std::span<const std::string> values)
{
    Append(EventLine(LocalTime(), name, keys, values));
}

void AnalyticsFile::AppendLevelReport(std::string_view report, std::string_view levelId)
{
    Json line = Json::object();
    line["time"] = LocalTime();
    line["call"] = report;
    line["level"] = levelId;
    Append(Dump(line));
}

void AnalyticsFile::Append(const std::string& line)
{
    const std::lock_guard lock(m_Mutex);
    if (m_Folder.empty()) return;
    // Built here because Path() would lock the same non-recursive mutex again.
    const std::filesystem::path path = m_Folder / FILE_NAME;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // The 1 counts the newline: with a limit of 100, a file of 90 bytes and a line of 10 make 101
    // and rotate. A file that does not exist yet sets ec, which skips the rename.
    if (!ec && size + line.size() + 1 > m_Limit) std::filesystem::rename(path, m_Folder / ROTATED_NAME, ec);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << line << '\n';
}

}  // namespace android
