/*
 * Checks the asset names that AssetPaths builds, partly against the files in the source tree and
 * partly as plain text. The first test walks from the preload list and the parsed scene table to
 * names that the resource component must accept and find. The others compare builders with each
 * other and with the shared endings, and check the folder chosen for a platform. The tests share
 * no state beyond a constant path and a small suffix helper, so they can run in any order.
 */
#include "longshot/SourceTree.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game/data/tables/DRScene.h"
#include "game/core/AssetPaths.h"
#include "game/procedures/PreloadAssetList.h"
#include "platform/framework/data/DataTable.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/base/LogCapture.h"
#include "platform/framework/resource/ResourceComponent.h"

namespace {

using namespace game;
namespace fs = std::filesystem;

// The assets are taken from the source tree, so the first test sees the files as they are kept
// there.
const fs::path kAssets = LONGSHOT_SOURCE_ASSETS;

bool EndsWith(const std::string& text, std::string_view end)
{
    // The length is compared first because the sizes are unsigned: with a shorter text the
    // subtraction would wrap and compare would throw. For "a_3.png" and "_3.png" it is 7 - 6 = 1,
    // and the six characters from index 1 are compared. An empty ending matches every text.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// What the preload asks for is there, under names the resource component accepts: every table in
// its text form, the default configuration, each scene kind's layouts and each level scene.
TEST(AssetPaths, PreloadedAssetsExistUnderTheirNames)
{
    fw::ResourceComponent resources(kAssets);
    std::vector<std::string> names;
    for (std::string_view table : PreloadAssetList::TableNames)
        names.push_back(AssetPaths::GetDataTableAsset(table, false));
    names.push_back(AssetPaths::GetConfigAsset("DefaultConfig", false));

    // The scene table is parsed here directly, without the data-table component, because its rows
    // supply further names to check.
    fw::DataTable<DRScene> scenes;
    std::string error;
    {
        const auto path = resources.ResolveAssetPath(AssetPaths::GetDataTableAsset("Scene", false));
        ASSERT_TRUE(path);
        std::ifstream in(*path, std::ios::binary);
        // The pair of iterators reads the whole file; the empty braces stand for the end iterator.
        // Binary mode hands the bytes to the parser unchanged.
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        ASSERT_TRUE(scenes.ParseText(text, nullptr, error)) << error;
    }
    // Each row gives two names from different columns. Rows may share a scene, and a name that
    // occurs twice is merely checked twice.
    for (const DRScene* scene : scenes.GetAllDataRows()) {
        names.push_back(AssetPaths::GetLevelDataAsset(scene->EnumName()));
        names.push_back(AssetPaths::GetSceneAsset(scene->ScenePath()));
    }
    for (const std::string& name : names) {
        // CheckAssetName answers with an empty text when the name is accepted. EXPECT instead of
        // ASSERT lets one run report every bad or missing name.
        EXPECT_EQ(fw::ResourceComponent::CheckAssetName(name), "") << name;
        EXPECT_TRUE(resources.HasAsset(name)) << name;
    }
}

// Ending pair A picks the form the data-table component reads; both builders share it.
TEST(AssetPaths, TableAndConfigEndingsSelectTheForm)
{
    // The table component is built on the other two, so they are declared first and destroyed
    // last.
    fw::EventComponent events;
    fw::ResourceComponent resources;
    const fw::DataTableComponent tables(events, resources);
    for (const bool binary : {false, true}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        const std::string table = AssetPaths::GetDataTableAsset("Gun", binary);
        const std::string config = AssetPaths::GetConfigAsset("Gun", binary);
        // The comparison works both ways: a binary name must carry the suffix, and a text name
        // must not, or it would be taken for the other form.
        EXPECT_EQ(EndsWith(table, tables.BinarySuffix()), binary) << table;
        const std::string_view ending = binary ? AssetPaths::BinaryEnding : AssetPaths::TextEnding;
        EXPECT_TRUE(EndsWith(table, ending) && EndsWith(config, ending));
        EXPECT_NE(table, config);
    }
    EXPECT_NE(AssetPaths::BinaryEnding, AssetPaths::TextEnding);
}

TEST(AssetPaths, AudioBuildersShareEndingPairB)
{
    for (const bool mp3 : {false, true}) {
        const std::string_view ending = mp3 ? AssetPaths::Mp3Ending : AssetPaths::OtherAudioEnding;
        for (const std::string& path :
             {AssetPaths::GetMusicAsset("bgm_main", mp3), AssetPaths::GetSoundAsset("bgm_main", mp3),
              AssetPaths::GetUISoundAsset("bgm_main", mp3)}) {
            // The name must stand directly before the ending, so nothing may be inserted between
            // the two.
            EXPECT_TRUE(EndsWith(path, std::string("bgm_main").append(ending))) << path;
        }
    }
    EXPECT_NE(AssetPaths::Mp3Ending, AssetPaths::OtherAudioEnding);
    // Name and ending are the same on both sides, so the difference has to lie in the part before
    // the name. One name can thus serve for different kinds of sound.
    EXPECT_NE(AssetPaths::GetMusicAsset("a", true), AssetPaths::GetSoundAsset("a", true));
    EXPECT_NE(AssetPaths::GetSoundAsset("a", true), AssetPaths::GetUISoundAsset("a", true));
}

// Names go in as they are: the two shared templates agree, placeholders in a name stay text, and
// every builder is distinct from the others for the same name.
TEST(AssetPaths, BuildersFillTheirTemplatesWithTheNameUnchanged)
{
    EXPECT_EQ(AssetPaths::GetComponentTextureAsset("icon_a"), AssetPaths::GetGunShowTextureAsset("icon_a"));
    EXPECT_EQ(AssetPaths::GetEntityAsset("Guns/Gun1"), AssetPaths::GetEntityPrefabAsset("Guns/Gun1"));
    // A download fetches a gun's and a part's own prefabs.
    EXPECT_EQ(AssetPaths::GetGunModelAsset("Gun1"), AssetPaths::GetEntityAsset("Gun1"));
    EXPECT_EQ(AssetPaths::GetGunPartAsset("scope_4x"), AssetPaths::GetComponentModelAsset("scope_4x"));

    // Filling placeholders repeatedly would replace the {0} inside the name, and trimming would
    // lose the outer spaces. Either would make the search for the whole name fail.
    const std::string odd = " Odd{1}{0}Name ";
    // Of the builders found equal above, only one of each group is listed, because the loop below
    // demands that all entries differ.
    const std::vector<std::string> oneArgument{
        AssetPaths::GetLevelDataAsset(odd),
        AssetPaths::GetSceneAsset(odd),
        AssetPaths::GetUIFormAsset(odd),
        AssetPaths::GetEntityAsset(odd),
        AssetPaths::GetLevelAsset(odd),
        AssetPaths::GetGunModelFileAsset(odd),
        AssetPaths::GetGunPartModelFileAsset(odd),
        AssetPaths::GetComponentModelAsset(odd),
        AssetPaths::GetComponentTextureAsset(odd),
        AssetPaths::GetHeroIconAsset(odd),
        AssetPaths::GetHeroSkinTextureAsset(odd),
        AssetPaths::GetHeroShopModelAsset(odd),
        AssetPaths::GetDataTableAsset(odd, false),
        AssetPaths::GetConfigAsset(odd, false),
        AssetPaths::GetSoundAsset(odd, false),
    };
    // Each entry is compared with those before it, so every pair is met once: 15 entries make 105
    // comparisons.
    for (std::size_t i = 0; i < oneArgument.size(); ++i) {
        EXPECT_NE(oneArgument[i].find(odd), std::string::npos) << oneArgument[i];
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(oneArgument[i], oneArgument[j]);
    }
    EXPECT_EQ(AssetPaths::GetShowroomAsset(), AssetPaths::GetShowroomAsset());
    // The number is written in plain decimal without padding, and the underscore in the ending
    // keeps 13 from passing for 3.
    EXPECT_TRUE(EndsWith(AssetPaths::GetResultSceneTextureAsset(3), "_3.png"));
    EXPECT_TRUE(EndsWith(AssetPaths::GetResultSceneTextureAsset(10), "_10.png"));
}

TEST(AssetPaths, EveryPlatformHasAResourceFolderOrIsRefusedByName)
{
    using P = AssetPaths::Platform;
    struct Case {
        P platform;
        std::string_view folder;
    };
    const std::vector<Case> cases{
        {P::OSXEditor, AssetPaths::AppleFolder},
        {P::OSXPlayer, AssetPaths::AppleFolder},
        {P::IPhonePlayer, AssetPaths::AppleFolder},
        {P::WindowsEditor, AssetPaths::WindowsAndAndroidFolder},
        {P::WindowsPlayer, AssetPaths::WindowsAndAndroidFolder},
        {P::Android, AssetPaths::WindowsAndAndroidFolder},
        {P::LinuxEditor, AssetPaths::LinuxFolder},
        {P::LinuxPlayer, AssetPaths::LinuxFolder},
    };
    // The capture has to exist before the calls it watches. The count of zero is checked before
    // the Other platform is asked for, since that call logs an error on purpose.
    fw::LogCapture log;
    for (const Case& c : cases) EXPECT_EQ(AssetPaths::GetPlatformPath(c.platform), c.folder);
    EXPECT_EQ(log.Count(fw::LogLevel::Error), 0u);
    EXPECT_FALSE(AssetPaths::GetPlatformPath().empty()) << "the running platform has a folder";

    // An unknown platform gives an empty folder and an error with its name, so a caller has to
    // allow for the empty result.
    EXPECT_EQ(AssetPaths::GetPlatformPath(P::Other), "");
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "Other"));
}

}  // namespace
