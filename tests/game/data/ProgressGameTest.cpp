// The progress through the running game: the saver loads at preload, the hub saves when the
// application pauses or quits, and the next start on the same data folder reads it back.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/progress/DataGamePrefs.h"
#include "game/frame/procedures/ProcedureMenu.h"
#include "game/models/DataManagers.h"
#include "platform/framework/base/FrameworkHost.h"
#include "platform/framework/procedure/ProcedureComponent.h"
#include "tests/support/TestGame.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The files of the data folder whose names hold the fragment.
std::vector<fs::path> FilesWith(const fs::path& dir, const std::string& fragment) {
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
    std::unique_ptr<test::TestGame> Start() {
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

    static PlayerDataCenter& Store() {
        PlayerDataCenter* store = GetPlayerData();
        if (store == nullptr) ADD_FAILURE() << "the progress store is not loaded";
        return *store;
    }

    test::TempDir m_Dir;
};

TEST_F(ProgressInTheGame, AValueSetInOneRunIsReadByTheNext) {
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
TEST_F(ProgressInTheGame, ACorruptSettingsFileIsKeptAsideAndTheGameGoesOn) {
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
TEST_F(ProgressInTheGame, ACorruptSettingsFileFallsBackToThePreviousSave) {
    {
        auto game = Start();
        Store().SetCoin(300.0f);
        game->App().Pause(true);  // saved: 300
        Store().SetCoin(800.0f);
        game->App().Quit();       // saved: 800, with 300 as the backup
    }
    const std::string whole = ReadBytes(Settings());
    WriteBytes(Settings(), whole.substr(0, whole.size() / 2));
    auto game = Start();
    EXPECT_EQ(game->Log().Count(fw::LogLevel::Error), 1u);
    EXPECT_FLOAT_EQ(Store().GetCoin(), 300.0f);
    EXPECT_EQ(FilesWith(m_Dir.Path(), ".corrupt-").size(), 1u);
}

// A record the game can parse but not read whole: what is readable loads, the file as it was is
// copied aside before the first save can replace it.
TEST_F(ProgressInTheGame, ADamagedRecordLoadsWhatItCanAndKeepsTheFile) {
    {
        auto game = Start();
        Store().SetCoin(800.0f);
        Store().SetCurLevel(9);
        game->App().Quit();
    }
    nlohmann::json settings = nlohmann::json::parse(ReadBytes(Settings()));
    nlohmann::json& names = settings["PlayerProgress"]["NodeNames"];
    nlohmann::json& values = settings["PlayerProgress"]["NodeValues"];
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == "Coin") values[i] = "not a cipher";
    }
    const std::string damaged = settings.dump(2);
    WriteBytes(Settings(), damaged);

    {
        auto game = Start();
        EXPECT_EQ(game->Log().Count(fw::LogLevel::Error), 1u);
        EXPECT_TRUE(game->Log().Contains(fw::LogLevel::Error, "PlayerProgress"));
        EXPECT_FLOAT_EQ(Store().GetCoin(), 0.0f);
        EXPECT_EQ(Store().GetCurLevel(), 9);
        game->App().Quit();
    }
    const auto aside = FilesWith(m_Dir.Path(), ".unreadable-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), damaged);
    auto next = Start();
    EXPECT_EQ(Store().GetCurLevel(), 9);
}

}  // namespace
}  // namespace game::testing
