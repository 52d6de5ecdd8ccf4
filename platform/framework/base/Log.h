#pragma once
#include <fmt/format.h>

#include <functional>
#include <string_view>
#include <utility>

namespace fw {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// The framework log: spdlog behind a small static front. Lines below the current level are not
// even formatted. Any thread may log.
class Log {
public:
    using Level = LogLevel;
    // Receives every line that passes the level, after the console has it. Tests use it to see
    // what was logged (see LogCapture); it may be called from any thread that logs.
    using Sink = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args)
    {
        Emit(Level::Debug, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Emit(Level::Info, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Emit(Level::Warning, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Emit(Level::Error, format, std::forward<Args>(args)...);
    }

    // Writes one finished line at a level.
    static void Write(Level level, std::string_view line);

    static void SetLevel(Level level);
    static Level GetLevel();
    static bool IsEnabled(Level level);

    // Installs a sink (an empty one removes it) and returns the one it replaces.
    static Sink SetSink(Sink sink);
    // Console output can be turned off, e.g. for benchmarks; the sink still hears every line.
    static void SetConsoleEnabled(bool enabled);

private:
    template <class... Args>
    static void Emit(Level level, fmt::format_string<Args...> format, Args&&... args)
    {
        if (!IsEnabled(level)) return;
        Write(level, fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace fw
