/*
 * Checks a key-value settings store kept in one JSON file, mostly by saving with one
 * SettingComponent and loading with a second, so that what is compared has been through the disk.
 * The files beside the settings file are part of what is checked: .tmp holds a save under way,
 * .bak the previous save, and .corrupt-N a file that could not be used. Tests damage these files
 * by hand or break a save off between two stages, then look at the values, the leftover files and
 * the log. Load has to come before Save even when no file exists yet, because Load is what gives
 * the store its path.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/framework/base/LogCapture.h"
#include "platform/framework/data/SettingComponent.h"

namespace {

namespace fs = std::filesystem;
using fw::SettingComponent;
using fw::SettingSaveStage;

struct Record {
    std::string rootName;
    std::vector<std::string> names;
};
// The JSON library finds this pair by argument-dependent lookup, so both functions must stay in
// the same namespace as Record.
void to_json(nlohmann::json& j, const Record& r) { j = {{"RootName", r.rootName}, {"NodeNames", r.names}}; }
void from_json(const nlohmann::json& j, Record& r)
{
    // at() throws when the key is absent or the JSON is no object. GetObject has to turn that into
    // the caller's default and a warning, which the test of mismatched types checks.
    j.at("RootName").get_to(r.rootName);
    j.at("NodeNames").get_to(r.names);
}

class SettingComponentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name together keep parallel runs, and the tests within one run, out
        // of each other's folders.
        m_Dir = fs::temp_directory_path() / ("longshot-settings-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that died before TearDown may have left a folder behind, and process ids come
        // round again.
        fs::remove_all(m_Dir);
        // The data folder is not created here, so the store itself has to make it by the time of
        // the first save.
        m_File = m_Dir / "data" / "settings.json";
    }
    void TearDown() override { fs::remove_all(m_Dir); }

    // Binary mode keeps every byte as it is, so broken content can be compared exactly. A file
    // that cannot be opened reads as an empty string, so a test that may expect empty content
    // checks first that the file exists.
    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Write(const fs::path& path, const std::string& text)
    {
        fs::create_directories(path.parent_path());
        // The unnamed stream is closed at the end of this statement, so the text is in the file
        // before the caller goes on.
        std::ofstream(path, std::ios::binary) << text;
    }
    // Appends to the whole name, so .tmp gives settings.json.tmp. Replacing the extension would
    // lose the .json part and miss the store's files.
    fs::path Sibling(const char* suffix) const { return fs::path(m_File.string() + suffix); }

    // A store saved once with coin 5.
    void SaveOld()
    {
        SettingComponent old;
        // A failed ASSERT leaves only this helper; the calling test would still go on.
        ASSERT_TRUE(old.Load(m_File));
        old.SetInt("Coin", 5);
        ASSERT_TRUE(old.Save());
    }

    fs::path m_Dir;
    fs::path m_File;
};

TEST_F(SettingComponentTest, TypedValuesSurviveSaveAndLoad)
{
    SettingComponent store;
    EXPECT_TRUE(store.Load(m_File)) << "a missing file is a fresh store";
    EXPECT_EQ(store.Count(), 0u);
    store.SetBool("Music", true);
    store.SetInt("Level", -3);
    store.SetFloat("Sensitivity", 0.75f);
    store.SetString("Name", "sniper \"one\"");
    store.SetObject("Progress", Record{"Player", {"Coin", "Guns|1*2"}});
    ASSERT_TRUE(store.Save());
    // New content goes to .tmp first, and a finished save must not leave that file behind.
    EXPECT_FALSE(fs::exists(Sibling(".tmp")));

    SettingComponent again;
    ASSERT_TRUE(again.Load(m_File));
    EXPECT_TRUE(again.GetBool("Music"));
    EXPECT_EQ(again.GetInt("Level"), -3);
    EXPECT_FLOAT_EQ(again.GetFloat("Sensitivity"), 0.75f);
    EXPECT_EQ(again.GetString("Name"), "sniper \"one\"");
    // The type of the default decides what the JSON is converted to.
    const Record record = again.GetObject("Progress", Record{});
    EXPECT_EQ(record.rootName, "Player");
    EXPECT_EQ(record.names, (std::vector<std::string>{"Coin", "Guns|1*2"}));
    // Without a default the raw JSON comes back, indexed here by the key that to_json wrote.
    EXPECT_EQ(again.GetObject("Progress")["RootName"], "Player");
}

TEST_F(SettingComponentTest, MissingKeysAndOtherTypesGiveTheDefault)
{
    SettingComponent store;
    store.Load(m_File);
    store.SetString("Text", "7");
    store.SetInt("Big", 0);
    // 5,000,000,000 is above 2,147,483,647, the most a 32-bit int holds, so GetInt has to give the
    // default and not a number cut down to fit.
    store.SetObject("Huge", nlohmann::json(5'000'000'000LL));
    // Text is not converted: the string 7 does not read as the int 7.
    EXPECT_EQ(store.GetInt("Text", 1), 1);
    EXPECT_EQ(store.GetInt("Huge", 1), 1);
    EXPECT_FALSE(store.GetBool("Big", false));
    EXPECT_TRUE(store.GetBool("Absent", true));
    EXPECT_EQ(store.GetString("Big", "d"), "d");
    EXPECT_FLOAT_EQ(store.GetFloat("Big", 2.0f), 0.0f) << "ints read as floats";
    fw::LogCapture log;
    EXPECT_EQ(store.GetObject("Text", Record{"none", {}}).rootName, "none");
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "Text"));
    // True only while there is something to remove, so the same call right after it gives false.
    EXPECT_TRUE(store.RemoveSetting("Text"));
    EXPECT_FALSE(store.RemoveSetting("Text"));
    EXPECT_FALSE(store.HasSetting("Text"));
}

TEST_F(SettingComponentTest, SaveKeepsThePreviousFileAsBackup)
{
    SaveOld();
    SettingComponent store;
    ASSERT_TRUE(store.Load(m_File));
    // The second save is the first one with an earlier file to keep: coin 5 goes to .bak and coin
    // 9 becomes current.
    store.SetInt("Coin", 9);
    ASSERT_TRUE(store.Save());
    SettingComponent current, backup;
    current.Load(m_File);
    // A backup is a complete settings file, so a store can load it under its own name.
    backup.Load(Sibling(".bak"));
    EXPECT_EQ(current.GetInt("Coin"), 9);
    EXPECT_EQ(backup.GetInt("Coin"), 5);
}

TEST_F(SettingComponentTest, AKillBeforeTheRenameLeavesTheOldFileReadable)
{
    // Both stages come before the new content takes the real name, so a save broken off at either
    // one has to leave coin 5 in force.
    for (SettingSaveStage stage : {SettingSaveStage::TempWritten, SettingSaveStage::BackupKept}) {
        // The rounds share one fixture, so the folder is cleared by hand to start each stage from
        // the same state.
        fs::remove_all(m_Dir);
        SaveOld();
        SettingComponent dying;
        dying.Load(m_File);
        dying.SetInt("Coin", 9);
        // Returning false at a stage ends the save there, much as a killed process would; true
        // lets it go on.
        dying.SetFaultHook([stage](SettingSaveStage at) { return at != stage; });
        EXPECT_FALSE(dying.Save());
        EXPECT_TRUE(fs::exists(Sibling(".tmp"))) << "the dead save left its temp file";

        SettingComponent next;
        // Cleaning up is left to the next Load. The coin 9 in the temp file is dropped, because a
        // save that did not finish does not count.
        EXPECT_TRUE(next.Load(m_File));
        EXPECT_EQ(next.GetInt("Coin"), 5);
        EXPECT_FALSE(fs::exists(Sibling(".tmp"))) << "the stray temp is discarded";
    }
}

TEST_F(SettingComponentTest, ATruncatedStrayTempIsIgnored)
{
    SaveOld();
    // Ends in the middle of a key, as a write stopped halfway would.
    Write(Sibling(".tmp"), "{\n  \"Coin\": 9,\n  \"Na");
    SettingComponent store;
    EXPECT_TRUE(store.Load(m_File));
    EXPECT_EQ(store.GetInt("Coin"), 5);
    // A save uses the same temp name, so the leftover must not block it either.
    store.SetInt("Coin", 6);
    EXPECT_TRUE(store.Save());
    SettingComponent again;
    again.Load(m_File);
    EXPECT_EQ(again.GetInt("Coin"), 6);
}

TEST_F(SettingComponentTest, AnUnreadableFileIsKeptAsideAndDefaultsAreUsed)
{
    // An object cut short, an empty file, valid JSON whose top level is an array, and bytes that
    // are not JSON at all.
    const std::vector<std::string> broken = {"{\"Coin\": 5", "", "[1, 2]", "\x01\x02garbage"};
    for (std::size_t i = 0; i < broken.size(); ++i) {
        Write(m_File, broken[i]);
        fw::LogCapture log;
        SettingComponent store;
        EXPECT_FALSE(store.Load(m_File)) << i;
        // No round has a backup to restore from: the broken file was moved away, so each Save
        // found no earlier file to keep. Hence the store stays empty here.
        EXPECT_EQ(store.Count(), 0u);
        EXPECT_EQ(store.GetInt("Coin", -1), -1);
        // The folder is not cleared between rounds, so the number grows: the first broken file
        // becomes .corrupt-1 and the fourth .corrupt-4. Earlier ones are not overwritten.
        const fs::path aside(m_File.string() + ".corrupt-" + std::to_string(i + 1));
        ASSERT_TRUE(fs::exists(aside)) << aside;
        EXPECT_EQ(Read(aside), broken[i]) << "kept as it was";
        EXPECT_FALSE(fs::exists(m_File));
        EXPECT_TRUE(log.Contains(fw::LogLevel::Error, aside.string()));
        store.SetInt("Coin", 1);
        EXPECT_TRUE(store.Save()) << "a fresh file goes where the broken one was";
    }
    SettingComponent store;
    EXPECT_TRUE(store.Load(m_File));
    EXPECT_EQ(store.GetInt("Coin"), 1);
}

TEST_F(SettingComponentTest, AnUnreadableFileFallsBackToThePreviousSave)
{
    {
        SettingComponent store;
        store.Load(m_File);
        store.SetInt("Coin", 5);
        ASSERT_TRUE(store.Save());
        store.SetInt("Coin", 7);
        ASSERT_TRUE(store.Save());  // 5 is now the backup
    }
    Write(m_File, "{\"Coin\": 7");  // cut short
    fw::LogCapture log;
    SettingComponent store;
    // False tells the caller that the file itself was bad, even though the store now holds the
    // values of the backup.
    EXPECT_FALSE(store.Load(m_File));
    EXPECT_EQ(store.GetInt("Coin", -1), 5) << "the last good save, not nothing";
    // Setting the file aside and restoring the backup are reported together, as one error.
    EXPECT_EQ(log.Count(fw::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "restored"));
    EXPECT_EQ(Read(fs::path(m_File.string() + ".corrupt-1")), "{\"Coin\": 7");

    // Two later saves replace the backup, but the restored values go on in the file itself.
    store.SetInt("Gem", 1);
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(store.Save());
    SettingComponent again;
    EXPECT_TRUE(again.Load(m_File));
    EXPECT_EQ(again.GetInt("Coin"), 5);
    EXPECT_EQ(again.GetInt("Gem"), 1);
}

TEST_F(SettingComponentTest, ATextThatIsNotUtf8DoesNotStopTheSave)
{
    fw::LogCapture log;
    SettingComponent store;
    ASSERT_TRUE(store.Load(m_File));
    store.SetInt("Coin", 7);
    // 0xC3 opens a two-byte UTF-8 sequence that 0xFF cannot complete, so the JSON library would
    // refuse this text under its default strict error handling.
    store.SetString("Name", std::string("Ann\xC3") + "\xFF");
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "UTF-8"));

    SettingComponent again;
    ASSERT_TRUE(again.Load(m_File));
    EXPECT_EQ(again.GetInt("Coin"), 7);
    // Only the readable start is compared; what takes the place of the bad bytes is left open.
    EXPECT_EQ(again.GetString("Name").substr(0, 3), "Ann");
}

TEST_F(SettingComponentTest, SaveWithoutAFileFails)
{
    fw::LogCapture log;
    SettingComponent store;
    // Load was not called, so the store has no path. Values can be set all the same, and only Save
    // fails.
    store.SetInt("Coin", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(fw::LogLevel::Error), 1u);
}

// What Load finds, and what the store then holds and does. The good save holds Coin 5 and is
// also the backup.
TEST_F(SettingComponentTest, HostileAndMissingFilesAreReadByWhatTheyAre)
{
    // Puts depth arrays inside each other under one key; nested(2) gives {"Other":[[]]}. The outer
    // object is a level of its own, so MAX_NESTING - 1 arrays reach exactly the limit.
    const auto nested = [](std::size_t depth) {
        return "{\"Other\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        bool loads;
        int coin;                // after Load
        bool movedAside;         // to .corrupt-1
        bool saves;              // the next Save goes ahead
        bool backupKept = true;  // else a clean file rightly becomes the next backup
    };
    // Rows that stop after the sixth value keep backupKept at true. The file nested to the limit
    // is valid but has no Coin, so -1 shows that the backup was not used, and the next save then
    // puts that file in .bak.
    const Case cases[] = {
        {"nested past the limit", [&](const fs::path& f) { Write(f, nested(SettingComponent::MAX_NESTING + 1)); },
         false, 5, true, true},
        {"nested to the limit", [&](const fs::path& f) { Write(f, nested(SettingComponent::MAX_NESTING - 1)); }, true,
         -1, false, true, false},
        {"larger than the cap",
         [](const fs::path& f) {
             // Growing a small file takes it one byte past the cap without building a text of that
             // size.
             Write(f, "{\"Coin\": 9}");
             fs::resize_file(f, SettingComponent::MAX_FILE_BYTES + 1);
         },
         false, 5, true, true},
        {"missing beside its backup", [](const fs::path& f) { fs::remove(f); }, true, 5, false, true},
        // Root reads whatever the permissions say; a folder cannot be read by anyone.
        {"a folder in its place",
         [](const fs::path& f) {
             fs::remove(f);
             fs::create_directory(f);
         },
         false, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_Dir);
        // Called twice because the first save has no earlier file to keep. After the second, the
        // file and .bak both hold coin 5.
        SaveOld();
        SaveOld();
        const std::string backup = Read(Sibling(".bak"));
        c.make(m_File);

        fw::LogCapture log;
        SettingComponent store;
        EXPECT_EQ(store.Load(m_File), c.loads);
        EXPECT_EQ(store.GetInt("Coin", -1), c.coin);
        EXPECT_EQ(fs::exists(Sibling(".corrupt-1")), c.movedAside);
        // ReadFault has text exactly in the case where the store refuses to save: something stands
        // at the path that it could not read, so it must not write over it.
        EXPECT_EQ(store.ReadFault().empty(), c.saves);
        store.SetInt("Gem", 1);
        EXPECT_EQ(store.Save(), c.saves);
        if (c.backupKept) {
            EXPECT_EQ(Read(Sibling(".bak")), backup) << "the next save keeps the good backup";
        }
        if (c.saves) {
            EXPECT_LE(fs::file_size(m_File), SettingComponent::MAX_FILE_BYTES);
        } else {
            // Only the row with the folder gets here.
            EXPECT_TRUE(fs::is_directory(m_File)) << "what could not be opened is left as it is";
            EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "does not save over it"));
        }
    }
}

// The file is written compactly: indentation would grow with the square of the nesting.
TEST_F(SettingComponentTest, FilesAreCompactAndASaveTooLargeToReadBackIsRefused)
{
    SettingComponent store;
    store.Load(m_File);
    store.SetObject("Deep", nlohmann::json::parse(std::string(40, '[') + std::string(40, ']')));
    ASSERT_TRUE(store.Save());
    // The key part takes 8 bytes, the brackets 80 and the end of the file 2, so 90 in all. A
    // single space of indentation would break the sum.
    EXPECT_EQ(fs::file_size(m_File), std::string("{\"Deep\":").size() + 80 + 2);

    // The value alone fills the cap, so its quotes and key push the text over it.
    store.SetString("Huge", std::string(SettingComponent::MAX_FILE_BYTES, 'x'));
    fw::LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_NE(store.LastSaveError().find("more than"), std::string::npos);
    // The earlier small file must still be there, as file_size throws when it is gone.
    EXPECT_LE(fs::file_size(m_File), SettingComponent::MAX_FILE_BYTES);
    EXPECT_FALSE(fs::exists(Sibling(".tmp")));
}

// The player is told once, naming the reason; the next save tries again and, once it works, a
// later failure is told again.
TEST_F(SettingComponentTest, AFailingSaveIsToldOnceAndTheNextSaveTriesAgain)
{
    SettingComponent store;
    ASSERT_TRUE(store.Load(m_File));
    std::vector<std::string> told;
    store.SetSaveFailedHook([&](const std::string& reason) { told.push_back(reason); });
    fs::create_directories(m_File.parent_path());
    // Write creates the parent path, so .tmp becomes a folder with a file in it. A plain remove
    // takes only an empty folder, so the store cannot simply clear it away.
    Write(Sibling(".tmp") / "in-the-way", "");  // a folder where the new content would go
    store.SetInt("Coin", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(Sibling(".tmp").string()), std::string::npos);
    fs::remove_all(Sibling(".tmp"));
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.LastSaveError().empty());

    // The data folder itself is a file now.
    fs::remove_all(m_File.parent_path());
    // With a plain file in place of the folder, nothing can be created below it.
    Write(m_File.parent_path(), "not a folder");
    EXPECT_FALSE(store.Save());
    // The good save in between made the store ready to tell again; without it the count would have
    // stayed at 1.
    EXPECT_EQ(told.size(), 2u);
}

// The caller found a value of a read file damaged: the file goes aside, the backup comes back.
TEST_F(SettingComponentTest, AFileTheCallerFindsDamagedGoesAsideAndTheBackupComesBack)
{
    SaveOld();
    {
        SettingComponent store;
        store.Load(m_File);
        store.SetInt("Coin", 9);
        ASSERT_TRUE(store.Save());
    }
    const std::string damaged = Read(m_File);
    fw::LogCapture log;
    SettingComponent store;
    // The JSON is well formed, so Load gives true. Only the caller, who knows what the values
    // mean, can find one bad.
    ASSERT_TRUE(store.Load(m_File));
    // True means that the backup was restored: coin 9 gives way to coin 5.
    EXPECT_TRUE(store.SetAsideUnclean("the coin is bad"));
    EXPECT_EQ(store.GetInt("Coin"), 5);
    EXPECT_EQ(Read(Sibling(".corrupt-1")), damaged);
    EXPECT_EQ(log.Count(fw::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "the coin is bad"));
    EXPECT_FALSE(store.SetAsideUnclean("again")) << "the content no longer comes from that file";
    ASSERT_TRUE(store.Save());
    SettingComponent backup;
    backup.Load(Sibling(".bak"));
    EXPECT_EQ(backup.GetInt("Coin"), 5);

    // Without a backup the read content stays for the caller to mend.
    fs::remove(Sibling(".bak"));
    SettingComponent alone;
    ASSERT_TRUE(alone.Load(m_File));
    alone.SetInt("Coin", 3);
    // False means that nothing was restored. Coin 3 was set in memory only, so finding it
    // afterwards shows that the content was neither dropped nor read again.
    EXPECT_FALSE(alone.SetAsideUnclean("bad", "kept what reads"));
    EXPECT_EQ(alone.GetInt("Coin"), 3);
    // The file is moved away even without a backup, and takes number 2 because the first part of
    // the test used 1.
    EXPECT_TRUE(fs::exists(Sibling(".corrupt-2")));
}

}  // namespace
