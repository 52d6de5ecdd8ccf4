// The progress through the running game: the saver loads at preload, the hub saves when the
// application pauses or quits, and the next start on the same data folder reads it back.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/progress/DataGamePrefs.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/data/progress/DataManagers.h"
#include "platform/framework/base/FrameworkHost.h"
#include "platform/framework/procedure/ProcedureComponent.h"
#include "platform/framework/data/SettingComponent.h"
#include "tests/support/TestGame.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The files of the data folder whose names hold the fragment.
std::vector<fs::path> FilesWith(const fs::path& dir, const std::string& fragment)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().find(fragment) != std::string::npos) found.push_back(entry.path());
    }
    return found;
}

class ProgressInTheGame : public ::testing::Test {
protected:
    fs::path Settings() const { return m_Dir.Path() / "settings.json"; }

    // A run on the test's data folder, stepped until the menu is up.
    std::unique_ptr<test::TestGame> Start()
    {
        LaunchOptions options;
        options.DataDir = m_Dir.Path();
        auto game = std::make_unique<test::TestGame>(options);
        const bool inMenu = game->StepUntil(
            [&] {
                const auto* current = game->App().Framework().Get<fw::ProcedureComponent>()->CurrentProcedure();
                return current != nullptr && typeid(*current) == typeid(ProcedureMenu);
            },
            600);
        EXPECT_TRUE(inMenu);
        return game;
    }

    static PlayerDataCenter& Store()
    {
        PlayerDataCenter* store = GetPlayerData();
        if (store == nullptr) ADD_FAILURE() << "the progress store is not loaded";
        return *store;
    }

    test::TempDir m_Dir;
};

TEST_F(ProgressInTheGame, AValueSetInOneRunIsReadByTheNext)
{
    {
        auto game = Start();
        ASSERT_NE(GetPlayerData(), nullptr);
        EXPECT_TRUE(GetDataManager<DataGamePrefs>()->IsLoadDataFinish());
        Store().SetCoin(4321.0f);
        Store().SetCurLevel(6);
        Store().SetGunUnlockFlag(104, true);
        Store().SetGunPartComponent(104, GunPartKind::GunSight, 2051);
        game->App().Quit();
    }
    // Stored enciphered: the settings file names the values but does not show them.
    const std::string stored = ReadBytes(Settings());
    const nlohmann::json settings = nlohmann::json::parse(stored, nullptr, false);
    ASSERT_TRUE(settings.is_object()) << stored;
    const std::string key = "PlayerProgress";
    ASSERT_TRUE(settings.contains(key)) << stored;
    EXPECT_EQ(settings[key]["RootName"], key);
    EXPECT_EQ(stored.find("4321"), std::string::npos);

    auto again = Start();
    EXPECT_FLOAT_EQ(Store().GetCoin(), 4321.0f);
    EXPECT_EQ(Store().GetCurLevel(), 6);
    EXPECT_TRUE(Store().GetGunUnlockFlag(104));
    EXPECT_EQ(Store().GetGunPartComponent(104, GunPartKind::GunSight), 2051);

    // A pause saves too: what changed since is there after a run that ends without a quit notice.
    Store().SetCoin(17.0f);
    again->App().Pause(true);
    const std::string paused = ReadBytes(Settings());
    again->App().Pause(false);
    again.reset();
    WriteBytes(Settings(), paused);
    auto third = Start();
    EXPECT_FLOAT_EQ(Store().GetCoin(), 17.0f);
}

