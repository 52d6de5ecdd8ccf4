/*
 * Records log lines by replacing the log's sink, and puts the earlier sink back on destruction.
 * Nested captures must therefore end in reverse order of creation. While one is installed, the
 * earlier sink hears nothing.
 */
#include "platform/framework/base/LogCapture.h"

namespace fw {

LogCapture::LogCapture() : m_Store(std::make_shared<Store>())
{
    m_Previous = Log::SetSink([store = m_Store](LogLevel level, std::string_view text) {
        std::lock_guard lock(store->mutex);
        store->lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(m_Previous)); }

std::vector<LogCapture::Line> LogCapture::Lines() const
{
    // Copied under the lock, so callers can walk the result while logging continues.
    std::lock_guard lock(m_Store->mutex);
    return m_Store->lines;
}

std::size_t LogCapture::Count(LogLevel level, std::string_view fragment) const
{
    std::lock_guard lock(m_Store->mutex);
    std::size_t n = 0;
    for (const Line& line : m_Store->lines) {
        if (line.Level == level && line.Text.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

void LogCapture::Reset()
{
    std::lock_guard lock(m_Store->mutex);
    m_Store->lines.clear();
}

}  // namespace fw
