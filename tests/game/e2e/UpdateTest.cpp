// The whole updatable start against a loopback server fed by the server tool: two changed
// resources are downloaded, shown, verified and read before the package, and a second start
// downloads nothing; bad servers are refused or retried with the player told, nothing is written
// outside the data folder and nothing half-written is left where it would be read; the
// executable starts against the address in its build information.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "game/data/tables/DRMusic.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/procedures/ProcedurePreload.h"
#include "game/procedures/ProcedureUpdateResources.h"
#include "game/procedures/ProcedureUpdateVersion.h"
#include "platform/framework/data/DataTableComponent.h"
#include "tests/game/frame/UpdateResourcesFixture.h"

// POSIX leaves the declaration of environ to the program. RunProgram passes it on, so a child gets
// the same environment as the test.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs a program with its arguments, no shell between; its exit status, or -1.
int RunProgram(const std::vector<std::string>& args)
{
    // posix_spawn wants an array of char* that ends in a null pointer. The entries borrow the
    // strings in args, which outlive the call, so nothing is copied or freed here.
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // The first argument is used as the path of the program and is not looked up in PATH, so
    // callers pass a full path and never an empty list. The call returns its error number
    // directly, and any value but 0 means no child was started.
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) < 0) return -1;
    // A child ended by a signal has no exit status and gives -1. Real statuses lie between 0 and
    // 255, so -1 cannot be mistaken for one.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class UpdateTest : public test::UpdatableGameFixture {
protected:
    UpdateTest()
    {
        // getenv gives null for an unset variable, and a path must not be built from null.
        // m_BuildDir then stays empty, which SetUp takes as the reason to skip.
        const char* buildDir = std::getenv("LONGSHOT_BUILD_DIR");
        if (buildDir != nullptr) m_BuildDir = buildDir;
    }
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp and the test body is not run, so the bodies may rely on
        // both the folder and the tool being there.
        if (m_BuildDir.empty()) GTEST_SKIP() << "LONGSHOT_BUILD_DIR names the build folder with the server tool";
        if (!fs::exists(m_BuildDir / "tools" / "respack")) GTEST_SKIP() << "the server tool is not built";
    }

    // The server's assets: the package with two resources changed, packed by the server tool.
    void Serve(std::int32_t resourceVersion)
    {
        // The order matters: copy the package, change two files, pack the result, then publish it.
        // The method returns void because the ASSERT macros leave it with a bare return.
        const fs::path source = m_Dir.Path() / "server-assets";
        const fs::path out = m_Dir.Path() / "server-out";
        // Leftovers of an earlier call have to go first, because the recursive copy below refuses
        // to overwrite files that exist.
        fs::remove_all(source);
        fs::remove_all(out);
        fs::copy(AssetRoot(), source, fs::copy_options::recursive);
        std::string music = ReadFile(source / "tables" / "Music.txt");
        // The search text spans the name, the flag and the volume, so a plain mention of bgm_main
        // elsewhere does not match. Without the check, replace would throw on npos.
        const auto row = music.find("\tbgm_main\tFalse\t0.6");
        ASSERT_NE(row, std::string::npos);
        music.replace(row, std::string("\tbgm_main\tFalse\t0.6").size(), "\tbgm_main\tFalse\t0.25");
        // Both streams are temporaries that close at the end of their statement, so the text is on
        // disk before the tool reads it. The table is rewritten whole, while the configuration
        // only gains a line, enough to change its content.
        std::ofstream(source / "tables" / "Music.txt", std::ios::trunc) << music;
        std::ofstream(source / "config" / "DefaultConfig.txt", std::ios::app) << "# served by the update server\n";

        ASSERT_EQ(RunProgram({(m_BuildDir / "tools" / "respack").string(), "--assets", source.string(), "--out",
                              out.string(), "--prefix", PrefixUri(), "--resource-version",
                              std::to_string(resourceVersion), "--internal-app-version", "1"}),
                  0);
        m_Server.PutFolder(std::string(kServerFolder) + "res/", out);
        m_Server.Put(VersionFilePath(), ReadFile(out / "version.json"));
        // A served path depends on the content as well as the name, so it is worked out from the
        // edited files. Index 0 is the music table and index 1 the configuration; the retry test
        // relies on that order.
        m_Changed = {ServedPath("tables/Music.txt", ReadFile(source / "tables" / "Music.txt")),
                     ServedPath("config/DefaultConfig.txt", ReadFile(source / "config" / "DefaultConfig.txt"))};
    }
    static std::string ServedPath(const std::string& name, const std::string& text) { return ResourcePath(name, text); }

    std::vector<std::string> ReadWriteFiles() const
    {
        std::vector<std::string> names;
        // The iterator would throw on a folder that does not exist, and before the first download
        // there may be none.
        if (!fs::exists(ReadWritePath())) return names;
        for (const auto& item : fs::recursive_directory_iterator(ReadWritePath())) {
            if (item.is_regular_file())
                names.push_back(item.path().lexically_relative(ReadWritePath()).generic_string());
        }
        // Directory iteration has no fixed order; sorting lets the tests compare with a literal
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> StagingFiles() const
    {
        std::vector<std::string> names;
        const fs::path staging = DataDir() / "update" / "staging";
        if (!fs::exists(staging)) return names;
        // Folders are listed too, unlike in ReadWriteFiles, so even an empty folder left in
        // staging counts as a leftover.
        for (const auto& item : fs::recursive_directory_iterator(staging)) names.push_back(item.path().string());
        return names;
    }
    float MusicVolume() const
    {
        const auto* table = game::GameManager::DataTable()->GetDataTable<game::DRMusic>();
        const game::DRMusic* row = table != nullptr ? table->GetDataRow(1) : nullptr;
        // A table that is not loaded and a missing row both give -1, which fails the comparison
        // with 0.25 instead of crashing the test.
        return row != nullptr ? row->Volume() : -1.0f;
    }

    fs::path m_BuildDir;
    std::vector<std::string> m_Changed;
};

