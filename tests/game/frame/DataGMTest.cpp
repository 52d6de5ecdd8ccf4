#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/models/DataGM.h"
#include "platform/framework/base/LogCapture.h"
#include "tests/game/data/ProgressFixture.h"

namespace game::testing {
namespace {

LevelInfoRecord Record(int levelId, std::vector<double> aimTime, double levelTime)
{
    return LevelInfoRecord{levelId, std::move(aimTime), levelTime};
}

std::vector<LevelInfoRecord> Records(const LevelInfoDic& dic) { return dic.Records(); }

LevelInfoDic DicOf(const std::vector<LevelInfoRecord>& records)
{
    LevelInfoDic dic;
    for (const LevelInfoRecord& record : records) dic.Put(record);
    return dic;
}

// The text a record is written as: indented JSON with the members in the record's order, then
// the separator; nothing before the first record.
TEST(DataGMRecords, WrittenAsIndentedObjectsInRecordOrderEachFollowedByTheSeparator)
{
    const std::string text = DataGM::GetLevelInfoStr(DicOf({Record(3, {1.5, 0.25}, 42.0), Record(1, {}, 7.125)}));
    EXPECT_EQ(text,
              "{\n"
              "  \"LevelId\": 3,\n"
              "  \"AimTime\": [\n"
              "    1.5,\n"
              "    0.25\n"
              "  ],\n"
              "  \"LevelTime\": 42.0\n"
              "}\n*\n"
              "{\n"
              "  \"LevelId\": 1,\n"
              "  \"AimTime\": [],\n"
              "  \"LevelTime\": 7.125\n"
              "}\n*\n");
    EXPECT_EQ(DataGM::GetLevelInfoStr(LevelInfoDic{}), "");
}

TEST(DataGMRecords, ReadBackEqualAndInTheSameOrder)
{
    const std::vector<LevelInfoRecord> records = {
        Record(12, {0.1, 2.0 / 3.0, 1e-9, 12345.678901234}, 98.76543210987),
        Record(-4, {}, 0.0),
        Record(2147483647, {3.0}, 1e12),
        Record(5, {0.0, 0.0}, -1.0),
    };
    fw::LogCapture log;
    const LevelInfoDic back = DataGM::GetLevelInfo(DataGM::GetLevelInfoStr(DicOf(records)));
    EXPECT_EQ(Records(back), records);
    EXPECT_EQ(log.Count(fw::LogLevel::Warning), 0u);
}

TEST(DataGMRecords, BlankTextsHoldNoRecords)
{
    for (const char* text : {"", " ", "\n\t\r ", "*", "**\n*  *", " \n*\n "}) {
        fw::LogCapture log;
        EXPECT_TRUE(DataGM::GetLevelInfo(text).Empty()) << '"' << text << '"';
        EXPECT_EQ(log.Count(fw::LogLevel::Warning), 0u) << '"' << text << '"';
    }
}

// A piece that is no record is skipped with one warning; the records around it still read.
TEST(DataGMRecords, APieceThatIsNoRecordIsSkippedWithAWarning)
{
    struct Case {
        const char* piece;
        const char* reason;
    };
    const Case cases[] = {
        {"{\"LevelId\": 2, \"AimTime\": [1.0", "not JSON"},
        {"hello", "not JSON"},
        {"[1, 2, 3]", "not an object"},
        {"{\"AimTime\": [], \"LevelTime\": 1}", "LevelId"},
        {"{\"LevelId\": \"2\", \"AimTime\": [], \"LevelTime\": 1}", "LevelId"},
        {"{\"LevelId\": 2.5, \"AimTime\": [], \"LevelTime\": 1}", "LevelId"},
        {"{\"LevelId\": 3000000000, \"AimTime\": [], \"LevelTime\": 1}", "out of range"},
        {"{\"LevelId\": -3000000000, \"AimTime\": [], \"LevelTime\": 1}", "out of range"},
        {"{\"LevelId\": 2, \"LevelTime\": 1}", "AimTime"},
        {"{\"LevelId\": 2, \"AimTime\": 1.0, \"LevelTime\": 1}", "AimTime"},
        {"{\"LevelId\": 2, \"AimTime\": [1.0, null], \"LevelTime\": 1}", "AimTime"},
        {"{\"LevelId\": 2, \"AimTime\": [1e400], \"LevelTime\": 1}", "skipped"},  // beyond a double
        {"{\"LevelId\": 2, \"AimTime\": []}", "LevelTime"},
        {"{\"LevelId\": 2, \"AimTime\": [], \"LevelTime\": \"1\"}", "LevelTime"},
        {"{\"LevelId\": 2, \"AimTime\": [], \"LevelTime\": -1e999}", "skipped"},
    };
    const std::string before = DataGM::GetLevelInfoStr(DicOf({Record(1, {0.5}, 10.0)}));
    const std::string after = DataGM::GetLevelInfoStr(DicOf({Record(3, {}, 30.0)}));
    for (const Case& c : cases) {
        fw::LogCapture log;
        const LevelInfoDic dic = DataGM::GetLevelInfo(before + c.piece + "*" + after);
        EXPECT_EQ(Records(dic), (std::vector{Record(1, {0.5}, 10.0), Record(3, {}, 30.0)})) << c.piece;
        EXPECT_EQ(log.Count(fw::LogLevel::Warning), 1u) << c.piece;
        EXPECT_EQ(log.Count(fw::LogLevel::Warning, c.reason), 1u) << c.piece;
    }
}

// A later piece of the same level replaces the earlier one in its place.
TEST(DataGMRecords, ALaterPieceOfTheSameLevelReplacesTheEarlierInItsPlace)
{
    const std::string text = DataGM::GetLevelInfoStr(DicOf({Record(3, {1.0}, 5.0), Record(4, {}, 6.0)})) +
                             DataGM::GetLevelInfoStr(DicOf({Record(3, {2.0, 2.5}, 9.0)}));
    EXPECT_EQ(Records(DataGM::GetLevelInfo(text)), (std::vector{Record(3, {2.0, 2.5}, 9.0), Record(4, {}, 6.0)}));
}

// Pieces need no separator text of their own making: any '*' cuts, blank pieces are nothing.
TEST(DataGMRecords, ReadsPiecesCutByBareStars)
{
    const LevelInfoDic dic = DataGM::GetLevelInfo(
        "*{\"LevelId\":7,\"AimTime\":[1,2],\"LevelTime\":3}**  {\"LevelTime\":4.5,\"AimTime\":[],\"LevelId\":8}");
    EXPECT_EQ(Records(dic), (std::vector{Record(7, {1.0, 2.0}, 3.0), Record(8, {}, 4.5)}));
}

// The manager over a real progress saver, as the game loads them.
class DataGMTest : public ProgressFixture {
protected:
    void SetUp() override { BootWithGM(); }

