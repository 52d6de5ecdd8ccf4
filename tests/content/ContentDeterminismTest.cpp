// The committed content is exactly what the generator makes: two runs into fresh folders give the
// same bytes, and those are the bytes under assets/. A generator change without a rerun, or a
// committed file the generator no longer makes, fails here.
#include "longshot/SourceTree.h"
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/contentgen/Generate.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = LONGSHOT_SOURCE_ASSETS;

std::vector<char> ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every regular file under `root`, by its name relative to it.
std::map<std::string, fs::path> Tree(const fs::path& root)
{
    std::map<std::string, fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) files.emplace(fs::relative(entry.path(), root).generic_string(), entry.path());
    }
    return files;
}

class ContentDeterminismTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* build = std::getenv("LONGSHOT_BUILD_DIR");
        if (build == nullptr) GTEST_SKIP() << "LONGSHOT_BUILD_DIR is not set";
        m_Tool = fs::path(build) / "tools" / "contentgen" / "contentgen";
        ASSERT_TRUE(fs::exists(m_Tool)) << m_Tool;
        m_Dir = fs::temp_directory_path() / ("contentgen-test-" + std::to_string(::getpid()));
        fs::remove_all(m_Dir);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(m_Dir, ec);
    }

    fs::path Run(const std::string& name)
    {
        const fs::path out = m_Dir / name;
        const std::string command = m_Tool.string() + " --out " + out.string() + " > /dev/null";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        return out;
    }

    fs::path m_Tool;
    fs::path m_Dir;
};

TEST_F(ContentDeterminismTest, TwoRunsAndTheCommittedAssetsHoldTheSameBytes)
{
    const auto first = Tree(Run("first"));
    const auto second = Tree(Run("second"));
    ASSERT_FALSE(first.empty());

    std::set<std::string> firstNames, secondNames;
    for (const auto& [name, path] : first) firstNames.insert(name);
    for (const auto& [name, path] : second) secondNames.insert(name);
    ASSERT_EQ(firstNames, secondNames);

    std::set<fs::path> folders;
    for (const auto& [name, path] : first) {
        EXPECT_EQ(ReadBytes(path), ReadBytes(second.at(name))) << name << " differs between two runs";
        const fs::path committed = kAssets / name;
        ASSERT_TRUE(fs::exists(committed)) << name << " is generated but not committed: run contentgen --out assets";
        EXPECT_EQ(ReadBytes(path), ReadBytes(committed)) << name << " is stale: run contentgen --out assets";
        folders.insert(fs::path(name).parent_path());
    }
    // A folder the generator writes holds nothing else: a file it stopped making must go.
    for (const fs::path& folder : folders) {
        for (const auto& entry : fs::directory_iterator(kAssets / folder)) {
            if (!entry.is_regular_file()) continue;
            const std::string name = (folder / entry.path().filename()).generic_string();
            EXPECT_TRUE(firstNames.count(name)) << name << " is committed but no longer generated";
        }
    }
}

// Two runs in one process give the same files too: no state survives from one run to the next.
TEST(ContentGeneratorTest, ASecondRunInTheSameProcessMakesTheSameFiles)
{
    const contentgen::FileSet first = contentgen::GenerateAll();
    const contentgen::FileSet second = contentgen::GenerateAll();
    ASSERT_EQ(first.Files().size(), second.Files().size());
    for (const auto& [name, bytes] : first.Files()) {
        const contentgen::Bytes* again = second.Find(name);
        ASSERT_NE(again, nullptr) << name;
        EXPECT_TRUE(bytes == *again) << name;
    }
}

}  // namespace
