/*
 * Gives game code log calls for debug, info, warning and error, with plain text or with a format
 * string and arguments. Plain text goes straight to Write, while formatted calls go through Emit,
 * which checks the level, formats and then calls Write. Exceptions are caught in both, so none
 * reaches the caller.
 */
#pragma once
#include <fmt/format.h>
#include <fmt/ostream.h>

#include <concepts>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "platform/framework/base/Log.h"

namespace game {

// The one door through which game code writes to the framework log. It never throws: a line that
// cannot be formatted is replaced by a note saying so. Any thread may log.
class GameLog {
public:
    GameLog() = delete;

    static void LogDebug(std::string_view text) noexcept { Write(fw::LogLevel::Debug, text); }
    // Needing at least one argument keeps a lone string on the overload above, where braces are
    // printed as they stand.
    template <class... Args>
    requires(sizeof...(Args) > 0) static void LogDebug(fmt::format_string<Args...> format, Args&&... args) noexcept
    {
        Emit(fw::LogLevel::Debug, format, std::forward<Args>(args)...);
    }
    // Any printable object, written at debug level.
    template <class T>
    requires(!std::convertible_to<const T&, std::string_view>) static void LogDebug(const T& value) noexcept
    {
        if (!fw::Log::IsEnabled(fw::LogLevel::Debug)) return;
        // Types that fmt can format are passed directly; others are wrapped and need an
        // operator<<. The branch not taken is not instantiated for T.
        if constexpr (fmt::is_formattable<T>::value)
            Emit(fw::LogLevel::Debug, "{}", value);
        else
            Emit(fw::LogLevel::Debug, "{}", fmt::streamed(value));
    }

    static void LogInfo(std::string_view text) noexcept { Write(fw::LogLevel::Info, text); }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void LogInfo(fmt::format_string<Args...> format, Args&&... args) noexcept
    {
        Emit(fw::LogLevel::Info, format, std::forward<Args>(args)...);
    }

    static void LogWarning(std::string_view text) noexcept { Write(fw::LogLevel::Warning, text); }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void LogWarning(fmt::format_string<Args...> format, Args&&... args) noexcept
    {
        Emit(fw::LogLevel::Warning, format, std::forward<Args>(args)...);
    }

    static void LogError(std::string_view text) noexcept { Write(fw::LogLevel::Error, text); }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void LogError(fmt::format_string<Args...> format, Args&&... args) noexcept
    {
        Emit(fw::LogLevel::Error, format, std::forward<Args>(args)...);
    }

private:
    static void Write(fw::LogLevel level, std::string_view text) noexcept;
    static void WriteUnformattable(fw::LogLevel level) noexcept;

    template <class... Args>
    static void Emit(fw::LogLevel level, fmt::format_string<Args...> format, Args&&... args) noexcept
    {
        // Checked first so that a disabled level costs no formatting, though the caller has still
        // evaluated the arguments.
        if (!fw::Log::IsEnabled(level)) return;
        try {
            Write(level, fmt::format(format, std::forward<Args>(args)...));
        } catch (...) {
            // The replacement is a fixed text, so it cannot fail in formatting again.
            WriteUnformattable(level);
        }
    }
};

}  // namespace game
