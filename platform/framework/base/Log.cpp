#include "platform/framework/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>

namespace fw {
namespace {

// Plain atomics, valid for the whole run, including static destruction after the state is gone.
std::atomic<int> g_Level{static_cast<int>(LogLevel::Debug)};
std::atomic<bool> g_Console{true};
std::atomic<bool> g_StateGone{false};

struct LogState {
    std::mutex sinkMutex;
    std::shared_ptr<const Log::Sink> sink;
    std::shared_ptr<spdlog::logger> logger;

    LogState()
    {
        // Our own logger object, not the registry's: nothing else can collide with its name.
        logger = std::make_shared<spdlog::logger>("longshot", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger->set_level(spdlog::level::trace);
        logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    }
    ~LogState() { g_StateGone.store(true); }
};

LogState& State()
{
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(Level level, std::string_view line)
{
    if (!IsEnabled(level)) return;
    if (g_StateGone.load()) {
        // Something logged while the program was already tearing down its statics.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        return;
    }
    LogState& state = State();
    if (g_Console.load(std::memory_order_relaxed)) {
        state.logger->log(ToSpd(level), "{}", line);
    }
    std::shared_ptr<const Sink> sink;
    {
        std::lock_guard lock(state.sinkMutex);
        sink = state.sink;
    }
    // Called outside the lock so a sink may itself log or swap the sink.
    if (sink && *sink) (*sink)(level, line);
}

void Log::SetLevel(Level level) { g_Level.store(static_cast<int>(level)); }

Log::Level Log::GetLevel() { return static_cast<Level>(g_Level.load()); }

bool Log::IsEnabled(Level level) { return static_cast<int>(level) >= g_Level.load(std::memory_order_relaxed); }

Log::Sink Log::SetSink(Sink sink)
{
    if (g_StateGone.load()) return {};
    LogState& state = State();
    std::shared_ptr<const Sink> next = sink ? std::make_shared<const Sink>(std::move(sink)) : nullptr;
    std::lock_guard lock(state.sinkMutex);
    std::shared_ptr<const Sink> previous = std::exchange(state.sink, std::move(next));
    return previous ? *previous : Sink{};
}

void Log::SetConsoleEnabled(bool enabled) { g_Console.store(enabled); }

}  // namespace fw
