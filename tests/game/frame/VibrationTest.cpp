/*
 * Plays haptic kinds against a simulated Android side and compares the calls it logged with the
 * expected ones. The backend sits in the process-wide Bridge, and AndroidVibration keeps its API
 * level and last effect in static state, so the fixture replaces the first and resets the second
 * together. A test picks an API level, plays a kind, then reads the log: from level 26 an effect
 * is created and then played, below that the vibrator is called directly. The last test uses the
 * same backend for permission requests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/frame/widgets/AndroidPermissions.h"
#include "game/frame/widgets/AndroidVibration.h"
#include "platform/android/Bridge.h"
#include "platform/android/SimulatedBackend.h"
#include "platform/framework/base/LogCapture.h"

namespace {

using android::CallRecord;
using game::AndroidVibration;
using game::HapticType;

// A fresh simulated Android side of a given API level for each test.
class Vibration : public ::testing::Test {
protected:
    void SetUp() override { Use(33); }
    // Both steps undo process-wide state. Without them a later test would find this test's
    // backend, or an API level cached from it.
    void TearDown() override
    {
        android::Bridge::Install(m_Previous);
        AndroidVibration::Reset();
    }
    void Use(int apiLevel)
    {
        auto backend = std::make_shared<android::SimulatedBackend>();
        backend->SetApiLevel(apiLevel);
        // The raw pointer has to be taken before the move, which leaves the shared pointer empty.
        // It does not own the backend and is replaced at the next Use.
        m_Android = backend.get();
        auto previous = android::Bridge::Install(std::move(backend));
        // Tests call Use many times, and later calls hand back the fixture's own simulated
        // backends. The first non-null one is kept so that teardown does not reinstall one of
        // those.
        if (!m_Previous) m_Previous = std::move(previous);
        // Drops the cached API level. Otherwise a test going from 33 to 24 would still take the
        // path for 33.
        AndroidVibration::Reset();
    }
    // The vibrator's calls, without the reading of the API level.
    std::vector<CallRecord> VibratorCalls() const
    {
        std::vector<CallRecord> out;
        for (CallRecord& c : m_Android->Log().Calls()) {
            // The level can be read under two names, the system description and the device's
            // number, and either may come before the first vibration.
            if (c.Name != "operatingSystem" && c.Name != "sdkInt") out.push_back(std::move(c));
        }
        return out;
    }
    // Ids are handed out at run time, so the tables cannot hold them. Comparing with the last
    // effect's id proves that the effect just created is the one played.
    std::string LastEffectId() const
    {
        return AndroidVibration::LastEffect() ? std::to_string(AndroidVibration::LastEffect()->Id) : "none";
    }

    android::SimulatedBackend* m_Android = nullptr;
    std::shared_ptr<android::Backend> m_Previous;
};

// Waveform timings alternate between off and on, starting with off, and -1 means no repeat.
// "0,18,18,300" therefore starts at once with 18 ms on, pauses 18 ms and ends with 300 ms on; the
// amplitudes 0 and 255 follow the same turns.
TEST_F(Vibration, EachKindGivesItsEffectFromApiLevel26)
{
    struct Case {
        HapticType kind;
        CallRecord create;
    };
    const Case cases[] = {
        {HapticType::Select, {"createOneShot", {"18", "255"}}},
        {HapticType::Light, {"createOneShot", {"18", "255"}}},
        {HapticType::LightMove, {"createOneShot", {"18", "255"}}},
        {HapticType::Medium, {"createOneShot", {"40", "255"}}},
        {HapticType::Heavy, {"createOneShot", {"300", "255"}}},
        {HapticType::Succ, {"createWaveform", {"0,18,18,300", "0,255,0,255", "-1"}}},
        {HapticType::Warn, {"createWaveform", {"0,300,18,40", "0,255,0,255", "-1"}}},
        {HapticType::Fail, {"createWaveform", {"0,40,18,40,18,300,18,18", "0,255,0,255,0,255,0,255", "-1"}}},
    };
    for (const int api : {26, 33}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "api " << api << " kind " << int(c.kind));
            // A new backend for each case starts with an empty log, so the comparison also rules
            // out extra calls.
            Use(api);
            AndroidVibration::Play(c.kind);
            EXPECT_EQ(VibratorCalls(), (std::vector<CallRecord>{c.create, {"vibrateEffect", {LastEffectId()}}}));
        }
    }
}

// Level 25 is the last one without effects. A plain pattern already alternates off and on, so the
// timings are the same as above and only the 0 and 255 values go.
TEST_F(Vibration, BelowApiLevel26TheAmplitudesAreDropped)
{
    struct Case {
        HapticType kind;
        CallRecord call;
    };
    const Case cases[] = {
        {HapticType::Light, {"vibrate", {"18"}}},
        {HapticType::Medium, {"vibrate", {"40"}}},
        {HapticType::Heavy, {"vibrate", {"300"}}},
        {HapticType::Succ, {"vibratePattern", {"0,18,18,300", "-1"}}},
        {HapticType::Warn, {"vibratePattern", {"0,300,18,40", "-1"}}},
        {HapticType::Fail, {"vibratePattern", {"0,40,18,40,18,300,18,18", "-1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        Use(25);
        AndroidVibration::Play(c.kind);
        EXPECT_EQ(VibratorCalls(), std::vector<CallRecord>{c.call});
        EXPECT_FALSE(AndroidVibration::LastEffect().has_value());
    }
}

// The given 64 ms replaces the 18, 40 or 300 of the single pulses. Select keeps its 18, and Warn,
// a waveform, keeps its own timings.
TEST_F(Vibration, PlayWithDurationUsesTheGivenLengthExceptForSelect)
{
    struct Case {
        HapticType kind;
        CallRecord create;
    };
    const Case cases[] = {
        {HapticType::Light, {"createOneShot", {"64", "255"}}},
        {HapticType::LightMove, {"createOneShot", {"64", "255"}}},
        {HapticType::Medium, {"createOneShot", {"64", "255"}}},
        {HapticType::Heavy, {"createOneShot", {"64", "255"}}},
        {HapticType::Select, {"createOneShot", {"18", "255"}}},
        {HapticType::Warn, {"createWaveform", {"0,300,18,40", "0,255,0,255", "-1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        Use(30);
        AndroidVibration::PlayWithDuration(c.kind, 64);
        EXPECT_EQ(VibratorCalls(), (std::vector<CallRecord>{c.create, {"vibrateEffect", {LastEffectId()}}}));
    }
}

TEST_F(Vibration, KindsOutsideTheEnumerationDoNothing)
{
    for (const int raw : {0, 9, 255}) {
        AndroidVibration::Play(static_cast<HapticType>(raw));
        AndroidVibration::PlayWithDuration(static_cast<HapticType>(raw), 40);
    }
    // Not even an effect may be created; only a reading of the API level would pass this check.
    EXPECT_TRUE(VibratorCalls().empty());
}

TEST_F(Vibration, ApiLevelIsReadOnceFromTheDescriptionElseFromTheDevice)
{
    // Two plays and a query need the level three times but read the description once. The device's
    // number is not asked for, since the description held a level.
    AndroidVibration::Play(HapticType::Medium);
    AndroidVibration::Play(HapticType::Heavy);
    EXPECT_EQ(AndroidVibration::GetApiLevel(), 33);
    EXPECT_EQ(m_Android->Log().Count("operatingSystem"), 1u);
    EXPECT_EQ(m_Android->Log().Count("sdkInt"), 0u);

    Use(24);
    // The description must be changed before the first query after Use, because the level is
    // cached from then on.
    m_Android->SetOperatingSystem("Android OS 7.0 (no level here)");
    EXPECT_EQ(AndroidVibration::GetApiLevel(), 24);
    EXPECT_EQ(m_Android->Log().Count("sdkInt"), 1u);

    struct Case {
        const char* description;
        std::optional<int> level;
    };
    // The digits right after "API-" count up to the first other character, whatever their number,
    // so 9 and 100 both parse. A second minus sign gives no level rather than -5.
    const Case cases[] = {
        {"Android OS 8.0.0 / API-26 (OPR6.170623.013/4283548)", 26},
        {"Android OS 14 / API-34", 34},
        {"Android OS 99 / API-100 (X)", 100},
        {"Android OS 2.3 / API-9)", 9},
        {"Android OS 2.3 / API-", std::nullopt},
        {"Android OS / API-x1", std::nullopt},
        {"Android OS / API--5", std::nullopt},
        {"Linux 6.1", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AndroidVibration::ParseApiLevel(c.description), c.level) << c.description;
    }
}

// A length of 0 and an amplitude of 300, above the maximum of 255, are both passed on to
// createOneShot. The refusal comes back from there, so nothing is played.
TEST_F(Vibration, ARefusedEffectIsLoggedAndNotPlayed)
{
    fw::LogCapture log;
    AndroidVibration::PlayWithDuration(HapticType::Light, 0);
    AndroidVibration::OneShot(40, 300);
    EXPECT_EQ(m_Android->Log().Count("createOneShot"), 2u);
    EXPECT_EQ(m_Android->Log().Count("vibrateEffect"), 0u);
    EXPECT_EQ(log.Count(fw::LogLevel::Warning, "refused"), 2u);
}

TEST_F(Vibration, PermissionsGoThroughTheAndroidSide)
{
    class Answers : public android::PermissionCallback {
    public:
        void OnPermissionGranted(const std::string& p) override { granted = p; }
        void OnPermissionDenied(const std::string&) override {}
        void OnPermissionDeniedAndDontAskAgain(const std::string&) override {}
        std::string granted;
    };
    const std::string camera = "android.permission.CAMERA";
    EXPECT_FALSE(game::AndroidPermissions::IsPermissionGranted(camera));
    const auto answers = std::make_shared<Answers>();
    game::AndroidPermissions::RequestPermission(camera, answers);
    // The answer is read only once the simulated side is idle, so the callback has had its turn.
    ASSERT_TRUE(m_Android->WaitIdle());
    EXPECT_EQ(answers->granted, camera);
    EXPECT_TRUE(game::AndroidPermissions::IsPermissionGranted(camera));
    EXPECT_EQ(m_Android->Log().Last("requestPermissions")->Args, std::vector<std::string>{camera});
}

}  // namespace
