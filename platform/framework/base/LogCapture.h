#pragma once
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/base/Log.h"

namespace fw {

// Collects the log lines written while it lives, so a test can check that something was logged.
// Restores the sink it replaced when it goes.
class LogCapture {
public:
    struct Line {
        LogLevel Level;
        std::string Text;
    };

    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    std::vector<Line> Lines() const;
    // Lines at the level whose text contains the fragment (an empty fragment matches all).
    std::size_t Count(LogLevel level, std::string_view fragment = {}) const;
    bool Contains(LogLevel level, std::string_view fragment) const { return Count(level, fragment) > 0; }
    void Reset();

private:
    // Shared with the sink, so a line still in flight on another thread has somewhere to land.
    struct Store {
        std::mutex mutex;
        std::vector<Line> lines;
    };
    std::shared_ptr<Store> m_Store;
    Log::Sink m_Previous;
};

}  // namespace fw
