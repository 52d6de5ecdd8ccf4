/*
 * Tests language detection and the text dictionary of the localization component. Locale names are
 * mapped to languages directly and through the process environment, which a guard object clears
 * and later restores. Dictionary texts arrive one by one or through a parsing helper, and are read
 * back with their placeholders filled. Failures are checked by return value and, where a message
 * is expected, by a log capture that must exist before the call that logs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/framework/localization/LocalizationComponent.h"
#include "platform/framework/base/LogCapture.h"

namespace {

using fw::Language;
using fw::LocalizationComponent;

// Sets the three locale variables for one test and puts back what was there.
class LocaleEnvironment {
public:
    LocaleEnvironment()
    {
        for (int i = 0; i < 3; ++i) {
            const char* value = std::getenv(kNames[i]);
            // An empty optional means the variable was not set, which is different from set but
            // empty. The destructor needs that to decide between restoring and unsetting.
            if (value) m_Saved[i] = value;
            ::unsetenv(kNames[i]);
        }
    }
    // Runs even when a test fails midway, so later tests in the process see the original locale.
    ~LocaleEnvironment()
    {
        for (int i = 0; i < 3; ++i) {
            if (m_Saved[i])
                ::setenv(kNames[i], m_Saved[i]->c_str(), 1);
            else
                ::unsetenv(kNames[i]);
        }
    }
    void Set(const char* name, const char* value) { ::setenv(name, value, 1); }

private:
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> m_Saved[3];
};

TEST(LocalizationLanguage, LocaleNamesMapToLanguages)
{
    // Names may use an underscore or a hyphen, carry a charset or an @ modifier, and vary in
    // letter case, as in "RU_ru". A bare "zh" means simplified and a bare "pt" Portugal, so the
    // other variants need a region or script. Both "id" and the older code "in" give Indonesian,
    // while unsupported names give Unspecified.
    const struct {
        const char* locale;
        Language language;
    } cases[] = {
        {"en_US.UTF-8", Language::English},
        {"en", Language::English},
        {"pt_BR.UTF-8", Language::PortugueseBrazil},
        {"pt-BR", Language::PortugueseBrazil},
        {"pt_PT", Language::PortuguesePortugal},
        {"pt", Language::PortuguesePortugal},
        {"zh_CN.GB2312", Language::ChineseSimplified},
        {"zh_TW.UTF-8", Language::ChineseTraditional},
        {"zh_HK", Language::ChineseTraditional},
        {"zh-Hant", Language::ChineseTraditional},
        {"zh", Language::ChineseSimplified},
        {"de_DE@euro", Language::German},
        {"fr_FR", Language::French},
        {"it_IT", Language::Italian},
        {"id_ID", Language::Indonesian},
        {"in_ID", Language::Indonesian},
        {"ja_JP.eucJP", Language::Japanese},
        {"ko_KR", Language::Korean},
        {"RU_ru", Language::Russian},
        {"es_MX", Language::Spanish},
        {"th_TH", Language::Thai},
        {"vi_VN", Language::Vietnamese},
        {"C", Language::Unspecified},
        {"C.UTF-8", Language::Unspecified},
        {"POSIX", Language::Unspecified},
        {"nl_NL", Language::Unspecified},
        {"", Language::Unspecified},
    };
    for (const auto& c : cases) {
        // The quotes in the message keep a failure on the empty name readable.
        EXPECT_EQ(LocalizationComponent::LanguageFromLocaleName(c.locale), c.language) << "'" << c.locale << "'";
    }
}

TEST(LocalizationLanguage, SystemLanguageTakesTheFirstSetVariable)
{
    // Must come first: it removes the variables of the machine running the test, without which
    // "nothing set" would not hold.
    LocaleEnvironment env;
    const LocalizationComponent localization;
    EXPECT_EQ(localization.SystemLanguage(), Language::Unspecified) << "nothing set";
    // The variables are set from lowest to highest precedence, so each one that holds a value
    // overrides the answer before it.
    env.Set("LANG", "de_DE.UTF-8");
    EXPECT_EQ(localization.SystemLanguage(), Language::German);
    env.Set("LC_MESSAGES", "ja_JP.UTF-8");
    EXPECT_EQ(localization.SystemLanguage(), Language::Japanese);
    env.Set("LC_ALL", "");
    EXPECT_EQ(localization.SystemLanguage(), Language::Japanese) << "an empty variable counts as unset";
    // "C" counts as set and ends the search, so the result is Unspecified although LC_MESSAGES
    // still names Japanese.
    env.Set("LC_ALL", "C");
    EXPECT_EQ(localization.SystemLanguage(), Language::Unspecified);
}

TEST(LocalizationLanguage, UnspecifiedCannotBeSet)
{
    fw::LogCapture log;
    LocalizationComponent localization;
    EXPECT_EQ(localization.GetLanguage(), Language::Unspecified);
    localization.SetLanguage(Language::Korean);
    // Refused with a single warning, and the language chosen before stays in force.
    localization.SetLanguage(Language::Unspecified);
    EXPECT_EQ(localization.GetLanguage(), Language::Korean);
    EXPECT_EQ(log.Count(fw::LogLevel::Warning), 1u);
}

TEST(LocalizationDictionary, RawStringsKeepTheFirstTextOfAKey)
{
    LocalizationComponent localization;
    EXPECT_TRUE(localization.AddRawString("35", "Unlock at level {0}"));
    EXPECT_FALSE(localization.AddRawString("35", "other"));
    // Without arguments the text comes back as stored, placeholder included.
    EXPECT_EQ(localization.GetString("35"), "Unlock at level {0}");
    EXPECT_EQ(localization.GetString("35", 12), "Unlock at level 12");
    EXPECT_TRUE(localization.HasRawString("35"));
    // A missing key is nullopt here, whereas GetString further down returns a visible marker with
    // the key and logs a warning.
    EXPECT_EQ(localization.GetRawString("36"), std::nullopt);
    EXPECT_TRUE(localization.RemoveRawString("35"));
    EXPECT_FALSE(localization.RemoveRawString("35"));
    EXPECT_EQ(localization.DictionaryCount(), 0u);

    fw::LogCapture log;
    EXPECT_EQ(localization.GetString("35"), "<NoKey>35");
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "35"));
}

TEST(LocalizationDictionary, PlaceholdersAreFilledByIndex)
{
    // Every pattern is filled with "2.5" and "b". An index may repeat or come out of order. Index
    // 2 has no argument, so it is copied unchanged, as are braces without a number or without a
    // closing brace.
    const struct {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"x{0}", "x2.5"},           {"{1} of {0}", "b of 2.5"}, {"{0}{0}", "2.52.5"},
        {"{2} stays", "{2} stays"}, {"{x} {} {0", "{x} {} {0"}, {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocalizationComponent::FillPlaceholders(c.pattern, {"2.5", "b"}), c.expected) << c.pattern;
    }
    LocalizationComponent localization;
    localization.AddRawString("k", "{0} / {1}");
    // The float is written as 0.5, without trailing zeros, and the million without digit grouping.
    EXPECT_EQ(localization.GetString("k", 0.5f, 1000000), "0.5 / 1000000") << "one notation, whatever the locale";
}

TEST(LocalizationDictionary, DefaultHelperStopsAtADuplicateKey)
{
    fw::LogCapture log;
    LocalizationComponent localization;
    // Skips the comment and the blank line and accepts both line endings. The second row for key 1
    // ends the parse with false, so keys 1 and 2 keep their first texts and key 3 is never
    // reached.
    EXPECT_FALSE(localization.ParseData("# texts\r\n1\tPlay\r\n\r\n2\tLoading\n1\tAgain\n3\tNever\n"));
    EXPECT_EQ(localization.GetString("1"), "Play");
    EXPECT_EQ(localization.GetString("2"), "Loading");
    EXPECT_FALSE(localization.HasRawString("3")) << "rows after the duplicate are not added";
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "'1'"));

    LocalizationComponent other;
    // A row without a tab is an error, but an empty text is a valid table with no rows.
    EXPECT_FALSE(other.ParseData("no tab here"));
    EXPECT_TRUE(other.ParseData(""));
}

TEST(LocalizationDictionary, InstalledHelperIsUsedAndItsFailuresCaught)
{
    struct Throwing : fw::LocalizationHelper {
        bool ParseData(LocalizationComponent& manager, std::string_view text, void* userData) override
        {
            manager.AddRawString("seen", std::string(text));
            // Throws only when the caller passes user data, so one helper covers both success and
            // failure.
            if (userData != nullptr) throw std::runtime_error("no table");
            return true;
        }
    };
    LocalizationComponent localization;
    localization.SetLocalizationHelper(std::make_unique<Throwing>());
    // The argument reaches the helper as plain text, and the helper stores it under "seen" for the
    // check below.
    EXPECT_TRUE(localization.ParseData("Localization.txt"));
    EXPECT_EQ(localization.GetString("seen"), "Localization.txt");

    fw::LogCapture log;
    int marker = 0;
    // The exception does not escape ParseData: it becomes a false result and an error line that
    // contains the exception's message.
    EXPECT_FALSE(localization.ParseData("again", &marker));
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "no table"));
}

}  // namespace
