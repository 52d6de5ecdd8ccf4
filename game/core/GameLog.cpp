#include "game/core/GameLog.h"

namespace game {

void GameLog::Write(fw::LogLevel level, std::string_view text) noexcept
{
    try {
        fw::Log::Write(level, text);
    } catch (...) {
        // A log line is never worth stopping the game for.
    }
}

void GameLog::WriteUnformattable(fw::LogLevel level) noexcept { Write(level, "(a log line could not be formatted)"); }

}  // namespace game
