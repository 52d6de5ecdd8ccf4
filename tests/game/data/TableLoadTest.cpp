// LoadDataTable over the framework's components: the table name picks the row class and the
// optional table name, and every authored table loads through it in both forms.
#include "longshot/SourceTree.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "game/data/tables/DRGun.h"
#include "game/data/tables/DRLocalization.h"
#include "game/data/tables/DataTableExtension.h"
#include "game/procedures/PreloadAssetList.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/data/LoadDataTableFailureEventArgs.h"
#include "platform/framework/data/LoadDataTableSuccessEventArgs.h"
#include "platform/framework/base/LogCapture.h"

namespace game {
namespace {

// Drives real event, resource and table components. A test adds its asset roots, starts loads with
// the fixture as user data, then calls RunUntil with the number of reports it expects; the
// outcomes gather in m_Loaded and m_Failed.
class TableLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Events.Subscribe<fw::LoadDataTableSuccessEventArgs>(
            [this](const void*, const fw::LoadDataTableSuccessEventArgs& e) {
                // Only loads started with this fixture as user data are counted, so each
                // LoadDataTable call in the tests has to pass this.
                if (e.UserData() == this) m_Loaded.insert(e.DataTableAssetName());
            });
        m_Events.Subscribe<fw::LoadDataTableFailureEventArgs>(
            [this](const void*, const fw::LoadDataTableFailureEventArgs& e) {
                if (e.UserData() == this) m_Failed.push_back(e.DataTableAssetName() + ": " + e.ErrorMessage());
            });
    }
    // Runs before the fixture's members are destroyed, so the resources shut down while the events
    // and tables still exist.
    void TearDown() override { m_Resources.Shutdown(); }

