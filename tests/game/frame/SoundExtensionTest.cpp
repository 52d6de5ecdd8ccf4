/*
 * Plays sounds, UI sounds and music through SoundExtension and reads the resulting voices back
 * from an audio output that makes no noise. The fixture fills three tables from the rows below,
 * registers them and a settings store with GameManager, and adds the sound groups. A test then
 * starts something, moves the clock with Run and looks its voice up by serial id. The remembered
 * music, the registry and the remote switches outlive a single test, so the constructor and
 * destructor put them back.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "game/data/tables/DRMusic.h"
#include "game/data/tables/DRSound.h"
#include "game/data/tables/DRUISound.h"
#include "game/core/AssetPaths.h"
#include "game/core/GameManager.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/services/RemoteSwitches.h"
#include "platform/engine/Engine.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/base/LogCapture.h"
#include "platform/framework/sound/NullAudioOutput.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/framework/data/SettingComponent.h"
#include "platform/framework/sound/SoundComponent.h"
#include "tests/support/TestGame.h"

namespace {

using game::AssetPaths;
using game::MusicId;
using game::SoundExtension;
using game::SoundId;
using game::UISoundId;
using Voice = fw::NullAudioOutput::Voice;

// Rows in the tables' text form: ignored, Id, ignored, then the properties.
constexpr const char* kSoundRows =
    "\t10002\tfire_01\tfire_01\t10\tFalse\t0.9\t0\t500\tFalse\n"
    "\t10023\twind\twind_loop\t5\tTrue\t0.5\t1\t300\tTrue\n"
    "\t10013\theadshot\theadshot\t60\tFalse\t1\t0\t500\tFalse\n";
// After the ignored name come the asset, the priority, the volume and the flag that ends up in the
// asset path. The ui_viewClose row thus expects volume 1 and GetUISoundAsset("ui_viewClose",
// true). UISoundId::tab is left out on purpose of the lookup tests: it must have no row here.
constexpr const char* kUISoundRows =
    "\t10000\tui_button\tui_button\t20\t0.8\tFalse\n"
    "\t10001\tui_viewClose\tui_viewClose\t20\t1\tTrue\n";
// The last column is the volume a fade-in climbs to, 0.6 for bgm_main. Adding a row for
// bgm_sniper_high would break the test of music without a row.
constexpr const char* kMusicRows =
    "\t1\tbgm_main\tMain menu\tbgm_main\tTrue\t0.6\n"
    "\t2\tbgm_shop\tShops\tbgm_shop\tTrue\t0.6\n"
    "\t3\tbgm_sniper_low\tLevel\tbgm_sniper_low\tFalse\t0.5\n";

// The registry gets plain pointers to members of this fixture, so they may be used only between
// the constructor and the destructor.
class SoundExtensionTest : public ::testing::Test {
protected:
    // Tables and settings must be filled and registered before a test plays anything, since the
    // SoundExtension calls are handed only the sound component and find the rest through
    // GameManager.
    SoundExtensionTest()
    {
        Fill<game::DRSound>(kSoundRows);
        Fill<game::DRUISound>(kUISoundRows);
        Fill<game::DRMusic>(kMusicRows);
        // Nothing has been saved at this path yet, so the store starts empty. It also fixes the
        // file that later changes are written to.
        m_Settings.Load(SettingsFile());
        game::GameManager::SetDataTable(&m_Tables);
        game::GameManager::SetSetting(&m_Settings);
        SoundExtension::AddSoundGroups(m_Sound);
        // A clip of 100 s outlasts the longest run in these tests, 3 s in total, so a voice that
        // stops was stopped by the code under test and did not just reach its end.
        m_Output().SetDefaultClipLength(100.0f);
        SoundExtension::StopMusic(m_Sound);  // forget music remembered by an earlier test
    }
    // The members die right after this body, so the registry has to drop its pointers to them
    // first. The config lookup sits in a singleton and would otherwise silence or change sounds in
    // the next test.
    ~SoundExtensionTest() override
    {
        game::GameManager::ClearRegistry();
        game::RemoteSwitches::Instance().SetConfigLookup(nullptr);
    }

    // ASSERT_TRUE needs a function returning void, which is why the parsing is not written
    // straight into the constructor. A failed assertion leaves only this function, and the
    // constructor carries on with the next table.
    template <class TRow>
    void Fill(const char* rows)
    {
        std::string error;
        ASSERT_TRUE(m_Tables.CreateDataTable<TRow>()->ParseText(rows, nullptr, error)) << error;
    }
    std::filesystem::path SettingsFile() const { return m_Dir.Path() / "settings.json"; }
    // The cast is unchecked and relies on a SoundComponent made without arguments having a
    // NullAudioOutput.
    fw::NullAudioOutput& m_Output() { return static_cast<fw::NullAudioOutput&>(m_Sound.Output()); }
    // Reports a missing id or voice as a test failure but still returns a usable reference, so the
    // calling test can run on. Tests look a voice up again after time has passed instead of
    // keeping the reference.
    const Voice& VoiceOf(std::optional<int> serialId)
    {
        // Static because it is returned by reference and must outlive the call.
        static const Voice none;
        if (!serialId) {
            ADD_FAILURE() << "nothing was played";
            return none;
        }
        const Voice* voice = m_Output().FindBySerialId(*serialId);
        if (voice == nullptr) ADD_FAILURE() << "no voice for serial " << *serialId;
        return voice ? *voice : none;
    }
    void Run(float seconds, float step = 0.1f)
    {
        // Sums of 0.1 are not exact in float. The margin keeps a total that lands a hair under the
        // goal from causing one step too many: 0.5 s is five updates and 1 s is ten.
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) m_Sound.Update(step, step);
    }
    // The lambda keeps its own copy of the value because it stays installed after this function
    // returns. Other keys get their fallback, so just the sound switch changes.
    void SetRemoteSound(std::string value)
    {
        game::RemoteSwitches::Instance().SetConfigLookup([value](std::string_view key, std::string_view fallback) {
            return key == game::RemoteSwitches::SOUND_SWITCH_KEY ? value : std::string(fallback);
        });
    }

    // m_Tables is constructed from m_Events and m_Resources, so both must stay declared above it.
    // The folder comes first and is therefore removed last, after the settings store that writes
    // into it is gone.
    test::TempDir m_Dir;
    fw::EventComponent m_Events;
    fw::ResourceComponent m_Resources;
    fw::DataTableComponent m_Tables{m_Events, m_Resources};
    fw::SettingComponent m_Settings;
    fw::SoundComponent m_Sound;
};

TEST_F(SoundExtensionTest, EachKindOfSoundPlaysItsRowInItsGroup)
{
    const auto shot = SoundExtension::PlaySound(m_Sound, SoundId::fire_01);
    const auto wind = SoundExtension::PlaySoundWithPitch(m_Sound, SoundId::wind, 1.5f);
    // The raw number 10013 is the id of the headshot row, so the int form must reach the same
    // table as the SoundId form.
    const auto asInt = SoundExtension::PlaySound(m_Sound, 10013);
    const auto click = SoundExtension::PlayUISound(m_Sound, 10000);
    const auto close = SoundExtension::PlayUISound(m_Sound, UISoundId::ui_viewClose, std::any(7));

    // The wind case shows which value comes from where: the row named wind gives the asset
    // wind_loop, the loop flag, volume 0.5 and spatial blend 1, while the pitch 1.5 comes from the
    // call. Calls without a pitch expect 1.
    const struct {
        const Voice& voice;
        std::string asset, group;
        int priority, loadPriority;
        bool loop;
        float volume, spatial, pitch;
    } cases[] = {
        {VoiceOf(shot), AssetPaths::GetSoundAsset("fire_01", false), "Sound", 10, 30, false, 0.9f, 0.0f, 1.0f},
        {VoiceOf(wind), AssetPaths::GetSoundAsset("wind_loop", true), "Sound", 5, 30, true, 0.5f, 1.0f, 1.5f},
        {VoiceOf(asInt), AssetPaths::GetSoundAsset("headshot", false), "Sound", 60, 30, false, 1.0f, 0.0f, 1.0f},
        {VoiceOf(click), AssetPaths::GetUISoundAsset("ui_button", false), "UISound", 20, 30, false, 0.8f, 0.0f, 1.0f},
        {VoiceOf(close), AssetPaths::GetUISoundAsset("ui_viewClose", true), "UISound", 20, 30, false, 1.0f, 0.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asset);
        EXPECT_EQ(c.voice.Start.AssetName, c.asset);
        EXPECT_EQ(c.voice.Start.GroupName, c.group);
        EXPECT_EQ(c.voice.Start.LoadPriority, c.loadPriority);
        EXPECT_EQ(c.voice.Start.Loop, c.loop);
        // No time has passed since the play, so these sounds must start at their row's volume at
        // once; music starts at 0 and fades in.
        EXPECT_FLOAT_EQ(c.voice.Volume, c.volume);
        EXPECT_FLOAT_EQ(c.voice.Start.SpatialBlend, c.spatial);
        EXPECT_FLOAT_EQ(c.voice.Start.Pitch, c.pitch);
    }
    EXPECT_EQ(std::any_cast<int>(VoiceOf(close).Start.UserData), 7) << "user data is passed on";
}

TEST_F(SoundExtensionTest, NoneAndMissingRowsPlayNothing)
{
    fw::LogCapture log;
    EXPECT_EQ(SoundExtension::PlaySound(m_Sound, SoundId::None), std::nullopt);
    EXPECT_EQ(SoundExtension::PlayUISound(m_Sound, UISoundId::None), std::nullopt);
    EXPECT_EQ(log.Count(fw::LogLevel::Warning), 0u) << "None is silence, not a fault";

    // These ids are not None but have no row in the tables above. That is worth one warning per
    // call, which gives the name for an enum value and the number for a raw id.
    EXPECT_EQ(SoundExtension::PlaySound(m_Sound, SoundId::snowwind), std::nullopt);
    EXPECT_EQ(SoundExtension::PlaySound(m_Sound, 12345), std::nullopt);
    EXPECT_EQ(SoundExtension::PlayUISound(m_Sound, UISoundId::tab), std::nullopt);
    EXPECT_EQ(log.Count(fw::LogLevel::Warning), 3u);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "snowwind"));
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "12345"));
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "tab"));
    // A refused play must not even create a voice that is then stopped.
    EXPECT_TRUE(m_Output().Voices().empty());
}

// Only the exact value "0" turns the sounds off. A missing configuration, "2" and "off" all leave
// them on.
TEST_F(SoundExtensionTest, RemoteSoundSwitchSilencesOnlyInLevelSounds)
{
    const struct {
        const char* value;  // nullptr: no remote configuration
        bool inLevelPlays;
    } cases[] = {{nullptr, true}, {"1", true}, {"0", false}, {"2", true}, {"off", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "no configuration");
        if (c.value)
            SetRemoteSound(c.value);
        else
            game::RemoteSwitches::Instance().SetConfigLookup(nullptr);
        // Created anew for each case, so the warning count below starts from zero.
        fw::LogCapture log;
        EXPECT_EQ(SoundExtension::PlaySound(m_Sound, SoundId::fire_01).has_value(), c.inLevelPlays);
        EXPECT_EQ(SoundExtension::PlaySoundWithPitch(m_Sound, SoundId::wind, 0.8f).has_value(), c.inLevelPlays);
        EXPECT_EQ(SoundExtension::PlaySound(m_Sound, SoundId::snowwind).has_value(), false);
        // The one warning comes from snowwind, which has no row. With the switch at "0" it is
        // absent too, which shows that the switch is tested before the row is looked up.
        EXPECT_EQ(log.Count(fw::LogLevel::Warning), c.inLevelPlays ? 1u : 0u) << "a silenced play logs nothing";
        EXPECT_TRUE(SoundExtension::PlayUISound(m_Sound, UISoundId::ui_button).has_value());
        EXPECT_TRUE(SoundExtension::PlayMusic(m_Sound, MusicId::bgm_main).has_value());
    }
}

TEST_F(SoundExtensionTest, SoundBoundToADestroyedEntityPlaysUnbound)
{
    eng::Engine engine;
    eng::GameObject& drum = engine.CreateGameObject("drum");
    drum.transform().SetPosition({10.0f, 0.0f, 0.0f});
    engine.Destroy(drum);  // marked now, freed at the end of the frame
    // The object is still in memory here, so the pointer is valid, but its mark must already
    // count: the voice sits at the origin and not at x = 10.
    const auto id = SoundExtension::PlaySound(m_Sound, SoundId::wind, &drum);
    EXPECT_EQ(VoiceOf(id).Start.Position, eng::Vec3(0.0f));
    // This frame frees the drum. The sound updates that follow would end the voice if it were
    // still tied to it.
    engine.Tick(1.0f / 60);
    Run(0.2f);
    EXPECT_TRUE(m_Sound.IsPlayingSound(*id)) << "an unbound sound does not end with the entity";

    // The counterpart with a live object, which proves that the position is taken over when the
    // binding holds.
    eng::GameObject& car = engine.CreateGameObject("car");
    car.transform().SetPosition({0.0f, 0.0f, 5.0f});
    const auto bound = SoundExtension::PlaySound(m_Sound, SoundId::wind, &car);
    EXPECT_EQ(VoiceOf(bound).Start.Position, eng::Vec3(0.0f, 0.0f, 5.0f));
}

// Fades last 1 s here. From 0.6, the old music is at 0.3 after 0.5 s and stopped after 1 s, while
// the new one climbs through the same values.
TEST_F(SoundExtensionTest, MusicCrossFadesAndOnlyTheLatestIsRemembered)
{
    const auto main = SoundExtension::PlayMusic(m_Sound, MusicId::bgm_main);
    ASSERT_TRUE(main);
    EXPECT_EQ(SoundExtension::CurrentMusicSerialId(), main);
    const Voice& mainVoice = VoiceOf(main);
    EXPECT_EQ(mainVoice.Start.AssetName, AssetPaths::GetMusicAsset("bgm_main", true));
    EXPECT_EQ(mainVoice.Start.GroupName, "Music");
    EXPECT_EQ(mainVoice.Start.LoadPriority, 20);
    EXPECT_TRUE(mainVoice.Start.Loop);
    EXPECT_FLOAT_EQ(mainVoice.Volume, 0.0f) << "fades in";
    Run(1.0f);
    EXPECT_NEAR(VoiceOf(main).Volume, 0.6f, 1e-4f);

    const auto shop = SoundExtension::PlayMusic(m_Sound, 2);
    EXPECT_EQ(SoundExtension::CurrentMusicSerialId(), shop);
    Run(0.5f);
    EXPECT_NEAR(VoiceOf(main).Volume, 0.3f, 1e-4f) << "the old one fades out...";
    EXPECT_NEAR(VoiceOf(shop).Volume, 0.3f, 1e-4f) << "...while the new one fades in";
    Run(0.5f);
    EXPECT_TRUE(VoiceOf(main).Stopped);
    EXPECT_NEAR(VoiceOf(shop).Volume, 0.6f, 1e-4f);

    // The optional volume replaces the 0.5 of the row as the goal of the fade, and it also travels
    // with the voice as a float in the user data.
    const auto quiet = SoundExtension::PlayMusic(m_Sound, MusicId::bgm_sniper_low, 0.25f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(VoiceOf(quiet).Volume, 0.25f) << "the caller's volume wins over the row's";
    EXPECT_FLOAT_EQ(std::any_cast<float>(VoiceOf(quiet).Start.UserData), 0.25f);
    EXPECT_TRUE(VoiceOf(shop).Stopped);
}

// The running music is stopped before the row is looked up, so a failed lookup still ends in
// silence and with no remembered id.
TEST_F(SoundExtensionTest, MusicWithoutARowStopsTheCurrentAndPlaysNothing)
{
    const auto main = SoundExtension::PlayMusic(m_Sound, MusicId::bgm_main);
    Run(1.0f);
    fw::LogCapture log;
    EXPECT_EQ(SoundExtension::PlayMusic(m_Sound, MusicId::bgm_sniper_high), std::nullopt);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "5"));
    EXPECT_EQ(SoundExtension::CurrentMusicSerialId(), std::nullopt);
    // A voice that is fading out still counts as playing, so one entry means that no new voice was
    // added.
    EXPECT_EQ(m_Output().Playing().size(), 1u) << "only the old music, fading out";
    Run(0.5f);
    EXPECT_NEAR(VoiceOf(main).Volume, 0.3f, 1e-4f);
    // The fade is at half its way. If this call restarted it or cut it short, the old voice would
    // not reach its stop exactly as the next 0.5 s expects.
    SoundExtension::StopMusic(m_Sound);  // nothing remembered: changes nothing
    Run(0.5f);
    EXPECT_TRUE(VoiceOf(main).Stopped);
    EXPECT_EQ(SoundExtension::PlayMusic(m_Sound, MusicId::None), std::nullopt) << "None is looked up like any id";
}

TEST_F(SoundExtensionTest, GroupSwitchesAreKeptInTheSettingsStore)
{
    fw::LogCapture log;
    // An empty or unknown group reads as muted with volume 0. The six calls up to the count below
    // give six warnings, getters and setters alike.
    EXPECT_TRUE(SoundExtension::IsSoundGroupMuted(m_Sound, ""));
    EXPECT_TRUE(SoundExtension::IsSoundGroupMuted(m_Sound, "Voices"));
    EXPECT_FLOAT_EQ(SoundExtension::GetSoundGroupVolume(m_Sound, "Voices"), 0.0f);
    SoundExtension::MuteSoundGroup(m_Sound, "", true);
    SoundExtension::MuteSoundGroup(m_Sound, "Voices", true);
    SoundExtension::SetSoundGroupVolume(m_Sound, "", 0.5f);
    EXPECT_EQ(log.Count(fw::LogLevel::Warning), 6u);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "Voices"));
    // The setters must reject an unknown group before touching the store, or stray keys would end
    // up in the player's settings.
    EXPECT_EQ(m_Settings.Count(), 0u);
    EXPECT_FALSE(std::filesystem::exists(SettingsFile())) << "nothing saved";

    EXPECT_FALSE(SoundExtension::IsSoundGroupMuted(m_Sound, "Music")) << "a fresh start is audible";
    SoundExtension::MuteSoundGroup(m_Sound, "Music", true);
    SoundExtension::SetSoundGroupVolume(m_Sound, "UISound", 0.5f);
    EXPECT_TRUE(SoundExtension::IsSoundGroupMuted(m_Sound, "Music"));
    EXPECT_FLOAT_EQ(SoundExtension::GetSoundGroupVolume(m_Sound, "UISound"), 0.5f);

    // A second store reads the same file, which proves that the setters save by themselves: the
    // test never asks for a save.
    fw::SettingComponent reread;
    reread.Load(SettingsFile());
    EXPECT_TRUE(reread.GetBool(SoundExtension::MusicMutedKey()));
    EXPECT_FLOAT_EQ(reread.GetFloat(SoundExtension::VolumeKey("UISound")), 0.5f);
}

}  // namespace