// A settings file that is not whole (cut short, or overwritten with junk): the game still starts,
// on defaults, the bad bytes are kept aside, and saving afterwards leaves that copy as it was.
TEST_F(ProgressInTheGame, ACorruptSettingsFileIsKeptAsideAndTheGameGoesOn)
{
    {
        auto game = Start();
        Store().SetCoin(800.0f);
        game->App().Quit();
    }
    const std::string whole = ReadBytes(Settings());
    for (const std::string& bad : {whole.substr(0, whole.size() / 2), std::string("\x00\x01junk", 6)}) {
        for (const fs::path& old : FilesWith(m_Dir.Path(), ".corrupt-")) fs::remove(old);
        fs::remove(fs::path(Settings().string() + ".bak"));  // no earlier save to fall back on
        WriteBytes(Settings(), bad);
        {
            auto game = Start();
            EXPECT_EQ(game->Log().Count(fw::LogLevel::Error), 1u);
            EXPECT_TRUE(game->Log().Contains(fw::LogLevel::Error, "settings"));
            const auto aside = FilesWith(m_Dir.Path(), ".corrupt-");
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(ReadBytes(aside[0]), bad);
            EXPECT_FLOAT_EQ(Store().GetCoin(), 0.0f);
            Store().SetCoin(5.0f);
            game->App().Pause(true);
            game->App().Pause(false);
            game->App().Quit();
            EXPECT_EQ(ReadBytes(aside[0]), bad);
        }
        auto next = Start();
        EXPECT_FLOAT_EQ(Store().GetCoin(), 5.0f);
        Store().SetCoin(800.0f);
    }
}

// With an earlier save kept as the backup, a corrupt file gives the player that save back.
TEST_F(ProgressInTheGame, ACorruptSettingsFileFallsBackToThePreviousSave)
{
    {
        auto game = Start();
        Store().SetCoin(300.0f);
        game->App().Pause(true);  // saved: 300
        Store().SetCoin(800.0f);
        game->App().Quit();  // saved: 800, with 300 as the backup
    }
    const std::string whole = ReadBytes(Settings());
    WriteBytes(Settings(), whole.substr(0, whole.size() / 2));
    auto game = Start();
    EXPECT_EQ(game->Log().Count(fw::LogLevel::Error), 1u);
    EXPECT_FLOAT_EQ(Store().GetCoin(), 300.0f);
    EXPECT_EQ(FilesWith(m_Dir.Path(), ".corrupt-").size(), 1u);
}