    // Pumps events and resources until successes and failures together reach the given number or
    // ten seconds pass. Running out of time is not reported here; the caller's checks on m_Loaded
    // and m_Failed show it.
    void RunUntil(std::size_t reports)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (m_Loaded.size() + m_Failed.size() < reports && std::chrono::steady_clock::now() < deadline) {
            m_Events.Update(0.016f, 0.016f);
            m_Resources.Update(0.016f, 0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The loop updates events before resources, so this extra update gives events raised by
        // the last resource update a chance to be delivered, including a report beyond the
        // expected number.
        m_Events.Update(0.016f, 0.016f);
    }

    fw::EventComponent m_Events;
    fw::ResourceComponent m_Resources;
    // Built from references to the two components above, so it must be declared after them; it is
    // then also destroyed before them.
    fw::DataTableComponent m_Tables{m_Events, m_Resources};
    // A multiset, because two tables may load from the same asset and both reports must count.
    std::multiset<std::string> m_Loaded;
    std::vector<std::string> m_Failed;
};

TEST_F(TableLoadTest, TableNamesChooseRowClassAndTableName)
{
    m_Resources.AddAssetRoot(std::filesystem::path(LONGSHOT_SOURCE_ASSETS));
    struct Case {
        std::string name;
        fw::LogLevel level;  // what is logged when nothing is created
        std::string logged;
    };
    fw::LogCapture log;
    DataTableExtension::LoadDataTable(m_Tables, "Gun", "tables/Gun.txt", this);
    DataTableExtension::LoadDataTable(m_Tables, "Gun_Extra", "tables/Gun.txt", this);
    EXPECT_EQ(m_Tables.Count(), 2);
    // A name that does not split into one or two parts gives a warning quoting the whole name. One
    // that splits but names no known row class gives an error quoting the class looked for: "_Gun"
    // has an empty first part, hence 'game.DR', and "Rifle" gives 'game.DRRifle'.
    for (const Case& c : std::vector<Case>{{"A_B_C", fw::LogLevel::Warning, "'A_B_C'"},
                                           {"", fw::LogLevel::Warning, "''"},
                                           {"_Gun", fw::LogLevel::Error, "'game.DR'"},
                                           {"Rifle", fw::LogLevel::Error, "'game.DRRifle'"}}) {
        // Cleared for each case so that the count of one covers this call alone.
        log.Reset();
        DataTableExtension::LoadDataTable(m_Tables, c.name, "tables/Gun.txt", this);
        EXPECT_EQ(log.Count(c.level, c.logged), 1u) << c.name;
        EXPECT_EQ(m_Tables.Count(), 2) << c.name;
    }
    // Only the two valid names are expected to report; the four refused ones start no load.
    RunUntil(2);
    EXPECT_TRUE(m_Failed.empty());
    EXPECT_EQ(m_Loaded, (std::multiset<std::string>{"tables/Gun.txt", "tables/Gun.txt"}));
    const auto* plain = m_Tables.GetDataTable<DRGun>();
    const auto* extra = m_Tables.GetDataTable<DRGun>("Extra");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(extra, nullptr);
    EXPECT_GT(plain->Count(), 0);
    EXPECT_EQ(extra->Count(), plain->Count());
    EXPECT_EQ(plain->GetAllDataRows().front()->GunName(), extra->GetAllDataRows().front()->GunName());
}

TEST_F(TableLoadTest, EveryTableLoadsThroughTheComponentInEitherForm)
{
    const char* buildDir = std::getenv("LONGSHOT_BUILD_DIR");
    if (buildDir == nullptr) GTEST_SKIP() << "LONGSHOT_BUILD_DIR is not set";
    // The package layout: generated binary tables first, then the source assets.
    m_Resources.AddAssetRoot(std::filesystem::path(buildDir) / "assets");
    m_Resources.AddAssetRoot(std::filesystem::path(LONGSHOT_SOURCE_ASSETS));
    for (const std::string_view name : PreloadAssetList::TableNames) {
        // Both forms use the same row class, so the binary one gets the optional name "Binary" to
        // stand beside the unnamed text table. Each listed name therefore yields two reports.
        DataTableExtension::LoadDataTable(m_Tables, name, "tables/" + std::string(name) + ".txt", this);
        DataTableExtension::LoadDataTable(m_Tables, std::string(name) + "_Binary",
                                          "tables/" + std::string(name) + ".bytes", this);
    }
    RunUntil(2 * PreloadAssetList::TableNames.size());
    // The streamed front() is evaluated only when the expectation fails, which is when the vector
    // has an element.
    EXPECT_TRUE(m_Failed.empty()) << m_Failed.front();
    EXPECT_EQ(m_Loaded.size(), 2 * PreloadAssetList::TableNames.size());
    for (const fw::DataTableBase* table : m_Tables.GetAllDataTables())
        EXPECT_GT(table->Count(), 0) << table->FullName();
    const auto* text = m_Tables.GetDataTable<DRLocalization>();
    const auto* binary = m_Tables.GetDataTable<DRLocalization>("Binary");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(binary, nullptr);
    EXPECT_EQ(binary->GetDataRow(35)->Japanese(), text->GetDataRow(35)->Japanese());
}

TEST_F(TableLoadTest, ABadRowFailsItsTableWithTheLineInTheWarning)
{
    const auto root = std::filesystem::temp_directory_path() / ("longshot-tableload-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    {
        std::ofstream(root / "Gun.txt") << "#\tId\tGunName\n"
                                        << "\t1\tA\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\n"
                                        << "\t2\tB\tloud\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\n";
        std::ofstream(root / "SignIn.txt") << "\t1\t0\t1\n\t2\t0\n";
    }
    m_Resources.AddAssetRoot(root);
    fw::LogCapture log;
    DataTableExtension::LoadDataTable(m_Tables, "Gun", "Gun.txt", this);
    DataTableExtension::LoadDataTable(m_Tables, "SignIn", "SignIn.txt", this);
    RunUntil(2);
    EXPECT_TRUE(m_Loaded.empty());
    ASSERT_EQ(m_Failed.size(), 2u);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "line 3"));  // wrong type in Gun.txt
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "line 2"));  // missing column in SignIn.txt
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

