/*
 * Pins the text form of int, 64-bit int, float, double and bool values: one fixed notation when
 * writing, and std::nullopt when reading text that is not wholly a value. Most checks compare
 * against literals; the precision test also sends values through both directions, because that is
 * where digits get lost. The last test switches the whole process to a comma locale and expects
 * the same texts, then puts back the locale it found, since that setting is shared with the other
 * tests of the process.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "game/data/progress/ProgressValueText.h"

namespace game {
namespace {

using T = ProgressValueText;

TEST(ProgressValueText, WritesTheFixedNotation)
{
    EXPECT_EQ(T::FormatInt(-42), "-42");
    EXPECT_EQ(T::FormatInt64(INT64_C(1700000000123)), "1700000000123");
    EXPECT_EQ(T::FormatFloat(0.5f), "0.5");
    // Whole values are written without a decimal point or exponent, so the text of a float can
    // look like that of an int.
    EXPECT_EQ(T::FormatFloat(1250.0f), "1250");
    EXPECT_EQ(T::FormatFloat(0.1f), "0.1");
    EXPECT_EQ(T::FormatDouble(1.0), "1");
    EXPECT_EQ(T::FormatDouble(1700000000.25), "1700000000.25");
    EXPECT_EQ(T::FormatDouble(0.1), "0.1");
    EXPECT_EQ(T::FormatBool(true), "True");
    EXPECT_EQ(T::FormatBool(false), "False");
}

TEST(ProgressValueText, FloatsKeepSevenDigitsAndDoublesFifteen)
{
    // 12345678 does not fit 7 significant digits: it comes back as 12345680.
    EXPECT_EQ(T::ParseFloat(T::FormatFloat(12345678.0f)), 12345680.0f);
    const double seconds = 1712345678.123456;
    // Fifteen significant digits with ten before the point leave five after it, so .123456 is
    // rounded to .12346.
    EXPECT_EQ(T::FormatDouble(seconds), "1712345678.12346");
    EXPECT_DOUBLE_EQ(*T::ParseDouble(T::FormatDouble(seconds)), 1712345678.12346);
}

TEST(ProgressValueText, ReadsWhatItCanAndRefusesTheRest)
{
    struct IntCase {
        const char* text;
        std::optional<int> value;
    };
    // Outer blanks and one leading sign are accepted, but the rest must be a number to its end:
    // "7x" and "1.5" give nothing rather than 7 or 1. 99999999999 is beyond a 32-bit int and is
    // refused, not clamped.
    const IntCase ints[] = {
        {"7", 7},
        {" -3 ", -3},
        {"+5", 5},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"7x", std::nullopt},
        {"1.5", std::nullopt},
        {"99999999999", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
    };
    for (const auto& c : ints) EXPECT_EQ(T::ParseInt(c.text), c.value) << '"' << c.text << '"';

    struct BoolCase {
        const char* text;
        std::optional<bool> value;
    };
    // Letter case and outer blanks do not matter, but only the two words count; the digits 1 and 0
    // are not booleans.
    const BoolCase bools[] = {
        {"True", true},      {"false", false},      {" TRUE ", true},   {"1", std::nullopt},
        {"0", std::nullopt}, {"yes", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : bools) EXPECT_EQ(T::ParseBool(c.text), c.value) << '"' << c.text << '"';

    EXPECT_EQ(T::ParseFloat("0.5"), 0.5f);
    EXPECT_EQ(T::ParseFloat("1e3"), 1000.0f);
    EXPECT_EQ(T::ParseFloat("0,5"), std::nullopt);
    // A value out of range is refused instead of becoming infinity.
    EXPECT_EQ(T::ParseFloat("1e999"), std::nullopt);
    EXPECT_EQ(T::ParseDouble("abc"), std::nullopt);
    EXPECT_EQ(T::ParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());

    EXPECT_TRUE(T::IsBlank(""));
    EXPECT_TRUE(T::IsBlank(" \t\r\n"));
    EXPECT_FALSE(T::IsBlank(" 0 "));
}

// A player whose system uses a decimal comma reads and writes the same texts.
// A locale whose decimal mark is a comma: the system's (scripts/deps generates it), else one built
// here from the locale sources into a folder of the test's own.
bool UseCommaLocale(const std::filesystem::path& scratch)
{
    constexpr const char* name = "de_DE.UTF-8";
    if (std::setlocale(LC_ALL, name) != nullptr) return true;
    std::filesystem::create_directories(scratch);
    const std::string build = "localedef -i de_DE -f UTF-8 '" + (scratch / name).string() + "' >/dev/null 2>&1";
    // localedef can exit with a non-zero status for mere warnings and still write the locale, so
    // the build counts as failed only when the output is absent too.
    if (std::system(build.c_str()) != 0 && !std::filesystem::exists(scratch / name)) return false;
    // The C library looks in LOCPATH when setlocale runs, so the variable is needed only around
    // that call; the locale stays active after it is unset.
    setenv("LOCPATH", scratch.c_str(), 1);
    const bool set = std::setlocale(LC_ALL, name) != nullptr;
    unsetenv("LOCPATH");
    return set;
}

TEST(ProgressValueText, IgnoresTheProcessLocale)
{
    // A null locale only queries the current one. The result is copied because a later setlocale
    // call may overwrite the returned buffer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const auto scratch = std::filesystem::temp_directory_path() / ("longshot-locale-" + std::to_string(::getpid()));
    ASSERT_TRUE(UseCommaLocale(scratch)) << "no de_DE.UTF-8 locale and none could be built; run scripts/deps";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "the locale must write 0,5 for the test to mean anything";
    EXPECT_EQ(T::FormatFloat(0.5f), "0.5");
    EXPECT_EQ(T::ParseDouble("0.25"), 0.25);
    EXPECT_EQ(T::ParseFloat("0,25"), std::nullopt);
    std::setlocale(LC_ALL, previous.c_str());
    // With an error_code the removal does not throw, and it is no error if the folder was never
    // created because the system locale was found.
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
}

}  // namespace
}  // namespace game