// Settings files made to hurt, and files the game cannot open: every run starts, plays with the
// last good progress (or, for a file it cannot open, rolls nothing back), the good backup survives
// the next save, and nothing the game writes grows past the store's cap.
TEST_F(ProgressInTheGame, HostileSettingsFilesNeitherCrashNorCostTheLastGoodProgress)
{
    {
        auto game = Start();
        Store().SetCoin(300.0f);
        Store().SetCurLevel(7);
        game->App().Pause(true);  // saved
        game->App().Pause(false);
        game->App().Quit();  // saved again: the first save is now the backup
    }
    const fs::path backup = Settings().string() + ".bak";
    const std::string good = ReadBytes(Settings());
    // The two saves hold their own save moments, so the backup need not match byte for byte; each
    // case below starts from the same good pair.
    ASSERT_TRUE(fs::is_regular_file(backup));

    const auto nested = [](const std::string& key, std::size_t depth) {
        return "{\"" + key + "\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    nlohmann::json damaged = nlohmann::json::parse(good);
    damaged["PlayerProgress"]["NodeValues"].erase(0);  // one value short: the rest would shift

    struct Case {
        const char* what;
        std::function<void()> make;
        bool lastGood;  // plays with the last good progress; else with defaults, saving nothing
    };
    const Case cases[] = {
        {"a million levels under the progress key",
         [&] { WriteBytes(Settings(), nested("PlayerProgress", 1'000'000)); }, true},
        {"a million levels under another key", [&] { WriteBytes(Settings(), nested("Other", 1'000'000)); }, true},
        {"a 50k-deep array under an unknown key", [&] { WriteBytes(Settings(), nested("Unknown", 50'000)); }, true},
        {"a 200 MB value",
         [&] {
             // Only the size counts before anything is read, so the bulk need not be written.
             WriteBytes(Settings(), "{\"Unknown\":\"");
             fs::resize_file(Settings(), 200u << 20);
         },
         true},
        {"no file beside a good backup", [&] { fs::remove(Settings()); }, true},
        {"a damaged record in valid JSON", [&] { WriteBytes(Settings(), R"({"PlayerProgress":5})"); }, true},
        {"a record one value short", [&] { WriteBytes(Settings(), damaged.dump()); }, true},
        // The test runs as root, whom no permission stops; a folder in the file's place cannot be
        // read either.
        {"a file that cannot be opened",
         [&] {
             fs::remove(Settings());
             fs::create_directory(Settings());
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const fs::path& old : FilesWith(m_Dir.Path(), ".corrupt-")) fs::remove(old);
        fs::remove_all(Settings());
        WriteBytes(Settings(), good);
        WriteBytes(backup, good);
        c.make();
        {
            auto game = Start();
            EXPECT_GE(game->Log().Count(fw::LogLevel::Error) + game->Log().Count(fw::LogLevel::Warning), 1u);
            EXPECT_FLOAT_EQ(Store().GetCoin(), c.lastGood ? 300.0f : 0.0f);
            EXPECT_EQ(Store().GetCurLevel(), c.lastGood ? 7 : 1);
            Store().SetCoin(c.lastGood ? 301.0f : 5.0f);
            game->App().Quit();
        }
        EXPECT_EQ(ReadBytes(backup), good) << "the good backup survives the save";
        for (const fs::path& written : {Settings(), backup}) {
            if (fs::is_regular_file(written)) {
                EXPECT_LE(fs::file_size(written), fw::SettingComponent::MAX_FILE_BYTES);
            }
        }
        if (!c.lastGood) {
            EXPECT_TRUE(fs::is_directory(Settings())) << "what could not be read is left where it is";
            EXPECT_TRUE(FilesWith(m_Dir.Path(), ".corrupt-").empty());
            continue;
        }
        auto next = Start();
        EXPECT_EQ(next->Log().Count(fw::LogLevel::Error), 0u);
        EXPECT_FLOAT_EQ(Store().GetCoin(), 301.0f);
        EXPECT_EQ(Store().GetCurLevel(), 7);
    }
}

// A record damaged at its first, a middle or its last entry, with no backup to fall back on:
// every value is read under its own name or not at all; nothing slides onto a neighbour's key.
TEST_F(ProgressInTheGame, ARecordWithAValueMissingReadsNoValueUnderAnotherName)
{
    {
        auto game = Start();
        Store().SetCoin(800.0f);
        Store().SetCurLevel(9);
        game->App().Quit();
    }
    const std::string good = ReadBytes(Settings());
    const nlohmann::json record = nlohmann::json::parse(good)["PlayerProgress"];
    const std::size_t count = record["NodeNames"].size();
    ASSERT_GE(count, 3u);
    for (const std::size_t dropped : {std::size_t{0}, count / 2, count - 1}) {
        SCOPED_TRACE("value " + std::to_string(dropped) + " dropped");
        nlohmann::json settings = nlohmann::json::parse(good);
        settings["PlayerProgress"]["NodeValues"].erase(dropped);
        WriteBytes(Settings(), settings.dump());
        fs::remove(fs::path(Settings().string() + ".bak"));
        for (const fs::path& old : FilesWith(m_Dir.Path(), ".corrupt-")) fs::remove(old);
        {
            auto game = Start();
            EXPECT_EQ(game->Log().Count(fw::LogLevel::Error), 1u);
            EXPECT_TRUE(game->Log().Contains(fw::LogLevel::Error, "PlayerProgress"));
            // Nothing of the record is taken: no value can be told to belong to its name.
            EXPECT_FLOAT_EQ(Store().GetCoin(), 0.0f);
            EXPECT_EQ(Store().GetCurLevel(), 1);
            EXPECT_EQ(Store().GetGMLevelInfo(), "");
            ASSERT_EQ(FilesWith(m_Dir.Path(), ".corrupt-").size(), 1u);
            // The damaged record is kept aside (the launch may have written the file again since,
            // with its sound switches).
            EXPECT_EQ(nlohmann::json::parse(ReadBytes(FilesWith(m_Dir.Path(), ".corrupt-")[0]))["PlayerProgress"],
                      settings["PlayerProgress"]);
            game->App().Quit();
        }
    }
}

}  // namespace
}  // namespace game::testing
