/*
 * Starts whole games and checks what the launch procedure leaves behind: language and variant, the
 * global locale, the sound switches and the procedure that follows. Launch is entered in the first
 * step and hands over in the second, so tests of its effects step once and tests of the road step
 * twice. Whatever launch reads, such as the device locale, the stored settings or the resource
 * mode, must therefore be in place before the first step.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/core/GameManager.h"
#include "game/level/GunModelComponent.h"
#include "game/procedures/ProcedureCheckVersion.h"
#include "game/procedures/ProcedureInitResources.h"
#include "game/procedures/ProcedureLaunch.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/procedures/ProcedurePreload.h"
#include "game/frame/ui/SoundExtension.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/localization/LocalizationComponent.h"
#include "platform/framework/sound/NullAudioOutput.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/framework/data/SettingComponent.h"
#include "platform/framework/sound/SoundComponent.h"
#include "tests/game/frame/ProcedureTestSupport.h"

namespace {

using game::GameManager;

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// An empty expected variant means that none is selected, as in the editor cases.
struct LanguageCase {
    const char* name;
    const char* mode;
    const char* deviceLocale;
    fw::Language editorLanguage;
    fw::Language expected;
    const char* expectedVariant;
};

class LaunchLanguage : public testing::TestWithParam<LanguageCase> {};

TEST_P(LaunchLanguage, PicksTheLanguageAndVariant)
{
    const LanguageCase& c = GetParam();
    // Declared ahead of the game, so it is in place when the game is built and is destroyed after
    // it.
    test::DeviceLanguage device(c.deviceLocale);
    game::LaunchOptions options;
    options.ResourceMode = c.mode;
    test::TestGame game(options);
    // Set in every case, also for package runs, where the result must not depend on it. It has to
    // come before the step because launch picks the language on entry.
    game.App().Framework().Get<fw::BaseComponent>()->SetEditorLanguage(c.editorLanguage);
    game.Step();
    ASSERT_TRUE(test::InProcedure<game::ProcedureLaunch>(game));
    EXPECT_EQ(GameManager::Localization()->GetLanguage(), c.expected);
    EXPECT_EQ(GameManager::Resource()->CurrentVariant(), c.expectedVariant);
}

// Device and editor languages differ in each case, so the result shows which one was used. In
// package mode a German device gives German text but still the "en" variant: language and variant
// are chosen separately. An unspecified language ends as English in both modes.
INSTANTIATE_TEST_SUITE_P(Launch, LaunchLanguage,
                         testing::Values(LanguageCase{"UnspecifiedDeviceIsEnglish", "package", "C",
                                                      fw::Language::Japanese, fw::Language::English, "en"},
                                         LanguageCase{"KnownDeviceLanguageIsKept", "package", "de_DE.UTF-8",
                                                      fw::Language::Japanese, fw::Language::German, "en"},
                                         LanguageCase{"EditorModeTakesTheEditorLanguage", "editor", "de_DE.UTF-8",
                                                      fw::Language::Japanese, fw::Language::Japanese, ""},
                                         LanguageCase{"UnspecifiedEditorLanguageIsEnglish", "editor", "de_DE.UTF-8",
                                                      fw::Language::Unspecified, fw::Language::English, ""}),
                         [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

TEST(Launch, FixesOneCultureForEveryNumberAndDate)
{
    test::TestGame game;
    game.Step();
    // A default-constructed std::locale is a copy of the global one, so this sees what launch
    // installed for the whole process.
    EXPECT_EQ(std::locale().name(), game::ProcedureLaunch::CULTURE_NAME);
}

// A muted switch stored by an earlier run.
void StoreSwitch(const std::filesystem::path& dataDir, const std::string& key, bool muted)
{
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before a game reads it. The key goes in unescaped and must not contain quotes or
    // backslashes.
    std::ofstream(dataDir / "settings.json") << "{\"" << key << "\": " << (muted ? "true" : "false") << "}";
}

TEST(Launch, StoredMutedSwitchMutesItsGroupBeforeTheFirstSound)
{
    test::TempDir dataDir;
    // Only the music key is stored. The other two groups then show what a missing switch does.
    StoreSwitch(dataDir.Path(), game::SoundExtension::MusicMutedKey(), true);
    game::LaunchOptions options;
    options.DataDir = dataDir.Path();
    test::TestGame game(options);
    test::ReadAssetsInUpdate(game);
    game.Step();
    fw::SoundComponent* sound = GameManager::Sound();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(game::SoundExtension::IsSoundGroupMuted(*sound, game::SoundExtension::MUSIC_GROUP));
    EXPECT_FALSE(game::SoundExtension::IsSoundGroupMuted(*sound, game::SoundExtension::SOUND_GROUP))
        << "a missing switch leaves its group audible";
    EXPECT_FALSE(game::SoundExtension::IsSoundGroupMuted(*sound, game::SoundExtension::UI_SOUND_GROUP));

    // The menu's music is the first sound of a run; it starts muted.
    auto& output = static_cast<fw::NullAudioOutput&>(sound->Output());
    // No voice exists after launch, so the mute was in place before anything could play.
    EXPECT_TRUE(output.Voices().empty());
    ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(game));
    // The main menu opens, with its music, in the menu's first update after the gun models are in.
    ASSERT_TRUE(game.StepUntil([] { return GameManager::GunModel()->IsMenuGunReady(); }, 30));
    game.Step();
    // Without this check the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(output.Voices().empty());
    for (const auto& voice : output.Voices()) EXPECT_TRUE(voice.Mute) << voice.Start.AssetName;
}

// Each switch goes through the sound helper's mute, which writes it back: a fresh start stores
// all three as audible.
TEST(Launch, FreshStartLeavesEverySoundOnAndStoresTheSwitches)
{
    test::TestGame game;
    game.Step();
    fw::SoundComponent* sound = GameManager::Sound();
    ASSERT_NE(sound, nullptr);
    for (const char* group :
         {game::SoundExtension::MUSIC_GROUP, game::SoundExtension::SOUND_GROUP, game::SoundExtension::UI_SOUND_GROUP}) {
        EXPECT_FALSE(game::SoundExtension::IsSoundGroupMuted(*sound, group)) << group;
    }
    // A separate component loads the file from disk, so the test sees what was really saved and
    // not the running game's values in memory.
    fw::SettingComponent stored;
    ASSERT_TRUE(stored.Load(game.DataDir() / "settings.json"));
    for (const std::string& key : {game::SoundExtension::MusicMutedKey(), game::SoundExtension::SoundMutedKey(),
                                   game::SoundExtension::UISoundMutedKey()}) {
        EXPECT_TRUE(stored.HasSetting(key)) << key;
        // The fallback is true, the opposite of the expected value, so an absent key cannot pass
        // for a stored false.
        EXPECT_FALSE(stored.GetBool(key, true)) << key;
    }
}

// The detour through the resource setup is tested first, so toPreload is not read for a case that
// has viaInitResources set.
struct RoadCase {
    const char* mode;
    bool viaInitResources;
    bool toPreload;  // else it goes to the version check
};

class LaunchRoad : public testing::TestWithParam<RoadCase> {};

TEST_P(LaunchRoad, PicksTheRoadByResourceModeInTheFrameAfterItsEntry)
{
    const RoadCase& c = GetParam();
    game::LaunchOptions options;
    options.ResourceMode = c.mode;
    test::TestGame game(options);
    test::ReadAssetsInUpdate(game);
    game.Step();
    ASSERT_TRUE(test::InProcedure<game::ProcedureLaunch>(game)) << "launch never changes in the frame of its entry";
    // The second step is the first one in which launch may change to another procedure.
    game.Step();
    if (c.viaInitResources) {
        EXPECT_TRUE(test::InProcedure<game::ProcedureInitResources>(game));
        // The setup procedure needs frames of its own, so preload may take up to three more steps
        // to come.
        EXPECT_TRUE(test::StepUntilProcedure<game::ProcedurePreload>(game, 3));
    } else if (c.toPreload) {
        EXPECT_TRUE(test::InProcedure<game::ProcedurePreload>(game));
    } else {
        EXPECT_TRUE(test::InProcedure<game::ProcedureCheckVersion>(game));
    }
}

// Editor goes straight to preload, package reaches it through the resource setup, and updatable
// goes to the version check.
INSTANTIATE_TEST_SUITE_P(Launch, LaunchRoad,
                         testing::Values(RoadCase{"editor", false, true}, RoadCase{"package", true, true},
                                         RoadCase{"updatable", false, false}),
                         [](const testing::TestParamInfo<RoadCase>& info) { return std::string(info.param.mode); });

TEST(Launch, UnspecifiedResourceModeGoesThroughTheVersionCheck)
{
    game::LaunchOptions options;
    options.ResourceMode = "package";
    test::TestGame game(options);
    // Replaces the mode that the options asked for, before launch has run. Package would lead to
    // the resource setup, so arriving at the version check shows that launch goes by the
    // component's current mode.
    game.App().Framework().Get<fw::ResourceComponent>()->SetResourceMode(fw::ResourceMode::Unspecified);
    game.Step(2);
    EXPECT_TRUE(test::InProcedure<game::ProcedureCheckVersion>(game));
}

}  // namespace
