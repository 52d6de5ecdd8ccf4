#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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
void to_json(nlohmann::json& j, const Record& r) { j = {{"RootName", r.rootName}, {"NodeNames", r.names}}; }
void from_json(const nlohmann::json& j, Record& r) {
    j.at("RootName").get_to(r.rootName);
    j.at("NodeNames").get_to(r.names);
}

class SettingComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = fs::temp_directory_path() /
                ("longshot-settings-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_Dir);
        m_File = m_Dir / "data" / "settings.json";
    }
    void TearDown() override { fs::remove_all(m_Dir); }

    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    fs::path Sibling(const char* suffix) const { return fs::path(m_File.string() + suffix); }

    // A store saved once with coin 5.
    void SaveOld() {
        SettingComponent old;
        ASSERT_TRUE(old.Load(m_File));
        old.SetInt("Coin", 5);
        ASSERT_TRUE(old.Save());
    }

    fs::path m_Dir;
    fs::path m_File;
};

TEST_F(SettingComponentTest, TypedValuesSurviveSaveAndLoad) {
    SettingComponent store;
    EXPECT_TRUE(store.Load(m_File)) << "a missing file is a fresh store";
    EXPECT_EQ(store.Count(), 0u);
    store.SetBool("Music", true);
    store.SetInt("Level", -3);
    store.SetFloat("Sensitivity", 0.75f);
    store.SetString("Name", "sniper \"one\"");
    store.SetObject("Progress", Record{"Player", {"Coin", "Guns|1*2"}});
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(fs::exists(Sibling(".tmp")));

    SettingComponent again;
    ASSERT_TRUE(again.Load(m_File));
    EXPECT_TRUE(again.GetBool("Music"));
    EXPECT_EQ(again.GetInt("Level"), -3);
    EXPECT_FLOAT_EQ(again.GetFloat("Sensitivity"), 0.75f);
    EXPECT_EQ(again.GetString("Name"), "sniper \"one\"");
    const Record record = again.GetObject("Progress", Record{});
    EXPECT_EQ(record.rootName, "Player");
    EXPECT_EQ(record.names, (std::vector<std::string>{"Coin", "Guns|1*2"}));
    EXPECT_EQ(again.GetObject("Progress")["RootName"], "Player");
}

TEST_F(SettingComponentTest, MissingKeysAndOtherTypesGiveTheDefault) {
    SettingComponent store;
    store.Load(m_File);
    store.SetString("Text", "7");
    store.SetInt("Big", 0);
    store.SetObject("Huge", nlohmann::json(5'000'000'000LL));
    EXPECT_EQ(store.GetInt("Text", 1), 1);
    EXPECT_EQ(store.GetInt("Huge", 1), 1);
    EXPECT_FALSE(store.GetBool("Big", false));
    EXPECT_TRUE(store.GetBool("Absent", true));
    EXPECT_EQ(store.GetString("Big", "d"), "d");
    EXPECT_FLOAT_EQ(store.GetFloat("Big", 2.0f), 0.0f) << "ints read as floats";
    fw::LogCapture log;
    EXPECT_EQ(store.GetObject("Text", Record{"none", {}}).rootName, "none");
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "Text"));
    EXPECT_TRUE(store.RemoveSetting("Text"));
    EXPECT_FALSE(store.RemoveSetting("Text"));
    EXPECT_FALSE(store.HasSetting("Text"));
}

TEST_F(SettingComponentTest, SaveKeepsThePreviousFileAsBackup) {
    SaveOld();
    SettingComponent store;
    ASSERT_TRUE(store.Load(m_File));
    store.SetInt("Coin", 9);
    ASSERT_TRUE(store.Save());
    SettingComponent current, backup;
    current.Load(m_File);
    backup.Load(Sibling(".bak"));
    EXPECT_EQ(current.GetInt("Coin"), 9);
    EXPECT_EQ(backup.GetInt("Coin"), 5);
}

TEST_F(SettingComponentTest, AKillBeforeTheRenameLeavesTheOldFileReadable) {
    for (SettingSaveStage stage : {SettingSaveStage::TempWritten, SettingSaveStage::BackupKept}) {
        fs::remove_all(m_Dir);
        SaveOld();
        SettingComponent dying;
        dying.Load(m_File);
        dying.SetInt("Coin", 9);
        dying.SetFaultHook([stage](SettingSaveStage at) { return at != stage; });
        EXPECT_FALSE(dying.Save());
        EXPECT_TRUE(fs::exists(Sibling(".tmp"))) << "the dead save left its temp file";

        SettingComponent next;
        EXPECT_TRUE(next.Load(m_File));
        EXPECT_EQ(next.GetInt("Coin"), 5);
        EXPECT_FALSE(fs::exists(Sibling(".tmp"))) << "the stray temp is discarded";
    }
}

TEST_F(SettingComponentTest, ATruncatedStrayTempIsIgnored) {
    SaveOld();
    Write(Sibling(".tmp"), "{\n  \"Coin\": 9,\n  \"Na");
    SettingComponent store;
    EXPECT_TRUE(store.Load(m_File));
    EXPECT_EQ(store.GetInt("Coin"), 5);
    store.SetInt("Coin", 6);
    EXPECT_TRUE(store.Save());
    SettingComponent again;
    again.Load(m_File);
    EXPECT_EQ(again.GetInt("Coin"), 6);
}

TEST_F(SettingComponentTest, AnUnreadableFileIsKeptAsideAndDefaultsAreUsed) {
    const std::vector<std::string> broken = {"{\"Coin\": 5", "", "[1, 2]", "\x01\x02garbage"};
    for (std::size_t i = 0; i < broken.size(); ++i) {
        Write(m_File, broken[i]);
        fw::LogCapture log;
        SettingComponent store;
        EXPECT_FALSE(store.Load(m_File)) << i;
        EXPECT_EQ(store.Count(), 0u);
        EXPECT_EQ(store.GetInt("Coin", -1), -1);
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

TEST_F(SettingComponentTest, AnUnreadableFileFallsBackToThePreviousSave) {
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
    EXPECT_FALSE(store.Load(m_File));
    EXPECT_EQ(store.GetInt("Coin", -1), 5) << "the last good save, not nothing";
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

TEST_F(SettingComponentTest, ATextThatIsNotUtf8DoesNotStopTheSave) {
    fw::LogCapture log;
    SettingComponent store;
    ASSERT_TRUE(store.Load(m_File));
    store.SetInt("Coin", 7);
    store.SetString("Name", std::string("Ann\xC3") + "\xFF");
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "UTF-8"));

    SettingComponent again;
    ASSERT_TRUE(again.Load(m_File));
    EXPECT_EQ(again.GetInt("Coin"), 7);
    EXPECT_EQ(again.GetString("Name").substr(0, 3), "Ann");
}

TEST_F(SettingComponentTest, SaveWithoutAFileFails) {
    fw::LogCapture log;
    SettingComponent store;
    store.SetInt("Coin", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(fw::LogLevel::Error), 1u);
}

}  // namespace
