/*
 * Captures what GameLog writes and compares level and text line by line. One test covers plain
 * text, format strings with arguments and streamable values; the other covers a value whose
 * printing throws and the effect of the level threshold.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "game/core/GameLog.h"
#include "platform/framework/base/LogCapture.h"

namespace {

using game::GameLog;

struct Spot {
    int x, y;
};
// This operator is what lets LogDebug print a Spot, which reads Spot(3,4) for {3, 4}.
std::ostream& operator<<(std::ostream& out, const Spot& s) { return out << "Spot(" << s.x << "," << s.y << ")"; }

struct Broken {};
std::ostream& operator<<(std::ostream&, const Broken&) { throw std::runtime_error("cannot print"); }

TEST(GameLog, WritesEachFormAtItsLevel)
{
    fw::LogCapture log;
    const std::string braces = "level {1} ready";  // a runtime text is written as it is
    GameLog::LogDebug(braces);
    GameLog::LogDebug("loaded {} tables", 21);
    GameLog::LogDebug(Spot{3, 4});
    GameLog::LogDebug(2.5);
    GameLog::LogInfo("version {}", "1.0");
    GameLog::LogWarning("no row {}", 7);
    GameLog::LogError("table missing");
    GameLog::LogError("row {} of {}", 3, "DRGun");

    const auto lines = log.Lines();
    // Has to stop the test on a mismatch: the loop below indexes expected by the number of
    // captured lines, and a ninth line would read past the array.
    ASSERT_EQ(lines.size(), 8u);
    const std::pair<fw::LogLevel, std::string> expected[] = {
        {fw::LogLevel::Debug, "level {1} ready"}, {fw::LogLevel::Debug, "loaded 21 tables"},
        {fw::LogLevel::Debug, "Spot(3,4)"},       {fw::LogLevel::Debug, "2.5"},
        {fw::LogLevel::Info, "version 1.0"},      {fw::LogLevel::Warning, "no row 7"},
        {fw::LogLevel::Error, "table missing"},   {fw::LogLevel::Error, "row 3 of DRGun"},
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].Level, expected[i].first) << i;
        EXPECT_EQ(lines[i].Text, expected[i].second) << i;
    }
}

TEST(GameLog, NeverThrowsAndHonoursTheLevel)
{
    fw::LogCapture log;
    EXPECT_NO_THROW(GameLog::LogDebug(Broken{}));
    // The exception is swallowed, but it leaves one Debug line saying that the value could not be
    // formatted.
    EXPECT_EQ(log.Count(fw::LogLevel::Debug, "could not be formatted"), 1u);

    // The level is shared by the whole process, so it is put back for the tests that follow.
    const fw::LogLevel before = fw::Log::GetLevel();
    fw::Log::SetLevel(fw::LogLevel::Error);
    GameLog::LogDebug(Broken{});  // below the level: not even formatted
    GameLog::LogDebug("hidden {}", 1);
    GameLog::LogError("shown");
    fw::Log::SetLevel(before);
    // The two lines are the formatting failure from before the level change and "shown".
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "shown"));
}

}  // namespace