    void BootWithGM()
    {
        Boot(nullptr, [](fw::DataComponent& data) { data.Add<DataGM>(); });
    }
    void RestartWithGM()
    {
        Shut();
        BootWithGM();
    }
    DataGM& GM() { return *m_Data->Get<DataGM>(); }
};

TEST_F(DataGMTest, AFreshLoadHasNoRecordsAndNoOverrides)
{
    EXPECT_TRUE(GM().LevelInfo().Empty());
    EXPECT_EQ(GM().GunSensitivity(), -1.0f);
    EXPECT_EQ(GM().GunDragLerp(), 0.0f);
}

TEST_F(DataGMTest, EndingALevelTwiceKeepsOneRecordWithTheLaterTimesInTheFirstPlace)
{
    GM().SaveLevelInfo(3, {1.0, 2.0}, 40.0);
    GM().SaveLevelInfo(5, {0.5}, 20.0);
    GM().SaveLevelInfo(3, {3.5}, 55.5);
    const std::vector expected = {Record(3, {3.5}, 55.5), Record(5, {0.5}, 20.0)};
    EXPECT_EQ(Records(GM().LevelInfo()), expected);
    EXPECT_EQ(Store().GetGMLevelInfo(), DataGM::GetLevelInfoStr(GM().LevelInfo()));
    EXPECT_EQ(Records(DataGM::GetLevelInfo(Store().GetGMLevelInfo())), expected);
}

// The records reach the settings file with the next save and are read when the managers load.
TEST_F(DataGMTest, RecordsSurviveASaveAndAStartAfterIt)
{
    GM().SaveLevelInfo(2, {1.25, 0.75}, 31.5);
    GM().SaveLevelInfo(1, {}, 8.0);
    GM().SetGunSensitivity(0.8f);
    Prefs().SaveDB();
    RestartWithGM();
    EXPECT_EQ(Records(GM().LevelInfo()), (std::vector{Record(2, {1.25, 0.75}, 31.5), Record(1, {}, 8.0)}));
    EXPECT_EQ(GM().GunSensitivity(), -1.0f);
}

// Clearing forgets the records here only: quitting before a level ends keeps the stored ones, and
// the next level's end stores that level's record alone.
TEST_F(DataGMTest, ClearingLeavesTheStoredRecordsUntilTheNextLevelEnds)
{
    GM().SaveLevelInfo(1, {1.0}, 10.0);
    GM().SaveLevelInfo(2, {2.0}, 20.0);
    const std::string stored = Store().GetGMLevelInfo();
    GM().ClearLevelInfo();
    EXPECT_TRUE(GM().LevelInfo().Empty());
    EXPECT_EQ(Store().GetGMLevelInfo(), stored);

    Prefs().SaveDB();
    RestartWithGM();
    EXPECT_EQ(GM().LevelInfo().Count(), 2u);

    GM().ClearLevelInfo();
    GM().SaveLevelInfo(4, {0.5}, 12.0);
    EXPECT_EQ(Records(DataGM::GetLevelInfo(Store().GetGMLevelInfo())), (std::vector{Record(4, {0.5}, 12.0)}));
}

// A damaged stored text gives what it can: the sound records load, the rest is logged.
TEST_F(DataGMTest, ADamagedStoredTextLoadsItsSoundRecords)
{
    Store().SetGMLevelInfo(DataGM::GetLevelInfoStr(DicOf({Record(6, {1.0}, 2.0)})) + "{\"LevelId\": 7, \"Aim*" +
                           DataGM::GetLevelInfoStr(DicOf({Record(8, {}, 3.0)})));
    Prefs().SaveDB();
    fw::LogCapture log;
    RestartWithGM();
    EXPECT_EQ(Records(GM().LevelInfo()), (std::vector{Record(6, {1.0}, 2.0), Record(8, {}, 3.0)}));
    EXPECT_EQ(log.Count(fw::LogLevel::Warning, "DataGM"), 1u);
}

}  // namespace
}  // namespace game::testing
