/*
 * Drives the vibration calls against a simulated Android backend and judges them by what that
 * backend logs. The fixture puts its own backend, settings and base component in the global slots
 * and restores the earlier ones afterwards; the last test swaps the backend by hand because it
 * starts whole games. Channel times and the vibration helper's state outlive a single test, so
 * both are reset on the way in and out. Time moves only when a test ticks the engine or steps a
 * game.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/core/GameManager.h"
#include "game/frame/widgets/AndroidVibration.h"
#include "game/frame/widgets/Haptics.h"
#include "platform/android/Bridge.h"
#include "platform/android/SimulatedBackend.h"
#include "platform/engine/Engine.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/data/SettingComponent.h"
#include "tests/support/TestGame.h"

namespace {

using android::CallRecord;
using game::Haptics;

class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto backend = std::make_shared<android::SimulatedBackend>();
        // The move on the next line gives the backend away, so the raw pointer is taken first. It
        // reads the log without owning anything.
        m_Android = backend.get();
        m_Previous = android::Bridge::Install(std::move(backend));
        game::AndroidVibration::Reset();
        Haptics::ResetChannels();
        m_PreviousSettings = game::GameManager::Setting();
        m_PreviousBase = game::GameManager::Base();
        game::GameManager::SetSetting(&m_Settings);
        game::GameManager::SetBase(&m_Base);
        m_Engine.Tick(1.0f);  // clear of the start, where every channel last fired at 0
    }
    void TearDown() override
    {
        // The installed settings and base are members of this fixture. The global pointers have to
        // leave them before the fixture is destroyed.
        game::GameManager::SetSetting(m_PreviousSettings);
        game::GameManager::SetBase(m_PreviousBase);
        Haptics::ResetChannels();
        game::AndroidVibration::Reset();
        android::Bridge::Install(m_Previous);
    }
    // A buzz is logged under one name or the other depending on the API level, so the sum works
    // for both.
    size_t Buzzes() const { return m_Android->Log().Count("vibrateEffect") + m_Android->Log().Count("vibrate"); }

    eng::Engine m_Engine;
    fw::SettingComponent m_Settings;
    fw::SettingComponent* m_PreviousSettings = nullptr;
    fw::BaseComponent m_Base;
    fw::BaseComponent* m_PreviousBase = nullptr;
    android::SimulatedBackend* m_Android = nullptr;
    std::shared_ptr<android::Backend> m_Previous;
};

TEST_F(HapticsTest, AChannelFiresOncePerCooldownOfGameTime)
{
    struct Case {
        float gap;
        int frames;  // the gap in that many frames
        size_t buzzes;
    };
    // The boundary belongs to the next buzz: exactly 0.05 s is enough, 0.049 s is not. Splitting
    // the gap, as in five ticks of 0.01 s, must not change the answer through float rounding.
    const Case cases[] = {
        {0.03f, 1, 1}, {0.049f, 7, 1}, {0.05f, 1, 2}, {0.05f, 5, 2}, {0.06f, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gap << " s in " << c.frames << " frames");
        // A full second frees the channel used by the previous case, so the first request below
        // plays and the expected count starts from one.
        m_Engine.Tick(1.0f);
        m_Android->Log().Clear();
        Haptics::Medium();
        for (int i = 0; i < c.frames; ++i) m_Engine.Tick(c.gap / float(c.frames));
        Haptics::Medium();
        EXPECT_EQ(Buzzes(), c.buzzes);
    }
}

TEST_F(HapticsTest, LightAndMediumHaveTheirOwnChannels)
{
    Haptics::Medium();
    Haptics::Light(64);
    Haptics::Light(64);
    // Three requests give two records: the second light one falls in the same frame as the first
    // and is dropped, while the medium one does not block it.
    EXPECT_EQ(m_Android->Log().Calls("createOneShot"),
              (std::vector<CallRecord>{{"createOneShot", {"40", "255"}}, {"createOneShot", {"64", "255"}}}));
    // Indices outside the channel range are refused instead of being used. Channel 2 is still free
    // although medium and light have just fired.
    EXPECT_FALSE(Haptics::TryChannel(-1));
    EXPECT_FALSE(Haptics::TryChannel(3));
    EXPECT_TRUE(Haptics::TryChannel(2));
}

TEST_F(HapticsTest, TheSwitchOffVibratesNeverAndLeavesTheChannelsAlone)
{
    EXPECT_TRUE(Haptics::IsVibrationOn());  // on by default
    m_Settings.SetBool(Haptics::VIBRATION_SETTING, false);
    // Each round ends 0.1 s later, twice the cooldown, so the silence can only come from the
    // switch.
    for (int i = 0; i < 5; ++i) {
        Haptics::Medium();
        Haptics::Light(18);
        m_Engine.Tick(0.1f);
    }
    EXPECT_EQ(m_Android->Log().Count(), 0u);

    // No channel time was taken while off, so the next request plays at once.
    m_Settings.SetBool(Haptics::VIBRATION_SETTING, true);
    m_Engine.Tick(0.0f);
    Haptics::Medium();
    EXPECT_EQ(Buzzes(), 1u);
}

TEST_F(HapticsTest, CooldownCountsInGameTime)
{
    // At half speed 0.05 s of real time is only 0.025 s of game time.
    m_Engine.SetTimeScale(0.5f);
    Haptics::Medium();
    m_Engine.Tick(0.05f);
    Haptics::Medium();
    EXPECT_EQ(Buzzes(), 1u);
    // The two ticks add up to 2 x 0.025 = 0.05 s of game time, which is just enough for the third
    // request.
    m_Engine.Tick(0.05f);
    Haptics::Medium();
    EXPECT_EQ(Buzzes(), 2u);

    // With game time standing still a channel fires once.
    m_Engine.SetTimeScale(0.0f);
    m_Engine.Tick(1.0f);
    // The light channel has not fired yet in this test, so it plays once even with time stopped.
    // The next second adds no game time, and the total stays at 3.
    Haptics::Light(18);
    m_Engine.Tick(1.0f);
    Haptics::Light(18);
    EXPECT_EQ(Buzzes(), 3u);
}

TEST_F(HapticsTest, TheCallCarriesTheLengthTheApiLevelCanTake)
{
    // VibrationEffect came with API 26. At level 25 the plain call is used, which takes a length
    // and no amplitude, hence one argument per record.
    m_Android->SetApiLevel(25);
    game::AndroidVibration::Reset();
    Haptics::Medium();
    Haptics::Light(64);
    EXPECT_EQ(m_Android->Log().Calls("vibrate"), (std::vector<CallRecord>{{"vibrate", {"40"}}, {"vibrate", {"64"}}}));
    EXPECT_EQ(m_Android->Log().Count("createOneShot"), 0u);
}

// Through the running game: the switch is the one in the hub's settings store.
// On a device (here: a run that does not read its assets straight from the project) the hub's
// switch decides; in the editor's run nothing vibrates, switch or not.
TEST(HapticsInGame, ReadsTheSwitchFromTheHubsSettingsAndStaysStillInTheEditor)
{
    auto backend = std::make_shared<android::SimulatedBackend>();
    android::SimulatedBackend& android = *backend;
    const auto previous = android::Bridge::Install(std::move(backend));
    game::AndroidVibration::Reset();
    Haptics::ResetChannels();
    {
        game::LaunchOptions options;
        // This mode stands for a device run; the default options further down give the editor run.
        options.ResourceMode = "package";
        test::TestGame game(options);
        game.Step(10);
        ASSERT_NE(game::GameManager::Setting(), nullptr);
        game::GameManager::Setting()->SetBool(Haptics::VIBRATION_SETTING, false);
        Haptics::Medium();
        EXPECT_EQ(android.Log().Count("vibrateEffect"), 0u);
        game::GameManager::Setting()->SetBool(Haptics::VIBRATION_SETTING, true);
        game.Step(10);
        Haptics::Medium();
        EXPECT_EQ(android.Log().Count("vibrateEffect"), 1u);
    }
    // Channel times survive the first game, so they are cleared before another game starts.
    Haptics::ResetChannels();
    {
        test::TestGame editor;  // the editor resource mode
        editor.Step(10);
        game::GameManager::Setting()->SetBool(Haptics::VIBRATION_SETTING, true);
        // The log still holds the buzz from the first game, so the editor run is compared with
        // this count and not with zero.
        const auto before = android.Log().Count("vibrateEffect") + android.Log().Count("vibrate");
        Haptics::Medium();
        Haptics::Light(30);
        EXPECT_EQ(android.Log().Count("vibrateEffect") + android.Log().Count("vibrate"), before);
    }
    Haptics::ResetChannels();
    game::AndroidVibration::Reset();
    android::Bridge::Install(previous);
}

}  // namespace