TEST_F(UpdateTest, ChangedResourcesAreDownloadedShownVerifiedAndReadFirst)
{
    Serve(2);
    Start();
    ASSERT_TRUE(StepUntilIn<game::ProcedureUpdateResources>());
    EXPECT_TRUE(FormShown());
    std::set<std::string> texts;
    // The predicate also collects: it notes each progress text it sees while stepping, since a
    // text is gone once the next replaces it. Reaching either the preload or the menu ends the
    // loop.
    ASSERT_TRUE(StepUntil([&] {
        if (!ProgressText().empty()) texts.insert(ProgressText());
        return IsIn<game::ProcedurePreload>() || IsIn<game::ProcedureMenu>();
    }));
    ASSERT_TRUE(StepUntilIn<game::ProcedureMenu>());
    EXPECT_FALSE(FormShown());
    EXPECT_FALSE(texts.empty());
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
        return t.starts_with("Downloading 2/2");
    })) << *texts.rbegin();

    // Exactly the two changed resources were fetched, and the game read the new ones.
    for (const std::string& path : m_Changed) EXPECT_EQ(m_Server.Hits(path), 1) << path;
    EXPECT_EQ(m_Server.TotalHits(), 4);  // the version file, the list and the two resources
    // Only the changed files land in the read-write folder; everything else is still read from the
    // package.
    EXPECT_EQ(ReadWriteFiles(), (std::vector<std::string>{"config/DefaultConfig.txt", "tables/Music.txt"}));
    EXPECT_FLOAT_EQ(MusicVolume(), 0.25f);
    EXPECT_TRUE(StagingFiles().empty());

    // The next start finds everything current and downloads nothing.
    m_Server.ResetHits();
    // The data folder is kept between the two starts, so this one finds the files stored by the
    // first. The single request left is the one for the version file.
    Start();
    ASSERT_TRUE(StepUntilIn<game::ProcedureMenu>());
    EXPECT_EQ(m_Server.TotalHits(), 1);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.25f);
}

