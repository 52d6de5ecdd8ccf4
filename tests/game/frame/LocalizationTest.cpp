/*
 * Checks the way from a text id to the string a label shows. Table rows are parsed, the helper
 * copies one language's column into the dictionary, and the label components read that dictionary
 * or fit their font size to the language. The fixture registers its own table and localization
 * components with GameManager, so no game has to be started. Rows and language must be set before
 * ParseData, because that call fills the dictionary.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/tables/DRLocalization.h"
#include "game/core/GameManager.h"
#include "game/frame/ui/CustomLocalizationHelper.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/frame/ui/LocalizeText.h"
#include "game/frame/ui/UITextLocalizedSizeFitter.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/localization/LocalizationComponent.h"
#include "platform/framework/base/LogCapture.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace {

using fw::Language;
using game::LocalizationExtension;
using game::LocalizedFontSize;
using game::TextId;

// Id 35 has a text in every column: the column's own name. Id 1 has no German text.
constexpr const char* kRows =
    "\t1\t\tMainPlay\tPLAY\tzhs-play\tru-play\tzht-play\tpt-play\tes-play\tth-play\tko-play\tja-play\tid-play\t\tvi-"
    "play\n"
    "\t35\t\tUnlockLevel\tUnlock at level {0}\tChineseSimplified\tRussian\tChineseTraditional\tPortuguese\tSpanish\t"
    "Thai\tKorean\tJapanese\tIndonesian\tGerman\tVietnamese\n";

// A row with an English text and the other eleven columns empty.
std::string Row(int id, const char* english)
{
    // Eleven tabs open the eleven empty columns, which gives the same 15 tabs as the full rows
    // above: four up to the English text and one before each further language.
    return "\t" + std::to_string(id) + "\t\tName\t" + english + std::string(11, '\t') + "\n";
}

class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest()
    {
        // GameManager gets plain addresses of fixture members, so the registry must be cleared
        // before those members are destroyed.
        game::GameManager::SetDataTable(&m_Tables);
        game::GameManager::SetLocalization(&m_Localization);
        m_Localization.SetLocalizationHelper(std::make_unique<game::CustomLocalizationHelper>());
    }
    // A destructor body runs before the members are destroyed, so the registry is empty by the
    // time the components go.
    ~LocalizationTest() override { game::GameManager::ClearRegistry(); }

    void LoadRows(const std::string& rows)
    {
        std::string error;
        // A failed assertion leaves only this helper; the test that called it runs on with the
        // failure recorded.
        ASSERT_TRUE(m_Tables.CreateDataTable<game::DRLocalization>()->ParseText(rows, nullptr, error)) << error;
    }

    fw::EventComponent m_Events;
    fw::ResourceComponent m_Resources;
    // Built from the two components above, so it has to be declared after them: members are
    // constructed in order of declaration.
    fw::DataTableComponent m_Tables{m_Events, m_Resources};
    fw::LocalizationComponent m_Localization;
};

TEST_F(LocalizationTest, EachLanguageReadsItsColumnAndTheRestReadEnglish)
{
    LoadRows(kRows);
    // French and Italian have no column and fall back to English, while both Portuguese variants
    // share one column. Every other language listed reads its own.
    const struct {
        Language language;
        const char* text;
    } cases[] = {
        {Language::English, "Unlock at level {0}"},
        {Language::French, "Unlock at level {0}"},
        {Language::Italian, "Unlock at level {0}"},
        {Language::ChineseSimplified, "ChineseSimplified"},
        {Language::ChineseTraditional, "ChineseTraditional"},
        {Language::German, "German"},
        {Language::Indonesian, "Indonesian"},
        {Language::Japanese, "Japanese"},
        {Language::Korean, "Korean"},
        {Language::PortugueseBrazil, "Portuguese"},
        {Language::PortuguesePortugal, "Portuguese"},
        {Language::Russian, "Russian"},
        {Language::Spanish, "Spanish"},
        {Language::Thai, "Thai"},
        {Language::Vietnamese, "Vietnamese"},
    };
    for (const auto& c : cases) {
        // A new component per language keeps a text from the previous round from satisfying the
        // check. The rows still come from the table the fixture registered.
        fw::LocalizationComponent localization;
        localization.SetLocalizationHelper(std::make_unique<game::CustomLocalizationHelper>());
        localization.SetLanguage(c.language);
        EXPECT_TRUE(localization.ParseData("Localization.txt"));
        EXPECT_EQ(LocalizationExtension::GetString(localization, TextId::UnlockLevel), c.text)
            << static_cast<int>(c.language);
    }

    m_Localization.SetLanguage(Language::German);
    ASSERT_TRUE(m_Localization.ParseData("Localization.txt"));
    // The fallback is chosen by language, not by cell: row 1 has PLAY in English, yet German
    // yields the empty text of its own column.
    EXPECT_EQ(LocalizationExtension::GetString(m_Localization, TextId::MainPlay), "") << "no fallback per row";
}

TEST_F(LocalizationTest, KeysAreTheDecimalIds)
{
    LoadRows(kRows);
    m_Localization.SetLanguage(Language::English);
    ASSERT_TRUE(m_Localization.ParseData("Localization.txt"));
    EXPECT_EQ(LocalizationExtension::Key(TextId::UnlockLevel), "35");
    EXPECT_EQ(m_Localization.GetString("35"), "Unlock at level {0}");
    EXPECT_EQ(LocalizationExtension::GetString(m_Localization, 35), "Unlock at level {0}");
    // The argument replaces the placeholder {0}, so 12 turns "Unlock at level {0}" into "Unlock at
    // level 12".
    EXPECT_EQ(LocalizationExtension::GetString(m_Localization, TextId::UnlockLevel, 12), "Unlock at level 12");
    EXPECT_EQ(m_Localization.DictionaryCount(), 2u);
}

TEST_F(LocalizationTest, DuplicateIdStopsTheFillingAndMissingTableFails)
{
    fw::LogCapture log;
    m_Localization.SetLanguage(Language::English);
    // No table has been created yet, so the parse has nothing to read and must report failure.
    EXPECT_FALSE(m_Localization.ParseData("Localization.txt"));
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "no localization table"));

    // Rows are added in order: 1 and 2 go in, the second 1 is refused and ends the parse, and 3 is
    // never reached. What was added before the duplicate stays.
    LoadRows(Row(1, "first") + Row(2, "second") + Row(1, "again") + Row(3, "third"));
    // Clears the error of the first parse, so the check below can only be met by the second one.
    log.Reset();
    EXPECT_FALSE(m_Localization.ParseData("Localization.txt"));
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "'1'"));
    EXPECT_EQ(m_Localization.GetString("1"), "first");
    EXPECT_EQ(m_Localization.GetString("2"), "second");
    EXPECT_FALSE(m_Localization.HasRawString("3")) << "rows after the duplicate are not added";
}

TEST_F(LocalizationTest, LocalizeTextReadsTheDictionaryOnEveryEnable)
{
    // The dictionary is filled by hand under the key that TextId::OK reads, so this test needs no
    // table.
    m_Localization.AddRawString("6", "OK");
    auto root = ui::Node::Create("form");
    ui::Node& label = root->AddChild("label");
    ui::Text& text = label.AddComponent<ui::Text>();
    text.SetText("as authored");
    // Adding the component to an active label already replaces the authored text. The number 99
    // has no entry, which shows that the text id decides.
    label.AddComponent<game::LocalizeText>(TextId::OK, 99);
    EXPECT_EQ(text.GetText(), "OK");

    // The new text does not reach the label by itself: it keeps OK while disabled and takes Fine
    // when it is enabled again.
    m_Localization.RemoveRawString("6");
    m_Localization.AddRawString("6", "Fine");
    label.SetActive(false);
    EXPECT_EQ(text.GetText(), "OK");
    label.SetActive(true);
    EXPECT_EQ(text.GetText(), "Fine");

    ui::Node& untouched = root->AddChild("title");
    ui::Text& title = untouched.AddComponent<ui::Text>();
    title.SetText("Sniper");
    // Key 6 does hold a text at this point, so a component that fell back on the number would show
    // Fine instead of Sniper.
    untouched.AddComponent<game::LocalizeText>(TextId::None, 6);
    untouched.SetActive(false);
    untouched.SetActive(true);
    EXPECT_EQ(title.GetText(), "Sniper") << "None leaves the label, whatever EnumIndex says";
}

TEST_F(LocalizationTest, SizeFitterPicksTheLanguagesEntryOrTheFirst)
{
    // The order matters, since the first entry also serves languages that have none. The German
    // entry has its own separator, to prove that the character is taken from the entry.
    const std::vector<LocalizedFontSize> entries{
        {.Language = Language::English, .FontSize = 30, .IsNeedLineFeed = false, .LineFeedChar = u'|'},
        {.Language = Language::Japanese, .FontSize = 22, .IsNeedLineFeed = true, .LineFeedChar = u'|'},
        {.Language = Language::German, .FontSize = 18, .IsNeedLineFeed = true, .LineFeedChar = u'\u00B7'},
    };
    // In the German case only the middle dot is that entry's line-feed character, so it becomes a
    // line break and the bar stays. The English entry asks for no line feeds, so its bars stay
    // too.
    const struct {
        Language language;
        const char* content;
        int fontSize;
        const char* shown;
    } cases[] = {
        {Language::English, "a|b|c", 30, "a|b|c"},
        {Language::Japanese, "a|b|c", 22, "a\nb\nc"},
        {Language::German, "x\u00B7y|z", 18, "x\ny|z"},
        {Language::Korean, "a|b", 30, "a|b"},  // no entry: the first one's size and line-feed settings
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        // Language and text are set before the fitter is added, because adding it is what applies
        // the size and the line breaks.
        m_Localization.SetLanguage(c.language);
        auto node = ui::Node::Create("label");
        ui::Text& text = node->AddComponent<ui::Text>();
        text.SetText(c.content);
        node->AddComponent<game::UITextLocalizedSizeFitter>(entries);
        EXPECT_EQ(text.FontSize(), c.fontSize);
        EXPECT_EQ(text.GetText(), c.shown);
    }

    fw::LogCapture log;
    auto node = ui::Node::Create("empty");
    ui::Text& text = node->AddComponent<ui::Text>();
    // A size set by hand makes an unwanted change visible: without entries the fitter chooses
    // nothing, logs an error and leaves 40 in place.
    text.SetFontSize(40);
    auto& fitter = node->AddComponent<game::UITextLocalizedSizeFitter>();
    EXPECT_FALSE(fitter.Chosen().has_value());
    EXPECT_EQ(text.FontSize(), 40);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "no font size entries"));
}

}  // namespace
