/*
 * Feeds key=value text and single entries into a ConfigComponent and reads them back through its
 * typed getters. Parsing goes on past a bad line: the good lines are stored, while each bad one
 * costs a warning and turns the result false. A getter whose key is missing or whose text does not
 * convert returns the caller's default.
 */
#include <gtest/gtest.h>

#include "platform/framework/data/ConfigComponent.h"
#include "platform/framework/base/LogCapture.h"

namespace {

using fw::ConfigComponent;

TEST(ConfigComponentTest, ParsesKeyValueLinesWithCommentsAndBlanks)
{
    ConfigComponent config;
    // The byte order mark stands before the first '#', so that line is a comment only if the mark
    // is skipped first.
    const char* text =
        "\xEF\xBB\xBF# ad units\r\n"
        "Ads.Banner = banner-unit\r\n"
        "\n"
        "   # indented comment\n"
        "Game.Url=https://example.invalid/a?b=c#frag\n"
        "Game.Speed= 1.5 \n"
        "Game.Lives=3\n"
        "Game.Debug=TRUE\n"
        "Empty=\n";
    EXPECT_TRUE(config.ParseData(text));
    EXPECT_EQ(config.Count(), 6u);
    EXPECT_EQ(config.GetString("Ads.Banner"), "banner-unit");
    EXPECT_EQ(config.GetString("Game.Url"), "https://example.invalid/a?b=c#frag") << "'=' and '#' inside a value stay";
    EXPECT_FLOAT_EQ(config.GetFloat("Game.Speed"), 1.5f);
    EXPECT_EQ(config.GetInt("Game.Lives"), 3);
    EXPECT_TRUE(config.GetBool("Game.Debug"));
    EXPECT_TRUE(config.HasConfig("Empty"));
    // A key with an empty value is present, so the default "d" is not used.
    EXPECT_EQ(config.GetString("Empty", "d"), "");
}

TEST(ConfigComponentTest, BadLinesAreSkippedAndReported)
{
    fw::LogCapture log;
    ConfigComponent config;
    EXPECT_FALSE(config.ParseData("Good=1\nno equals sign\n=value without key\nGood=2\nLast=x"));
    EXPECT_EQ(config.Count(), 2u);
    EXPECT_EQ(config.GetInt("Good"), 1) << "the first value stays";
    EXPECT_EQ(config.GetString("Last"), "x") << "a last line without newline counts";
    // One warning each for the line without '=', the empty key and the repeated "Good".
    EXPECT_EQ(log.Count(fw::LogLevel::Warning), 3u);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "line 2"));
}

TEST(ConfigComponentTest, TypedGettersFallBackToTheDefault)
{
    ConfigComponent config;
    config.AddConfig("Word", "abc");
    config.AddConfig("Number", "12");
    config.AddConfig("Fraction", "2.5");
    EXPECT_EQ(config.GetInt("Word", -1), -1);
    // "2.5" is not cut down to 2; text that is not wholly an integer yields the default.
    EXPECT_EQ(config.GetInt("Fraction", -1), -1);
    EXPECT_EQ(config.GetInt("Missing", -1), -1);
    EXPECT_FLOAT_EQ(config.GetFloat("Number"), 12.0f);
    EXPECT_TRUE(config.GetBool("Word", true));
    EXPECT_TRUE(config.GetBool("Missing", true));
    EXPECT_EQ(config.GetString("Missing", "def"), "def");
    EXPECT_FALSE(config.AddConfig("Word", "again"));
    EXPECT_FALSE(config.AddConfig("", "x"));
    EXPECT_TRUE(config.RemoveConfig("Word"));
    EXPECT_FALSE(config.RemoveConfig("Word"));
    EXPECT_FALSE(config.HasConfig("Word"));
}

}  // namespace