TEST_F(UpdateTest, BrokenDownloadsAreRetriedThenTheRetryDialogWaits)
{
    Serve(2);
    const std::string music = m_Changed[0];
    const std::string good = m_Server.Body(music);
    std::string damaged = good;
    // Flipping one bit of the middle byte, as from 0x41 to 0x61, keeps the length. Only a check of
    // the content can notice it, while the other case breaks the length.
    damaged[damaged.size() / 2] ^= 0x20;
    const struct {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"cut short", [&] { m_Server.BreakOff(music, good.size() / 2); }},
        {"wrong hash", [&] { m_Server.Put(music, damaged); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The round before ended with a good download. Without an empty data folder the resource
        // would be current and never be requested again.
        fs::remove_all(DataDir());
        m_Server.Put(music, good);
        c.spoil();
        m_Server.ResetHits();
        Start();
        ASSERT_TRUE(StepUntil([this] { return OKShown() && CancelShown(); }));
        EXPECT_TRUE(IsIn<game::ProcedureUpdateResources>());
        EXPECT_EQ(m_Server.Hits(music), 3);  // every attempt
        // The failure of one resource does not undo the other: the configuration is stored, and
        // the music table appears nowhere, not even in part.
        EXPECT_EQ(ReadWriteFiles(), (std::vector<std::string>{"config/DefaultConfig.txt"}));
        EXPECT_TRUE(StagingFiles().empty());
        StepFor(50ms);
        EXPECT_TRUE(IsIn<game::ProcedureUpdateResources>());

        // The good body has to be back before OK is tapped, because the tap starts the new
        // attempts. Putting it also has to end the earlier break-off.
        m_Server.Put(music, good);
        EXPECT_TRUE(Tap("OKButton"));
        ASSERT_TRUE(StepUntilIn<game::ProcedureMenu>());
        EXPECT_FLOAT_EQ(MusicVolume(), 0.25f);
    }
}

TEST_F(UpdateTest, AListNamingAPathOutsideIsRefusedAndNothingIsWrittenThere)
{
    Serve(2);
    const std::string text =
        "longshot-resource-list 1\ninternal-resource-version 3\n../x\t5\t1\t13\t1\t\n"
        "../../escaped.txt\t5\t1\t13\t1\t\n";
    // The lengths and hashes below are computed from this very text, packed and unpacked, so they
    // agree with what is served. The refusal is then owed to the names in the list and not to a
    // mismatch.
    const std::vector<std::uint8_t> packed = fw::ResourceCodec::Compress(Span(text));
    game::VersionInfo info;
    info.LatestAppVersion = LONGSHOT_VERSION;
    info.InternalAppVersion = 1;
    info.InternalResourceVersion = 3;
    info.UpdatePrefixUri = PrefixUri();
    info.VersionListLength = static_cast<std::int32_t>(text.size());
    info.VersionListHashCode = fw::ResourceCodec::HashCode(Span(text));
    info.VersionListCompressedLength = static_cast<std::int32_t>(packed.size());
    info.VersionListCompressedHashCode = fw::ResourceCodec::HashCode(packed);
    m_Server.Put(
        std::string(kServerFolder) + "res/" + fw::ResourceUpdater::VersionListFileName(info.VersionListHashCode),
        std::string(packed.begin(), packed.end()));
    m_Server.Put(std::string(kServerFolder) + "res/x.00000001.z", "hello");
    PutVersionFile(info);

    Start();
    ASSERT_TRUE(StepUntilIn<game::ProcedureUpdateVersion>());
    ASSERT_TRUE(StepUntil([this] { return DialogShown(); }));
    EXPECT_TRUE(IsIn<game::ProcedureUpdateVersion>());
    EXPECT_TRUE(OKShown());
    // The two names climb one and two folders, so these are the places where they would land: the
    // data folder itself and the one above it.
    EXPECT_FALSE(fs::exists(DataDir() / "x"));
    EXPECT_FALSE(fs::exists(m_Dir.Path() / "escaped.txt"));
    // A refused list is not stored either, so a later start cannot take it for the current one.
    EXPECT_FALSE(fs::exists(DataDir() / "update" / "ResourceVersionList.txt"));
    EXPECT_TRUE(Tap("CancelButton"));
    EXPECT_TRUE(QuitRequested());
}

TEST_F(UpdateTest, TheExecutableStartsAgainstTheBuildInformationsAddress)
{
    Serve(2);
    const fs::path exe = m_BuildDir / "app" / "longshot";
    if (!fs::exists(exe)) GTEST_SKIP() << exe << " is not built";
    // RunProgram blocks this thread until the executable ends, so the server has to answer from
    // another. The frame count bounds the run.
    EXPECT_EQ(RunProgram({exe.string(), "--headless", "--frames", "20000", "--resource-mode", "updatable", "--assets",
                          AssetRoot().string(), "--data-dir", DataDir().string()}),
              0);
    // The exit status alone would not show that the server was asked; the hit on the version file
    // does.
    EXPECT_GE(m_Server.Hits(VersionFilePath()), 1);
}

}  // namespace
