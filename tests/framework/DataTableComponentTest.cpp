// The data-table component over a real resource component and event bus: tables are read from a
// temporary asset root in the form their asset name selects, and each read reports exactly once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/framework/data/BinaryReader.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/data/LoadDataTableFailureEventArgs.h"
#include "platform/framework/data/LoadDataTableSuccessEventArgs.h"
#include "platform/framework/base/LogCapture.h"

namespace {

namespace fs = std::filesystem;

// Text: "<ignored>\t<id>\t<word>"; binary: a 7-bit id and a text.
class NameRow final : public fw::TableRow {
public:
    bool ParseDataRow(std::string_view line, void*) override
    {
        const auto a = line.find('\t');
        // Without a first tab the search must not go on: npos + 1 wraps to 0 and would search from
        // the start of the line again.
        const auto b = a == std::string_view::npos ? a : line.find('\t', a + 1);
        if (b == std::string_view::npos) return false;
        const std::string id(line.substr(a + 1, b - a - 1));
        // Digits only, so std::stoi always finds a number to convert, and a sign or a letter fails
        // the line.
        if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) return false;
        m_Id = std::stoi(id);
        m_Name = std::string(line.substr(b + 1));
        return true;
    }
    bool ParseDataRow(std::span<const std::uint8_t> bytes, void*) override
    {
        fw::BinaryReader reader(bytes);
        m_Id = reader.Read7BitEncodedInt32();
        m_Name = reader.ReadString();
        return reader.Ok();
    }
    int Id() const override { return m_Id; }
    const std::string& Name() const { return m_Name; }

private:
    int m_Id = 0;
    std::string m_Name;
};

// Each test gets its own asset directory, components and report lists. Successes and failures are
// kept apart, while the user data of both goes into one list in order of arrival.
class DataTableComponentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Root = fs::temp_directory_path() / ("longshot-datatable-" + std::to_string(::getpid()));
        fs::create_directories(m_Root);
        Write("Names.txt", "#\tId\tName\n\t1\tone\r\n\t2\ttwo\n");
        // Each record is its length, then the row: 5 covers one byte of id, one byte of text
        // length and the three letters of "one". Two such records make the 12 bytes.
        Write("Names.bytes", std::string("\x05\x01\x03one\x05\x02\x03two", 12));
        // The first line is good and the second has an id that is not a number, so the file can
        // show whether a partial table is kept.
        Write("Bad.txt", "\t1\tone\n\tx\tbroken\n");
        m_Resources.AddAssetRoot(m_Root);
        m_Events.Subscribe<fw::LoadDataTableSuccessEventArgs>(
            [this](const void*, const fw::LoadDataTableSuccessEventArgs& e) {
                m_Successes.push_back(e.DataTableAssetName());
                m_UserData.push_back(e.UserData());
            });
        m_Events.Subscribe<fw::LoadDataTableFailureEventArgs>(
            [this](const void*, const fw::LoadDataTableFailureEventArgs& e) {
                m_Failures.push_back(e.DataTableAssetName() + ": " + e.ErrorMessage());
                m_UserData.push_back(e.UserData());
            });
    }
    void TearDown() override
    {
        m_Resources.Shutdown();
        std::error_code ec;
        fs::remove_all(m_Root, ec);
    }

    void Write(const std::string& name, const std::string& bytes)
    {
        // Binary mode writes the bytes unaltered, including the mixed line ends of the text table.
        std::ofstream(m_Root / name, std::ios::binary) << bytes;
    }

    // Frames in the framework's order: events, then resource completions.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_Events.Update(0.016f, 0.016f);
            m_Resources.Update(0.016f, 0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    void RunUntilReported(std::size_t reports)
    {
        // Gives up after 2000 frames of at least 2 ms each, so a lost report ends in a failed
        // check and not in a hang.
        for (int i = 0; i < 2000 && m_Successes.size() + m_Failures.size() < reports; ++i) Frames(1);
        // Two more frames bring out a second report for the same read, if there were one.
        Frames(2);
    }

    static std::vector<std::string> Names(const fw::DataTable<NameRow>& table)
    {
        std::vector<std::string> names;
        for (const NameRow* row : table.GetAllDataRows()) names.push_back(row->Name());
        return names;
    }

    fs::path m_Root;
    fw::EventComponent m_Events;
    fw::ResourceComponent m_Resources;
    // Built from references to the two components above, so it has to be declared after them; it
    // is then also destroyed before them.
    fw::DataTableComponent m_Tables{m_Events, m_Resources};
    std::vector<std::string> m_Successes;
    std::vector<std::string> m_Failures;
    std::vector<void*> m_UserData;
};

