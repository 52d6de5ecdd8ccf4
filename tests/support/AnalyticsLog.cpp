/*
 * Installs itself as the game's event sender and files each event twice, so the queries only read
 * the two lists. The sender it replaced is kept and put back at the end, so logs that overlap must
 * go in reverse order of making.
 */
#include "tests/support/AnalyticsLog.h"

#include <sstream>

namespace test {

AnalyticsLog::AnalyticsLog()
{
    // The sender captures this object's address, so the log must stay where it was built until the
    // destructor takes the sender out again.
    m_Previous = game::AnalyticsEvents::Instance().SetEventSender(
        [this](const std::string& name, const std::vector<std::string>& keys, const std::vector<std::string>& values) {
            events.emplace_back(name, OwnFields(keys, values));
            std::string line = name;
            for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) line += " " + keys[i] + "=" + values[i];
            lines.push_back(std::move(line));
        });
}

AnalyticsLog::~AnalyticsLog() { game::AnalyticsEvents::Instance().SetEventSender(std::move(m_Previous)); }

std::vector<std::vector<std::string>> AnalyticsLog::Named(std::string_view name) const
{
    std::vector<std::vector<std::string>> found;
    for (const auto& [n, values] : events)
        if (n == name) found.push_back(values);
    return found;
}

int AnalyticsLog::Count(std::string_view pattern) const
{
    std::vector<std::string> words;
    std::stringstream split{std::string(pattern)};
    for (std::string w; split >> w;) words.push_back(w);
    if (words.empty()) return 0;
    int n = 0;
    for (const std::string& line : lines) {
        // The added space makes words match whole, also at the line's end: "level=1" is not found
        // in "level=10". Words after the first may stand in any order.
        const std::string spaced = line + " ";
        bool match = spaced.rfind(words[0] + " ", 0) == 0;
        for (std::size_t i = 1; match && i < words.size(); ++i)
            match = spaced.find(" " + words[i] + " ") != std::string::npos;
        n += match ? 1 : 0;
    }
    return n;
}

int AnalyticsLog::Position(std::string_view name) const
{
    const std::string prefix = std::string(name) + " ";
    for (std::size_t i = 0; i < lines.size(); ++i)
        if ((lines[i] + " ").rfind(prefix, 0) == 0) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> AnalyticsLog::OwnFields(const std::vector<std::string>& keys,
                                                 const std::vector<std::string>& values)
{
    // The first key decides: with the common fields, 12 values leave the last 2; otherwise they
    // stay as they are.
    const bool common = !keys.empty() && keys.front() == game::AnalyticsEvents::Common::InstallDate;
    return common && values.size() >= 10 ? std::vector<std::string>(values.begin() + 10, values.end()) : values;
}

}  // namespace test