// A designer reading the failure learns the line, the column by index and header name, and why;
// a binary record keeps its reader's own reason.
TEST_F(TableLoadTest, AFailedRowNamesItsLineColumnAndReason)
{
    const auto root = std::filesystem::temp_directory_path() / ("longshot-tableerr-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    const std::string header =
        "#\tId\tGunName\tSound\tAttackValue\tShootIntervalTime\tAimType\tMagazine\t"
        "VibrateValue\tSentivity\tRecoil\tLensFov\tReloadTime\tMASS\tFieldOfFire\n";
    const std::string good = "\t1\tA\t1\t50\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\n";
    struct Case {
        const char* line;
        const char* message;
    };
    // Columns count from 0, and the leading tab makes column 0 an empty cell, so "fifty" is column
    // 4. The third row stops after column 9, which makes Recoil at 10 the first one absent. In the
    // last row the extra cell 15 is empty and passes, while the "9" in 16 is reported, without a
    // name because the header ends at 14.
    const Case cases[] = {
        {"\t2\tB\t1\tfifty\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1", "line 3, column 4 (AttackValue): \"fifty\" is not a float"},
        {"\tx\tB\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1", "line 3, column 1 (Id): \"x\" is not an integer"},
        {"\t2\tB\t1\t1\t1\t1\t1\t1\t1", "line 3, column 10 (Recoil): the line ends before it"},
        {"\t2\tB\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t\t9", "line 3, column 16: a cell too many: \"9\""},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string asset = "Gun" + std::to_string(++n) + ".txt";
        std::ofstream(root / asset) << header << good << c.line << "\n";
    }
    // The binary record of a gun whose name claims more bytes than the record holds.
    std::ofstream(root / "Gun.bytes", std::ios::binary) << std::string(
        "\x03\x01\x7F"
        "A",
        4);
    m_Resources.AddAssetRoot(root);
    for (int i = 1; i <= n; ++i) {
        // Each load needs its own optional name, T1 to T4, because all of them create tables of
        // the same row class.
        DataTableExtension::LoadDataTable(m_Tables, "Gun_T" + std::to_string(i), "Gun" + std::to_string(i) + ".txt",
                                          this);
    }
    DataTableExtension::LoadDataTable(m_Tables, "Gun_Bin", "Gun.bytes", this);
    RunUntil(n + 1);
    ASSERT_EQ(m_Failed.size(), static_cast<std::size_t>(n + 1));
    for (const Case& c : cases) {
        bool found = false;
        // Nothing here relies on the order in which loads finish, so each message is searched for
        // in all failures.
        for (const std::string& failed : m_Failed) found = found || failed.find(c.message) != std::string::npos;
        EXPECT_TRUE(found) << c.message;
    }
    bool binaryReason = false;
    for (const std::string& failed : m_Failed) {
        // The last ": " must come after "record 1", which shows that a reason follows the record's
        // position instead of the message ending there.
        binaryReason = binaryReason ||
                       (failed.find("Gun.bytes") != std::string::npos && failed.find("record 1") != std::string::npos &&
                        failed.rfind(": ") > failed.find("record 1"));
    }
    EXPECT_TRUE(binaryReason) << "the binary record's failure keeps the reader's reason";
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

TEST_F(TableLoadTest, ASecondRowWithAnIdIsWarnedWithBothLines)
{
    const auto root = std::filesystem::temp_directory_path() / ("longshot-tabledup-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    std::ofstream(root / "SignIn.txt") << "#\tId\tDay\tCoin\n\t1\t0\t1\n\t2\t0\t5\n\n\t1\t0\t9\n";
    m_Resources.AddAssetRoot(root);
    fw::LogCapture log;
    DataTableExtension::LoadDataTable(m_Tables, "SignIn", "SignIn.txt", this);
    RunUntil(1);
    EXPECT_EQ(m_Loaded.size(), 1u) << "a duplicate is a warning, not a failure";
    // Exactly one warning: neither the blank line nor the header may add another.
    EXPECT_EQ(log.Count(fw::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "DRSignIn: id 1 at line 5 is already at line 2"));
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

}  // namespace
}  // namespace game
