/*
 * Checks that the remote switches answer from a JSON configuration, read from the data folder or
 * fetched over the web, and keep their defaults when a value or the whole text is unusable.
 * Configured writes the file first and then starts a game up to its menu, after which the tests
 * ask RemoteSwitches. The web test points a copy of the assets at a local server and steps the
 * game until DataServer holds data or has logged a warning.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <string>
#include <vector>

#include "game/data/progress/PlayerDataCenter.h"
#include "game/data/progress/DataManagers.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/services/DataServer.h"
#include "game/services/RemoteSwitches.h"
#include "platform/framework/base/BaseComponent.h"
#include "tests/framework/WebRequestTestServer.h"
#include "tests/game/frame/ProcedureTestSupport.h"

namespace {

using game::RemoteSwitches;

RemoteSwitches& Switches() { return RemoteSwitches::Instance(); }

// A game up to its menu over a data folder that holds `remote_config.json` when one is given.
struct Configured {
    // Declared before the game, so the folder is still there while the game is being destroyed.
    test::TempDir dir;
    std::unique_ptr<test::TestGame> game;
    explicit Configured(const std::optional<std::string>& file, std::string country = {})
    {
        // No value means no file at all, which is not the same as an empty file. The temporary
        // stream closes at the end of the statement, so the text is on disk before the game
        // starts. Binary mode keeps every byte as given, which the invalid UTF-8 case needs.
        if (file) std::ofstream(dir.Path() / game::DataServer::LOCAL_FILE, std::ios::binary) << *file;
        game::LaunchOptions options;
        options.DataDir = dir.Path();
        game = std::make_unique<test::TestGame>(options);
        // The game asks for the country at most once a run, so it is set before the first frame; a
        // later change could go unnoticed.
        game->Android().SetCountryCode(std::move(country));
        EXPECT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(*game));
    }
    game::DataServer& Server() { return *game::GetDataManager<game::DataServer>(); }
};

TEST(RemoteSwitches, WithoutAConfigurationEverySwitchAnswersItsDefault)
{
    Configured run(std::nullopt);
    EXPECT_FALSE(run.Server().HasServerData());
    EXPECT_FALSE(Switches().IsMenuSwitchOn());
    EXPECT_FALSE(Switches().IsPopViewSwitchOn());
    EXPECT_FALSE(Switches().IsPurchaseShopOn());
    // For the switches that turn something off, the default false means that sound and terrorists
    // stay on.
    EXPECT_FALSE(Switches().IsSoundSwitchOff());
    EXPECT_FALSE(Switches().IsTerroristSwitchOff());
    EXPECT_EQ(Switches().GetLevelConfigValue(), 1);
    EXPECT_EQ(Switches().GetBannerConfigValue(), 1.0f);
    EXPECT_EQ(Switches().GetInterstitialStartLevel(), 2);
    EXPECT_EQ(Switches().GetInterstitialInterval(), 60);
    EXPECT_EQ(Switches().GetInterstitialChance(), 10);
    EXPECT_EQ(Switches().GetInterstitialLevelList(), "5:1") << "level 1";
    // This default depends on the player's level, so the same switch is asked again after the
    // level is raised from 1 to 5.
    game::GetPlayerData()->SetCurLevel(5);
    EXPECT_EQ(Switches().GetInterstitialLevelList(), "3:1") << "above level 4";
    EXPECT_EQ(Switches().GetRewardedVideoMinInterval(), 30);
    EXPECT_EQ(Switches().GetPushedFloatA(), 10.0f);
    EXPECT_EQ(Switches().GetPushedFloatB(), 10.0f);
    EXPECT_FALSE(Switches().IsPushedFlagOn());
    EXPECT_EQ(Switches().GetRatingPopLevel(), 6);
    // Defaults alone are not pushed to the Android side; that takes a configuration.
    EXPECT_EQ(run.game->Android().Log().Count("pushRemoteValues"), 0u);
}

TEST(RemoteSwitches, ValuesAreReadByCountryThenKeyAndOnlyAsTheirType)
{
    struct Case {
        const char* name;
        std::string json;
        std::string country;
        int startLevel;  // the integer switch under test
        float banner;    // the float one
    };
    // The key with the country and a bar in front wins over the plain one: for DE, 9 beats 7,
    // while FR falls back to 7. Without a country the prefix is just the bar, so 4 beats 7. A
    // number written as text is accepted, but a word, a flag, 1e99 or a fraction for an integer
    // leaves the default, 2 or 1.0.
    const std::vector<Case> cases = {
        {"plain key", R"({"interstitial_start_level": 7})", "", 7, 1.0f},
        {"a number as text reads alike", R"({"interstitial_start_level": "7", "banner_level": "2.5"})", "", 7, 2.5f},
        {"country wins", R"({"interstitial_start_level": 7, "DE|interstitial_start_level": 9})", "DE", 9, 1.0f},
        {"another country's key is not read", R"({"interstitial_start_level": 7, "DE|interstitial_start_level": 9})",
         "FR", 7, 1.0f},
        {"no country reads the bare separator", R"({"interstitial_start_level": 7, "|interstitial_start_level": 4})",
         "", 4, 1.0f},
        {"a word", R"({"interstitial_start_level": "abc", "banner_level": "abc"})", "", 2, 1.0f},
        {"out of range", R"({"interstitial_start_level": 1e99, "banner_level": 1e99})", "", 2, 1.0f},
        {"a flag", R"({"interstitial_start_level": true, "banner_level": false})", "", 2, 1.0f},
        {"a fraction for an integer", R"({"interstitial_start_level": 2.5})", "", 2, 1.0f},
    };
    for (const Case& c : cases) {
        Configured run(c.json, c.country);
        EXPECT_TRUE(run.Server().HasServerData()) << c.name;
        EXPECT_EQ(Switches().GetInterstitialStartLevel(), c.startLevel) << c.name;
        EXPECT_EQ(Switches().GetBannerConfigValue(), c.banner) << c.name;
        // At most one, since a run may also do without asking; several switches read in a row must
        // not ask again.
        EXPECT_LE(run.game->Android().Log().Count("countryCode"), 1u) << c.name << ": asked once a run";
    }
}

TEST(RemoteSwitches, TheRatingLevelComesAt6And16And36Only)
{
    Configured run(std::nullopt);
    std::vector<int> due;
    // Going on to 60 shows that nothing follows 36 in that range. The steps are uneven: 6, then 10
    // more, then 20 more.
    for (int level = 1; level <= 60; ++level) {
        game::GetPlayerData()->SetCurLevel(level);
        if (Switches().IsRatingPopLevel()) due.push_back(level);
    }
    EXPECT_EQ(due, (std::vector<int>{6, 16, 36}));
}

TEST(RemoteSwitches, AGarbageFileKeepsEveryDefaultWithOneWarning)
{
    // The bytes ff and fe never occur in valid UTF-8. The escaped quote after them also ends the
    // hex escape, which would swallow any hex digit that followed directly.
    std::string invalidUtf8 = "{\"interstitial_start_level\": \"\xff\xfe\"";
    // The array holds a good object, but the top level itself must be an object. The 2 MiB text is
    // well-formed JSON with the key in it, so it is its size that gets it refused. The deep
    // nesting must end in a warning too, not in an exhausted stack.
    const std::vector<std::pair<const char*, std::string>> files = {
        {"not JSON", "interstitial_start_level=7"},
        {"an array", R"([{"interstitial_start_level": 7}])"},
        {"null", "null"},
        {"truncated", R"({"interstitial_start_level": 7)"},
        {"2 MiB", "{\"pad\": \"" + std::string(2 * 1024 * 1024, 'x') + "\", \"interstitial_start_level\": 7}"},
        {"nested 10,000 deep", std::string(10000, '[') + std::string(10000, ']')},
        {"invalid UTF-8", invalidUtf8 + "}"},
    };
    for (const auto& [name, file] : files) {
        Configured run(file);
        EXPECT_FALSE(run.Server().HasServerData()) << name;
        EXPECT_EQ(Switches().GetInterstitialStartLevel(), 2) << name;
        // Exactly one: a refused file must be reported, but not again for each switch that is
        // read.
        EXPECT_EQ(run.game->Log().Count(fw::LogLevel::Warning, "DataServer"), 1u) << name;
        EXPECT_EQ(run.game->Android().Log().Count("pushRemoteValues"), 0u) << name;
    }
}

TEST(RemoteSwitches, TheWebRoadFillsTheVersionAppliesTheAnswerAndPushesOnce)
{
    test::WebRequestTestServer server;
    const std::string path = std::string("/config/") + LONGSHOT_VERSION + ".json";
    server.Put(path, R"({"pushed_float_a": 2.5, "pushed_flag": 1, "interstitial_start_level": 3})");
    // The second round gets a 404 with a body, which must not be taken for a configuration.
    server.Put("/missing/" + std::string(LONGSHOT_VERSION) + ".json", "not here", 404);
    for (const std::string folder : {"config", "missing"}) {
        // The settings file is rewritten below, so each round works on its own copy of the assets.
        test::AssetCopy assets;
        {
            const std::filesystem::path path = assets / "config/DefaultConfig.txt";
            std::ifstream in(path);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // The line breaks on both sides match the whole line with nothing after the equals
            // sign. If it is not found the test stops here, since replace would throw for a
            // position of npos.
            const std::string empty = "\nRemote.ConfigUrl=\n";
            ASSERT_NE(text.find(empty), std::string::npos);
            // {version} stays in the address for the game to fill in. The server knows only the
            // path with LONGSHOT_VERSION, so an answer shows that it was filled in correctly.
            text.replace(text.find(empty), empty.size(),
                         "\nRemote.ConfigUrl=" + server.Url("/" + folder + "/{version}.json") + "\n");
            std::ofstream(path) << text;
        }
        game::LaunchOptions options;
        options.AssetRoot = assets.Root();
        test::TestGame game(options);
        ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(game));
        // The answer comes from the server's own thread: give it real time between frames.
        const auto answered = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // Data or a warning ends the wait, so the round with the 404 does not run through all
            // 1000 steps.
            return game::GetDataManager<game::DataServer>()->HasServerData() ||
                   game.Log().Count(fw::LogLevel::Warning, "DataServer") > 0;
        };
        ASSERT_TRUE(game.StepUntil(answered, 1000)) << folder;
        // The extra frames give a second push or a second warning time to show up in the logs.
        game.Step(5);
        if (folder == "config") {
            EXPECT_EQ(Switches().GetInterstitialStartLevel(), 3);
            // Comparing the whole list shows that there was a single push. 2.5 comes from the
            // answer, 10 is the default of the second float, which the answer leaves out, and the
            // flag's 1 arrives as true.
            EXPECT_EQ(game.Android().Log().Calls("pushRemoteValues"),
                      (std::vector<android::CallRecord>{{"pushRemoteValues", {"2.5", "10", "true"}}}));
        } else {
            EXPECT_FALSE(game::GetDataManager<game::DataServer>()->HasServerData());
            EXPECT_EQ(Switches().GetInterstitialStartLevel(), 2);
            // A failed fetch behaves like a refused file: defaults, no push and a single warning.
            EXPECT_EQ(game.Android().Log().Count("pushRemoteValues"), 0u);
            EXPECT_EQ(game.Log().Count(fw::LogLevel::Warning, "DataServer"), 1u);
        }
    }
}

}  // namespace
