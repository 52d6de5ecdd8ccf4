/*
 * Checks that the progress tree survives a trip through the settings file, and what happens when
 * that trip goes wrong. A test sets values through Store() or raw nodes and calls
 * Prefs().SaveDB(). It then looks at the stored record, the log and the files on disk, or calls
 * Restart() and reads the values back. The cipher key is shared static state that outlives a
 * restart, so tests that change it must put it right themselves. The damage tests edit a copy of a
 * good record, write it back and restart on it.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/data/progress/PrefsDataPoint.h"
#include "game/models/DataLevel.h"
#include "game/models/DataTryGun.h"
#include "game/models/DataUIAddCoin.h"
#include "game/models/DataUIAirdrop.h"
#include "game/models/DataUIClockUpdateTask.h"
#include "game/models/DataUIGuidance.h"
#include "game/models/DataUIOnlineBox.h"
#include "game/models/DataUIRemark.h"
#include "game/models/DataUITask.h"
#include "tests/game/data/ProgressFixture.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

using DataGamePrefsTest = ProgressFixture;

// The record as the settings store holds it, names and deciphered values side by side.
std::vector<std::pair<std::string, std::string>> StoredRecord(const fw::SettingComponent& settings,
                                                              const std::string& key)
{
    // FromJson needs somewhere to put its complaints; they are dropped here, because the tests
    // judge problems by the log instead.
    std::vector<std::string> problems;
    const auto record = PrefsDataPoint::FromJson(settings.GetObject(key), problems);
    std::vector<std::pair<std::string, std::string>> entries;
    // A record that lacks either list gives an empty result, so a lookup by name fails in the
    // calling test instead of dereferencing nothing.
    if (!record || !record->NodeNames || !record->NodeValues) return entries;
    // Names and values are paired by index alone, so this expects lists of equal length, as
    // SaveDB() writes them.
    for (std::size_t i = 0; i < record->NodeNames->size(); ++i) {
        entries.emplace_back((*record->NodeNames)[i], PrefsCipher::Decrypt((*record->NodeValues)[i]));
    }
    return entries;
}

// Covers the shapes a node can have on disk: a plain value, a family of several items, a family of
// one, an item without a value, and a node too deep to be stored.
TEST_F(DataGamePrefsTest, TheTreeComesBackAfterASaveAndALoad)
{
    Store().SetCoin(1250.0f);
    Store().SetGunUnlockFlag(1, true);
    Store().SetGunUnlockFlag(2, false);
    AddNode("GunUnlock.3");              // an item without a value
    Store().SetHeroUnlockFlag(4, true);  // a family of one item
    // The text holds the same bar and star that fold a family, and must still come back whole.
    Store().SetAssignment("1,2|3*4|done");
    Store().SetGMLevelInfo("Grüße 狙击手");
    AddNode("Deep.Item.Deeper")->SetString("lost");  // three levels below the root
    AddNode("Deep.Item")->SetString("kept");

    // Opened after the setup, so the count covers only what the save itself logs: one error for
    // the level that cannot be stored.
    fw::LogCapture log;
    Prefs().SaveDB();
    EXPECT_EQ(log.Count(fw::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "Deep.Item"));

    const auto stored = StoredRecord(*m_Settings, Prefs().ProgressKey());
    // A missing name gives a marker text, so it cannot be confused with an entry stored with an
    // empty value.
    const auto find = [&](const std::string& name) {
        for (const auto& entry : stored) {
            if (entry.first == name) return entry.second;
        }
        return std::string("<absent>");
    };
    // A family is folded into one entry. The name is the parent, a bar, then the item names joined
    // by stars; the value follows the same pattern. Nothing stands before the bar in the value
    // because GunUnlock itself has no text, and nothing after the last star because item 3 has
    // none: item 1 is True, item 2 is False, item 3 is empty.
    EXPECT_EQ(find("GunUnlock|1*2*3"), "|True*False*");
    // With one item there is no star, so the bar alone tells a family from a plain value.
    EXPECT_EQ(find("HeroUnlock|4"), "|True");
    // The name has no bar, so the value is not split, whatever marks it contains.
    EXPECT_EQ(find("Assignment"), "1,2|3*4|done");

    Restart();
    EXPECT_EQ(Store().GetCoin(), 1250.0f);
    EXPECT_TRUE(Store().GetGunUnlockFlag(1));
    EXPECT_FALSE(Store().GetGunUnlockFlag(2));
    ASSERT_NE(Node("GunUnlock.3"), nullptr);
    // The empty slot after the last star brings the node back with an empty text, which the flag
    // getter then reads as locked.
    EXPECT_EQ(Node("GunUnlock.3")->GetString(), "");
    EXPECT_FALSE(Store().GetGunUnlockFlag(3));
    EXPECT_EQ(Node("GunUnlock")->GetString(), "");
    EXPECT_TRUE(Store().GetHeroUnlockFlag(4));
    // A family of one must unfold into exactly one child, not into a value on the parent.
    ASSERT_EQ(Node("HeroUnlock")->ChildCount(), 1u);
    EXPECT_EQ(Store().GetAssignment(), "1,2|3*4|done");
    EXPECT_EQ(Store().GetGMLevelInfo(), "Grüße 狙击手");
    EXPECT_EQ(Node("Deep.Item")->GetString(), "kept");
    // The third level was reported and left out, while its parent's own text was saved.
    EXPECT_EQ(Node("Deep.Item.Deeper"), nullptr);

    // The children keep their order.
    const fw::DataNode* guns = Node("GunUnlock");
    // Stops the test if an item is missing, since the lines below index the children directly.
    ASSERT_EQ(guns->ChildCount(), 3u);
    EXPECT_EQ(guns->GetChild(0)->Name(), "1");
    EXPECT_EQ(guns->GetChild(2)->Name(), "3");
}

// Two ways of having no value are covered: CurLevel has an empty node when the save runs, while
// LeadStage was not read or set in this test before the save. Both must read as 1 after the load,
// not as 0 or an error.
TEST_F(DataGamePrefsTest, ValuesNeverWrittenStayDefaultsAcrossASave)
{
    EXPECT_EQ(Store().GetCurLevel(), 1);  // adds an empty node
    Store().SetIsFinishLeadStage(true);
    Prefs().SaveDB();
    Restart();
    EXPECT_EQ(Store().GetCurLevel(), 1);
    EXPECT_TRUE(Store().GetIsFinishLeadStage());
    EXPECT_EQ(Store().GetLeadStage(), 1);
}

// Builds the components by hand instead of calling Restart(), because the test has to stop between
// InitAll() and the load of the progress.
TEST_F(DataGamePrefsTest, SavingBeforeTheLoadTouchesNothing)
{
    Shut();
    m_Events = std::make_unique<fw::EventComponent>();
    m_Nodes = std::make_unique<fw::DataNodeComponent>();
    m_Settings = std::make_unique<fw::SettingComponent>();
    m_Data = std::make_unique<fw::DataComponent>();
    // The managers find their components through GameManager, so the new ones are set before
    // DataGamePrefs is added and initialised.
    GameManager::SetEvent(m_Events.get());
    GameManager::SetDataNode(m_Nodes.get());
    GameManager::SetSetting(m_Settings.get());
    GameManager::SetData(m_Data.get());
    m_Settings->Load(SettingsFile());
    DataGamePrefs& prefs = m_Data->Add<DataGamePrefs>();
    m_Data->InitAll();

    // With no load behind it there is no store to write. A save that went on regardless could
    // replace real progress with an empty tree, so settings, file and nodes must all stay
    // untouched.
    prefs.SaveDB();
    EXPECT_EQ(prefs.PlayerData(), nullptr);
    EXPECT_EQ(m_Settings->Count(), 0u);
    EXPECT_FALSE(fs::exists(SettingsFile()));
    EXPECT_EQ(m_Nodes->Root().ChildCount(), 0u);
}

// Each feature manager writes its own state before the tree is stored, in the fixed order, and
// the analytics counters follow them.
std::vector<std::string>* g_Calls = nullptr;
// Borrowed, like g_Calls, and set only while the save under test runs. Note() dereferences both,
// so no hook may run outside that span.
const PlayerDataCenter* g_Store = nullptr;
// The install date is empty on a fresh store and filled by the analytics step. A hook that ran
// after that step would get the suffix, and the comparison of the call list would fail.
void Note(const char* hook)
{
    // The analytics counters are written after every feature hook.
    g_Calls->push_back(std::string(hook) + (g_Store->GetInstallDate().empty() ? "" : " (after analytics)"));
}
// This stub and the eight after it replace a manager's virtual save hook with a note of its name,
// so a call through the base class is recorded and the feature's own state is not written.
struct TryGun : DataTryGun {
    void SaveBattleTryGun() override { Note("SaveBattleTryGun"); }
};
struct OnlineBox : DataUIOnlineBox {
    void SaveOnlineBox() override { Note("SaveOnlineBox"); }
};
struct Task : DataUITask {
    void SaveAssignment() override { Note("SaveAssignment"); }
};
struct Airdrop : DataUIAirdrop {
    void SaveUAV() override { Note("SaveUAV"); }
};
struct AddCoin : DataUIAddCoin {
    void SaveGetCoin() override { Note("SaveGetCoin"); }
};
struct Clock : DataUIClockUpdateTask {
    void SaveTimeTask() override { Note("SaveTimeTask"); }
};
struct Remark : DataUIRemark {
    void SaveRemark() override { Note("SaveRemark"); }
};
struct Level : DataLevel {
    void SaveData() override { Note("SaveData"); }
};
struct Guidance : DataUIGuidance {
    void SaveLoadStage() override { Note("SaveLoadStage"); }
};

TEST_F(DataGamePrefsTest, FeatureManagersSaveInTheirFixedOrderBeforeTheTreeIsStored)
{
    // Registered in another order than they save in.
    Restart(nullptr, [](fw::DataComponent& data) {
        // The exact reverse of the expected save order, so a save that simply followed
        // registration would fail.
        data.Add<Guidance>();
        data.Add<Level>();
        data.Add<Remark>();
        data.Add<Clock>();
        data.Add<AddCoin>();
        data.Add<Airdrop>();
        data.Add<Task>();
        data.Add<OnlineBox>();
        data.Add<TryGun>();
    });
    std::vector<std::string> calls;
    g_Calls = &calls;
    // Taken after Restart(), so that the pointer refers to the store the save will work on.
    g_Store = &Store();
    Prefs().SaveDB();
    // The list is a local of this test, so the global pointers are cleared as soon as the save
    // returns.
    g_Calls = nullptr;
    g_Store = nullptr;
    // Compares order and count, and also that no entry carries the analytics suffix.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"SaveBattleTryGun", "SaveOnlineBox", "SaveAssignment", "SaveUAV", "SaveGetCoin",
                                        "SaveTimeTask", "SaveRemark", "SaveData", "SaveLoadStage"}));
    // The analytics counters reached the stored record.
    bool hasInstallDate = false;
    // Reads the stored record and not the live store: a date found here proves that the analytics
    // step ran before the tree was written, not merely at some point during the save.
    for (const auto& [name, value] : StoredRecord(*m_Settings, Prefs().ProgressKey())) {
        if (name == "InstallDate") hasInstallDate = !value.empty();
    }
    EXPECT_TRUE(hasInstallDate);
}

// A refused key must not cost the player an existing save: the run starts on defaults, and its
// saves leave the file byte for byte as it was.
TEST_F(DataGamePrefsTest, KeysThatCannotWorkAreRefusedAndNothingIsSaved)
{
    Store().SetCoin(77.0f);
    Prefs().SaveDB();
    // The reference for every configuration below; the file holds a balance of 77.
    const std::string saved = ReadFile(SettingsFile());

    const std::string configs[] = {
        "Progress.RecordKey=PlayerProgress\nProgress.CipherKey=1234567\n",    // 7 bytes
        "Progress.RecordKey=PlayerProgress\nProgress.CipherKey=Kölnerin\n",   // 8 characters, 9 bytes
        "Progress.RecordKey=PlayerProgress\n",                                // no cipher key
        "Progress.RecordKey=Player.Progress\nProgress.CipherKey=Lsh0t#24\n",  // not one node name
        "Progress.CipherKey=Lsh0t#24\n",                                      // no record key
    };
    for (const std::string& config : configs) {
        // The key set by the previous run would otherwise still be in place, and a configuration
        // without a usable key might appear to work.
        PrefsCipher::ResetKey();
        fw::LogCapture log;
        Restart(&config);
        EXPECT_EQ(log.Count(fw::LogLevel::Error), 1u) << config;
        // The common start of both setting names, so the line has to name a setting whichever of
        // the two keys is refused.
        EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "Progress.")) << config;
        ASSERT_NE(Prefs().PlayerData(), nullptr) << config;
        EXPECT_EQ(Store().GetCoin(), 0.0f) << config;  // the run goes on, on defaults
        // Changes the balance, so that a save that went through would alter the file.
        Store().SetCoin(1.0f);
        Prefs().SaveDB();
        EXPECT_EQ(ReadFile(SettingsFile()), saved) << config;
    }
}

TEST_F(DataGamePrefsTest, TheShippedConfigurationCarriesUsableKeys)
{
    EXPECT_TRUE(Prefs().IsLoadDataFinish());
    EXPECT_EQ(Prefs().ProgressKey(), "PlayerProgress");
    // size() counts bytes, not characters, and the cipher needs exactly this many bytes.
    EXPECT_EQ(m_Config->GetString(DataGamePrefs::CONFIG_CIPHER_KEY).size(), PrefsCipher::KEY_SIZE);
}

// A settings file cut short (a crash, a full disk): the game starts on defaults, keeps the bad
// bytes, says so once, and the next save does not destroy the only copy.
TEST_F(DataGamePrefsTest, ATruncatedSaveFileIsKeptAsideAndNotOverwritten)
{
    Store().SetCoin(500.0f);
    Prefs().SaveDB();
    const std::string whole = ReadFile(SettingsFile());
    // Half the bytes, so the text breaks off in the middle and cannot be read as a whole.
    const std::string cut = whole.substr(0, whole.size() / 2);
    WriteFile(SettingsFile(), cut);

    fw::LogCapture log;
    Restart();
    // Either level is accepted, but the two counts together must be one: the problem is reported
    // once.
    EXPECT_EQ(log.Count(fw::LogLevel::Error) + log.Count(fw::LogLevel::Warning), 1u);
    EXPECT_EQ(Store().GetCoin(), 0.0f);

    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(m_Dir.Path())) {
        // Matches on part of the name, so this test does not depend on how the files put aside are
        // numbered.
        if (entry.path().filename().string().find("corrupt") != std::string::npos) aside.push_back(entry.path());
    }
    // One file exactly, which also makes the aside[0] below valid.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), cut);

    Store().SetCoin(3.0f);
    Prefs().SaveDB();
    EXPECT_EQ(ReadFile(aside[0]), cut);
    // The save after the damage must give a readable file again, and the copy put aside must not
    // get in its way.
    Restart();
    EXPECT_EQ(Store().GetCoin(), 3.0f);
}

// A record whose entries cannot all be read: the file goes aside as it was before anything can
// overwrite it, the previous save (the backup) is what the game plays with, one line says what
// was wrong, and the good backup is not replaced by the damaged file.
TEST_F(DataGamePrefsTest, ADamagedRecordFallsBackToThePreviousSaveAndKeepsTheFile)
{
    Store().SetCoin(900.0f);
    Store().SetCurLevel(12);
    Store().SetGunUnlockFlag(5, true);
    Prefs().SaveDB();

    const std::string key = Prefs().ProgressKey();
    const nlohmann::json good = m_Settings->GetObject(key);
    // Finds the position of Coin, which is also the position of its value in NodeValues. The
    // search has no end check and relies on the balance having been saved above.
    std::size_t coin = 0;
    while (good["NodeNames"][coin] != "Coin") ++coin;

    // The label names the case in a failure message; apply spoils a copy of the good record in one
    // way.
    struct Damage {
        const char* what;
        std::function<void(nlohmann::json&)> apply;
    };
    // The cases range from one bad value, through lists that no longer pair, to something that is
    // no record at all. In the family case the last name is rewritten to claim items 5 and 6 while
    // its value stays as it was.
    const Damage damages[] = {
        {"invalid Base64", [coin](nlohmann::json& r) { r["NodeValues"][coin] = "%%%"; }},
        {"wrong key",
         [coin](nlohmann::json& r) {
             // Encrypts under another key to get a well-formed value that this run's key does not
             // fit. The key is shared, so it is set back at once; otherwise the other values could
             // not be read either.
             PrefsCipher::SetKey("87654321");
             r["NodeValues"][coin] = PrefsCipher::Encrypt("1");
             PrefsCipher::SetKey("Lsh0t#24");
         }},
        {"broken padding", [coin](nlohmann::json& r) { r["NodeValues"][coin] = "AAAAAAAAAAA="; }},
        {"lists of different lengths", [](nlohmann::json& r) { r["NodeValues"].erase(0); }},
        {"a value that is no text", [coin](nlohmann::json& r) { r["NodeValues"][coin] = 12; }},
        {"a family whose items do not pair", [](nlohmann::json& r) { r["NodeNames"].back() = "GunUnlock|5*6"; }},
        {"not a record", [](nlohmann::json& r) { r = 5; }},
    };

    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Each case starts from the good record again, so damage does not add up, and this save is
        // the one that becomes the backup below.
        m_Settings->SetObject(key, good);
        ASSERT_TRUE(m_Settings->Save());
        nlohmann::json record = good;
        damage.apply(record);
        m_Settings->SetObject(key, record);
        ASSERT_TRUE(m_Settings->Save());  // the good save is now the backup
        // Both files are read before the restart, as the reference for what was on disk when the
        // damage was found.
        const std::string bytes = ReadFile(SettingsFile());
        const std::string backup = ReadFile(SettingsFile().string() + ".bak");
        // Clears what the previous case put aside, so that the name ending in corrupt-1 is free
        // each time.
        for (const auto& entry : fs::directory_iterator(m_Dir.Path())) {
            if (entry.path().filename().string().find("corrupt") != std::string::npos) fs::remove(entry.path());
        }

        fw::LogCapture log;
        Restart();
        EXPECT_EQ(log.Count(fw::LogLevel::Error), 1u);
        // With exactly one error logged, this text and the next must stand in the same line: where
        // the file went and that the backup was used.
        EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "corrupt-1"));
        EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "restored"));
        // Most cases spoil only the balance, so 900 here can come only from the backup; the load
        // does not mix the two files.
        EXPECT_EQ(Store().GetCoin(), 900.0f);
        EXPECT_EQ(Store().GetCurLevel(), 12);
        EXPECT_TRUE(Store().GetGunUnlockFlag(5));

        const fs::path aside = SettingsFile().string() + ".corrupt-1";
        EXPECT_EQ(ReadFile(aside), bytes);
        // The first save after a restore is the risky one: the file it replaces is still the
        // damaged one, which must not push out the good backup.
        Prefs().SaveDB();
        EXPECT_EQ(ReadFile(SettingsFile().string() + ".bak"), backup) << "the damaged file never becomes the backup";
        // A second save may renew the backup, so from here only the file put aside is compared.
        Prefs().SaveDB();
        EXPECT_EQ(ReadFile(aside), bytes);

        // Once saved, the file is sound again, and the next start must have nothing to report.
        fw::LogCapture quiet;
        Restart();
        EXPECT_EQ(quiet.Count(fw::LogLevel::Error), 0u);
        EXPECT_EQ(Store().GetCurLevel(), 12);
    }
}

// Without a previous save, what reads under its own name is kept; lists that do not pair up give
// nothing, since no value may be read under another name.
TEST_F(DataGamePrefsTest, WithoutABackupADamagedRecordKeepsOnlyWhatReadsUnderItsOwnName)
{
    Store().SetCoin(900.0f);
    Store().SetCurLevel(12);
    Prefs().SaveDB();
    const std::string key = Prefs().ProgressKey();
    const nlohmann::json good = m_Settings->GetObject(key);
    std::size_t coin = 0;
    while (good["NodeNames"][coin] != "Coin") ++coin;

    // Adds to the damage the balance and level that should remain after loading it.
    struct Damage {
        const char* what;
        std::function<void(nlohmann::json&)> apply;
        float coin;
        int level;
    };
    // If only the balance is unreadable, it falls to 0 and the level stays 12. If the first value
    // is missing, each later value would slide under the wrong name, so nothing is used and both
    // read their defaults, 0 and 1.
    const Damage damages[] = {
        {"one value unreadable", [coin](nlohmann::json& r) { r["NodeValues"][coin] = "%%%"; }, 0.0f, 12},
        {"one value short", [](nlohmann::json& r) { r["NodeValues"].erase(0); }, 0.0f, 1},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        nlohmann::json record = good;
        damage.apply(record);
        m_Settings->SetObject(key, record);
        ASSERT_TRUE(m_Settings->Save());
        // Saving the damaged record has just turned the earlier file into a backup, so it is
        // removed after the save and not before.
        fs::remove(SettingsFile().string() + ".bak");
        for (const auto& entry : fs::directory_iterator(m_Dir.Path())) {
            if (entry.path().filename().string().find("corrupt") != std::string::npos) fs::remove(entry.path());
        }

        fw::LogCapture log;
        Restart();
        EXPECT_EQ(log.Count(fw::LogLevel::Error), 1u);
        EXPECT_EQ(Store().GetCoin(), damage.coin);
        EXPECT_EQ(Store().GetCurLevel(), damage.level);
        EXPECT_TRUE(fs::exists(SettingsFile().string() + ".corrupt-1"));
    }
}

// With no file there is nothing to put aside and no backup to turn to, so the load has to work
// from the record in memory.
TEST_F(DataGamePrefsTest, WithoutASettingsFileADamagedRecordLoadsWhatItCan)
{
    const std::string key = Prefs().ProgressKey();
    // nlohmann::json makes an object of the outer list because each element is a pair that starts
    // with a text; the inner lists of plain texts become arrays.
    const nlohmann::json damaged = {
        {"RootName", key}, {"NodeNames", {"Coin", "CurLevel"}}, {"NodeValues", {"%%%", PrefsCipher::Encrypt("4")}}};
    m_Settings->SetPath({});
    m_Settings->RemoveAllSettings();
    m_Settings->SetObject(key, damaged);

    fw::LogCapture log;
    // Drops what the fixture's own start left in the tree, so the level read below comes from this
    // record.
    m_Nodes->Clear();
    // Called directly, because a restart would replace the settings that hold the record.
    Prefs().LoadPlayerPrefsDB();
    EXPECT_EQ(log.Count(fw::LogLevel::Error), 1u);
    EXPECT_EQ(Store().GetCurLevel(), 4);
}

}  // namespace
}  // namespace game::testing
