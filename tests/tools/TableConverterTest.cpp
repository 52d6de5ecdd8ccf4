// The table converter as the build runs it: text masters in, binary tables out, and a bad master
// stops the build with a message naming the file and the line.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/data/tables/DataTableConverter.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a private folder with its masters under "in" and runs the real tool on them as a
// child process, so exit status, messages and files are judged as a build script would see them.
class TableConverterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* build = std::getenv("LONGSHOT_BUILD_DIR");
        // Skipping here keeps the test body from running. TearDown still runs, with m_Dir empty
        // and so nothing to remove.
        if (build == nullptr) {
            GTEST_SKIP() << "LONGSHOT_BUILD_DIR is not set";
        }
        m_Tool = fs::path(build) / "tools" / "tablec";
        ASSERT_TRUE(fs::exists(m_Tool)) << m_Tool;
        // The process id and the test name keep tests that run in parallel out of each other's
        // folders; the removal below clears what an earlier process with the same id may have
        // left.
        m_Dir = fs::temp_directory_path() / ("tablec-test-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_Dir);
        // Only "in" is made here. The tool has to make "out" itself for the conversion test to
        // pass.
        fs::create_directories(m_Dir / "in");
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(m_Dir, ec);
    }

    fs::path Write(const std::string& name, const std::string& text)
    {
        const fs::path path = m_Dir / "in" / name;
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the tool starts. Binary mode keeps the line ends as given.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Runs the tool on the inputs; returns its exit status and fills `output` with what it printed.
    int Run(const std::vector<fs::path>& inputs, std::string& output)
    {
        std::string command = m_Tool.string() + " " + (m_Dir / "out").string();
        for (const auto& input : inputs) command += " " + input.string();
        // Error output joins the pipe, so messages are found whichever stream the tool prints them
        // on.
        command += " 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) return -1;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
        // The pipe has been read to its end by now, so the tool can't block on a full pipe while
        // we wait for it.
        const int status = ::pclose(pipe);
        // -1 stands for a tool that did not exit by itself, such as one ended by a signal, and so
        // can't pass for the 0 or 1 the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static std::vector<std::uint8_t> ReadBytes(const fs::path& path)
    {
        // A file that can't be opened gives an empty vector, so a missing table shows up as a
        // failed comparison.
        std::ifstream in(path, std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    fs::path m_Tool;
    fs::path m_Dir;
};

// Each record is its length in bytes, then its fields. Row 1, 100 becomes 02 01 64; row 2, 300
// becomes 03 02 AC 02, since 300 = 44 + 2 * 128 and the low seven bits go first with the top bit
// set (0x2C | 0x80 = 0xAC). The "#" line gives no record.
TEST_F(TableConverterTest, ConvertsEachMasterIntoItsBinaryTable)
{
    const std::string reward = "#\tId\tFirstWinGold\n\t1\t100\n\t2\t300\n";
    const std::string named = "\t5\t7\n";  // LevelReward_Bonus: a second table of the same rows
    std::string output;
    ASSERT_EQ(Run({Write("LevelReward.txt", reward), Write("LevelReward_Bonus.txt", named)}, output), 0) << output;

    std::vector<std::uint8_t> expected;
    std::string error;
    // The converter called directly must agree with the tool's file, and the literal bytes below
    // pin both, so a change of format made in the shared code still fails.
    ASSERT_TRUE(game::DataTableConverter::TextToBinary("LevelReward", reward, expected, error)) << error;
    EXPECT_EQ(ReadBytes(m_Dir / "out" / "LevelReward.bytes"), expected);
    // Two records of id and one 7-bit integer each: 300 takes two bytes.
    EXPECT_EQ(expected, (std::vector<std::uint8_t>{0x02, 0x01, 0x64, 0x03, 0x02, 0xAC, 0x02}));
    EXPECT_EQ(ReadBytes(m_Dir / "out" / "LevelReward_Bonus.bytes"), (std::vector<std::uint8_t>{0x02, 0x05, 0x07}));
}

TEST_F(TableConverterTest, BadMastersFailAndLeaveNoTable)
{
    struct Case {
        std::string file;
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"LevelReward.txt", "\t1\t100\n\t2\tlots\n", "line 2"},
        {"SignIn.txt", "\t1\t0\n", "line 1"},  // a missing column
        {"Nothing.txt", "\t1\t2\n", "game.DRNothing"},
        {"A_B_C.txt", "\t1\t2\n", "not a valid data table name"},
    };
    for (const auto& c : cases) {
        std::string output;
        EXPECT_EQ(Run({Write(c.file, c.text)}, output), 1) << c.file;
        EXPECT_NE(output.find(c.file), std::string::npos) << output;
        EXPECT_NE(output.find(c.message), std::string::npos) << output;
        const std::string stem = fs::path(c.file).stem().string();
        EXPECT_FALSE(fs::exists(m_Dir / "out" / (stem + ".bytes"))) << c.file;
        // The temporary name is checked as well, so a failed run may not leave a partly written
        // file under either name.
        EXPECT_FALSE(fs::exists(m_Dir / "out" / (stem + ".bytes.tmp"))) << c.file;
    }
}

}  // namespace