TEST_F(DataTableComponentTest, ReadsTextAndBinaryByTheAssetNameEnding)
{
    int userData = 0;
    auto* text = m_Tables.CreateDataTable<NameRow>();
    // The same row type may have several tables as long as their names differ; the one above has
    // the empty name.
    auto* binary = m_Tables.CreateDataTable<NameRow>("Binary");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(binary, nullptr);
    m_Tables.ReadData(*text, "Names.txt", 100, &userData);
    m_Tables.ReadData(*binary, "Names.bytes", 100, &userData);
    EXPECT_EQ(text->Count(), 0);  // nothing arrives inside the call
    RunUntilReported(2);
    // The streamed text is evaluated only when the check fails, and then the list has a first
    // element.
    EXPECT_TRUE(m_Failures.empty()) << m_Failures.front();
    // The two reads may finish in either order, so the names are compared without regard to it.
    // The user data below is the same pointer for both for that reason.
    EXPECT_EQ((std::multiset<std::string>(m_Successes.begin(), m_Successes.end())),
              (std::multiset<std::string>{"Names.txt", "Names.bytes"}));
    EXPECT_EQ(m_UserData, (std::vector<void*>{&userData, &userData}));
    EXPECT_EQ(Names(*text), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(Names(*binary), Names(*text));
    // The table keeps its rows; the asset itself is let go.
    EXPECT_FALSE(m_Resources.IsAssetLoaded("Names.txt"));

    EXPECT_EQ(m_Tables.GetDataTable<NameRow>(), text);
    EXPECT_EQ(m_Tables.GetDataTable<NameRow>("Binary"), binary);
    EXPECT_EQ(m_Tables.Count(), 2);
    // The name picks the table: only "Binary" goes, and a second attempt finds nothing to destroy.
    EXPECT_TRUE(m_Tables.DestroyDataTable<NameRow>("Binary"));
    EXPECT_FALSE(m_Tables.HasDataTable<NameRow>("Binary"));
    EXPECT_FALSE(m_Tables.DestroyDataTable<NameRow>("Binary"));
}

TEST_F(DataTableComponentTest, FailuresAreReportedOnceWithAWarningNamingTheLine)
{
    fw::LogCapture log;
    auto* bad = m_Tables.CreateDataTable<NameRow>("Bad");
    auto* missing = m_Tables.CreateDataTable<NameRow>("Missing");
    auto* refused = m_Tables.CreateDataTable<NameRow>("Refused");
    m_Tables.ReadData(*bad, "Bad.txt", 100, nullptr);
    m_Tables.ReadData(*missing, "Nope.txt", 100, nullptr);
    // A name that climbs out of the asset root is refused, yet it must be reported like any other
    // failure, which makes three reports in all.
    m_Tables.ReadData(*refused, "../Names.txt", 100, nullptr);
    RunUntilReported(3);
    EXPECT_TRUE(m_Successes.empty());
    ASSERT_EQ(m_Failures.size(), 3u);
    EXPECT_EQ(bad->Count(), 0);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "Bad.txt"));
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "line 2"));
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "Nope.txt"));
}

TEST_F(DataTableComponentTest, ADuplicateTableIsRefusedAndADestroyedOneIsLeftAlone)
{
    fw::LogCapture log;
    ASSERT_NE(m_Tables.CreateDataTable<NameRow>(), nullptr);
    EXPECT_EQ(m_Tables.CreateDataTable<NameRow>(), nullptr);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "exists already"));

    auto* table = m_Tables.GetDataTable<NameRow>();
    // The read is still pending when its table is destroyed, as no frame runs before the next two
    // calls.
    m_Tables.ReadData(*table, "Names.txt", 100, nullptr);
    m_Tables.DestroyDataTable<NameRow>();
    // It has the same row type and the same empty name as the destroyed one, so an answer matched
    // by that key alone would fill the wrong table.
    auto* again = m_Tables.CreateDataTable<NameRow>();  // a new table under the same key
    RunUntilReported(1);
    // The caller still gets its one report, as a failure, and the new table stays empty.
    ASSERT_EQ(m_Failures.size(), 1u);
    EXPECT_NE(m_Failures[0].find("destroyed"), std::string::npos) << m_Failures[0];
    EXPECT_EQ(again->Count(), 0);
}

}  // namespace
