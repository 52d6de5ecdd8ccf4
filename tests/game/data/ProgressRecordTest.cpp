/*
 * Checks how a saved progress record becomes named entries again, and how the record itself passes
 * through JSON. Names and values are two parallel lists joined by position, with names in plain
 * text and values enciphered, so reading needs the key the fixture sets. A name such as "Gun|1*2"
 * folds several items into one family entry, whose value folds the same way. The damage cases fix
 * how much is lost: one entry when its own content is bad, the whole record when the two lists do
 * not pair up.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "game/data/progress/PrefsCipher.h"
#include "game/data/progress/PrefsDataPoint.h"
#include "game/data/progress/PrefsRecordReader.h"

namespace game {
namespace {

class PrefsRecordReaderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(PrefsCipher::SetKey("12345678")); }
    void TearDown() override { PrefsCipher::ResetKey(); }

    // Builds a record as a save would hold it: each name as given, its value enciphered under the
    // current key at the same index.
    static PrefsDataPoint Record(const std::vector<std::pair<std::string, std::string>>& plain)
    {
        PrefsDataPoint record("Progress");
        // A new record has no lists at all; emplace makes them present though empty, which the
        // reader treats differently from absent.
        record.NodeNames.emplace();
        record.NodeValues.emplace();
        for (const auto& [name, value] : plain) {
            record.NodeNames->push_back(name);
            record.NodeValues->push_back(PrefsCipher::Encrypt(value));
        }
        return record;
    }
};

TEST_F(PrefsRecordReaderTest, UnfoldsPlainAndFamilyChildren)
{
    // The mark in the name decides that an entry is a family. "GunUnlock|1*2*3" with
    // "|True**False" gives 1=True, 2=empty and 3=False; "Tasks" has no mark in its name, so its
    // value is kept whole.
    const auto result = PrefsRecordReader::Read(Record({
        {"Coin", "1250"},
        {"GunUnlock|1*2*3", "|True**False"},
        {"Single|7", "|5"},
        {"Tasks", "a|b*c"},  // a plain value may hold the marks
    }));
    EXPECT_TRUE(result.Problems.empty());
    ASSERT_EQ(result.Entries.size(), 4u);

    EXPECT_FALSE(result.Entries[0].IsFamily);
    EXPECT_EQ(result.Entries[0].Name, "Coin");
    EXPECT_EQ(result.Entries[0].Value, "1250");

    const auto& family = result.Entries[1];
    EXPECT_TRUE(family.IsFamily);
    EXPECT_EQ(family.Name, "GunUnlock");
    EXPECT_EQ(family.Value, "");
    ASSERT_EQ(family.Items.size(), 3u);
    EXPECT_EQ(family.Items[0].Name, "1");
    EXPECT_EQ(family.Items[0].Value, "True");
    // The empty item keeps its place; dropping it would move False from item 3 to item 2.
    EXPECT_EQ(family.Items[1].Value, "");
    EXPECT_EQ(family.Items[2].Name, "3");
    EXPECT_EQ(family.Items[2].Value, "False");

    ASSERT_EQ(result.Entries[2].Items.size(), 1u);
    EXPECT_EQ(result.Entries[2].Items[0].Value, "5");

    EXPECT_FALSE(result.Entries[3].IsFamily);
    EXPECT_EQ(result.Entries[3].Value, "a|b*c");
}

TEST_F(PrefsRecordReaderTest, ARecordNeverSavedGivesNothing)
{
    // Both lists absent means nothing was saved yet, which is no problem, whereas names without
    // values count as damage in the test below.
    const auto result = PrefsRecordReader::Read(PrefsDataPoint("Progress"));
    EXPECT_TRUE(result.Entries.empty());
    EXPECT_TRUE(result.Problems.empty());
}

// Damage costs only the entries it touches: every readable entry still loads.
// A value that cannot be read costs its own entry; lists that do not pair up cost everything they
// pair, since a value read by position could land under another name.
TEST_F(PrefsRecordReaderTest, DamageCostsTheEntriesItTouchesAndNoValueShiftsToAnotherName)
{
    struct Case {
        const char* what;
        PrefsDataPoint record;
        std::vector<std::string> loaded;  // names of the entries that load
        // Set when the outer lists differ in length or one is absent. A family whose own items do
        // not match is not misaligned in this sense.
        bool misaligned = false;
    };
    auto wrongKey = Record({{"Coin", "10"}, {"Level", "3"}});
    // The key is swapped just long enough to encipher the second value, then restored so that the
    // first one stays readable.
    ASSERT_TRUE(PrefsCipher::SetKey("87654321"));
    (*wrongKey.NodeValues)[1] = PrefsCipher::Encrypt("3");
    ASSERT_TRUE(PrefsCipher::SetKey("12345678"));

    auto badBase64 = Record({{"Coin", "10"}, {"Level", "3"}});
    (*badBase64.NodeValues)[0] = "%%%";
    auto moreNames = Record({{"Coin", "10"}, {"Level", "3"}});
    // Leaves two names and one value. Coin still has a value at its index, yet it is not loaded,
    // since nothing tells which value went missing.
    moreNames.NodeValues->pop_back();
    auto moreValues = Record({{"Coin", "10"}});
    moreValues.NodeValues->push_back(PrefsCipher::Encrypt("3"));
    auto noValues = Record({{"Coin", "10"}});
    noValues.NodeValues.reset();

    std::vector<Case> cases;
    cases.push_back({"wrong key on one value", wrongKey, {"Coin"}});
    cases.push_back({"invalid Base64", badBase64, {"Level"}});
    cases.push_back({"more names than values", moreNames, {}, true});
    cases.push_back({"more values than names", moreValues, {}, true});
    cases.push_back({"no values at all", noValues, {}, true});
    // The name is folded but the value lacks its leading mark, so Gun is dropped and Coin after it
    // still loads.
    cases.push_back({"family folded on one side only", Record({{"Gun|1*2", "True*False"}, {"Coin", "1"}}), {"Coin"}});
    // Three item names meet two values; the family is dropped as a whole instead of being filled
    // in part.
    cases.push_back({"family with fewer values", Record({{"Gun|1*2*3", "|True*False"}, {"Coin", "1"}}), {"Coin"}});
    // A family with nothing before its mark counts as unnamed, just like an empty plain name.
    cases.push_back({"empty names", Record({{"", "1"}, {"|1", "|2"}, {"Coin", "1"}}), {"Coin"}});
    for (const auto& c : cases) {
        const auto result = PrefsRecordReader::Read(c.record);
        // Each case must report a problem, even where other entries load, so that a loss is never
        // silent.
        EXPECT_FALSE(result.Problems.empty()) << c.what;
        std::vector<std::string> loaded;
        for (const auto& entry : result.Entries) loaded.push_back(entry.Name);
        EXPECT_EQ(loaded, c.loaded) << c.what;
        EXPECT_EQ(result.Misaligned, c.misaligned) << c.what;
    }
}

TEST(PrefsDataPoint, JsonKeepsAbsentListsAbsent)
{
    std::vector<std::string> problems;
    PrefsDataPoint never("Progress");
    const auto back = PrefsDataPoint::FromJson(never.ToJson(), problems);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->RootName, "Progress");
    // Absent must not come back as an empty list, or a record never saved would look like one
    // saved with no entries.
    EXPECT_FALSE(back->NodeNames);
    EXPECT_FALSE(back->NodeValues);

    PrefsDataPoint saved("Progress");
    saved.NodeNames = std::vector<std::string>{"Coin", "Gun|1"};
    saved.NodeValues = std::vector<std::string>{"x", "y"};
    const auto again = PrefsDataPoint::FromJson(saved.ToJson(), problems);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->NodeNames, saved.NodeNames);
    EXPECT_EQ(again->NodeValues, saved.NodeValues);
    // Both conversions above share this list, so the check covers the two of them.
    EXPECT_TRUE(problems.empty());
}

TEST(PrefsDataPoint, MalformedJsonIsNamed)
{
    std::vector<std::string> problems;
    EXPECT_FALSE(PrefsDataPoint::FromJson(nlohmann::json::array(), problems));
    EXPECT_FALSE(PrefsDataPoint::FromJson(nlohmann::json{{"RootName", "P"}, {"NodeNames", 3}}, problems));

    // Drops whatever the refused documents reported, so the count below belongs to the mixed one.
    problems.clear();
    const auto mixed = PrefsDataPoint::FromJson(
        nlohmann::json{{"RootName", "P"}, {"NodeNames", {"Coin", 5}}, {"NodeValues", {"a", "b"}}}, problems);
    ASSERT_TRUE(mixed);
    // The number among the names becomes an empty string instead of being removed, so the lists
    // stay at two each and "b" cannot slide under another name. The reader then drops the unnamed
    // entry.
    EXPECT_EQ((*mixed->NodeNames)[1], "");
    EXPECT_EQ(problems.size(), 1u);
}

}  // namespace
}  // namespace game
