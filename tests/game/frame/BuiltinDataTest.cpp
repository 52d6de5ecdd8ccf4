/*
 * Checks how the build information is read from JSON into an optional record. Most tests write a
 * file into a temporary asset root, attach the component to an engine object, call InitBuildInfo
 * and look at the record and the log. One reads the shipped file, and the last calls the parser
 * directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "game/procedures/BuiltinDataComponent.h"
#include "platform/engine/Engine.h"
#include "platform/framework/base/LogCapture.h"

namespace {

using game::BuiltinDataComponent;

// An asset root of its own, removed afterwards.
class AssetRoot {
public:
    AssetRoot()
    {
        // The random number keeps test runs that overlap from sharing a folder. The config folder
        // is made here because opening a file for writing does not create its parent folders.
        m_Path =
            std::filesystem::temp_directory_path() / ("longshot-builtin-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(m_Path / "config");
    }
    // The folder goes with the object, so the object must outlive every read from it.
    ~AssetRoot() { std::filesystem::remove_all(m_Path); }
    const std::filesystem::path& Path() const { return m_Path; }
    void WriteBuildInfo(const std::string& text) const
    {
        std::ofstream(m_Path / BuiltinDataComponent::BUILD_INFO_ASSET, std::ios::binary) << text;
    }

private:
    std::filesystem::path m_Path;
};

TEST(BuiltinData, ReadsTheBuildInfoFromTheConfigFolder)
{
    AssetRoot root;
    root.WriteBuildInfo(R"({"InternalAppVersion": 7, "CheckVersionUrl": "http://127.0.0.1/{0}/version.json",
                           "DebugBuild": true, "Channel": "test", "BuildDate": "2024-01-02",
                           "UpdateAppUrl": "http://127.0.0.1/app"})");
    // The engine is declared after the root and so is destroyed before the folder is removed.
    eng::Engine engine;
    auto& data = engine.CreateGameObject("hub").AddComponent<BuiltinDataComponent>(root.Path());
    EXPECT_FALSE(data.BuildInfo()) << "empty until read";
    fw::LogCapture log;
    data.InitBuildInfo();
    ASSERT_TRUE(data.BuildInfo());
    const game::BuildInfo& info = *data.BuildInfo();
    EXPECT_EQ(info.InternalAppVersion, 7);
    // The placeholder is still in the address: reading the record does not fill it in.
    EXPECT_EQ(info.CheckVersionUrl, "http://127.0.0.1/{0}/version.json");
    EXPECT_TRUE(info.DebugBuild);
    EXPECT_EQ(info.Channel, "test");
    EXPECT_EQ(info.BuildDate, "2024-01-02");
    EXPECT_EQ(info.UpdateAppUrl, "http://127.0.0.1/app");
    EXPECT_EQ(log.Count(fw::LogLevel::Error), 0u);
}

TEST(BuiltinData, ShippedBuildInfoParses)
{
    eng::Engine engine;
    // Without a path the component uses its default root, which leads to the shipped file.
    auto& data = engine.CreateGameObject("hub").AddComponent<BuiltinDataComponent>();
    data.InitBuildInfo();
    ASSERT_TRUE(data.BuildInfo());
    EXPECT_GT(data.BuildInfo()->InternalAppVersion, 0);
    EXPECT_NE(data.BuildInfo()->CheckVersionUrl.find("{0}"), std::string::npos);
}

TEST(BuiltinData, BadAssetLogsOneErrorAndLeavesTheRecordEmpty)
{
    struct Case {
        const char* name;
        // The optional separates a missing file from an empty one, though both must give the same
        // message.
        std::optional<std::string> text;  // nothing: no file at all
        const char* error;
    };
    // The value 4294967296 is 2 to the power of 32. Cut to 32 bits it would become 0 and look
    // valid, so the range has to be checked.
    const Case cases[] = {
        {"missing", std::nullopt, "missing or empty"},
        {"empty", "", "missing or empty"},
        {"not json", "InternalAppVersion=3", "could not be parsed"},
        {"cut short", R"({"InternalAppVersion": 3, "CheckVer)", "could not be parsed"},
        {"not an object", "[1, 2, 3]", "could not be parsed"},
        {"null", "null", "could not be parsed"},
        {"version as text", R"({"InternalAppVersion": "3"})", "could not be parsed"},
        {"version beyond 32 bits", R"({"InternalAppVersion": 4294967296})", "could not be parsed"},
        {"url as number", R"({"CheckVersionUrl": 5})", "could not be parsed"},
    };
    for (const Case& c : cases) {
        // Root, engine and capture are new for each case, so the count of one error belongs to
        // that case alone.
        AssetRoot root;
        if (c.text) root.WriteBuildInfo(*c.text);
        eng::Engine engine;
        auto& data = engine.CreateGameObject("hub").AddComponent<BuiltinDataComponent>(root.Path());
        fw::LogCapture log;
        data.InitBuildInfo();
        EXPECT_FALSE(data.BuildInfo()) << c.name;
        EXPECT_EQ(log.Count(fw::LogLevel::Error), 1u) << c.name;
        EXPECT_TRUE(log.Contains(fw::LogLevel::Error, c.error)) << c.name;
    }
}

TEST(BuiltinData, MissingKeysKeepTheirDefaults)
{
    // An unknown key is skipped without failing the parse, and a negative version is kept as it
    // stands.
    const auto info = game::BuildInfo::Parse(R"({"InternalAppVersion": -2, "Unknown": [1]})");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->InternalAppVersion, -2);
    EXPECT_TRUE(info->CheckVersionUrl.empty());
    EXPECT_TRUE(info->UpdateAppUrl.empty());
    EXPECT_FALSE(info->DebugBuild);
}

}  // namespace
