/*
 * Runs particle effects frame by frame on a real engine and checks counts, playback time and state
 * after each control call. Settings are parsed from JSON text, so the parser is exercised along
 * with the effect, and a table of faulty texts checks its messages. Effects advance only when the
 * engine ticks, which makes the expected counts plain sums of burst, rate and elapsed time. Calls
 * on a parent effect also reach effects on child objects unless told otherwise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ParticleEffect.h"

namespace {

using eng::ParticleEffect;
using eng::ParticleSettings;

// A parse failure is reported with the parser's own message, but the null pointer is still
// returned: the fatal assertions can't be used in a function that returns a value.
std::shared_ptr<ParticleSettings> Settings(const std::string& text, eng::Engine& engine)
{
    std::string error;
    auto s = ParticleSettings::Parse(text, "particles/Test.json", engine.Assets(), error);
    EXPECT_TRUE(s) << error;
    return s;
}

// The lifetime of 5 s is longer than the one-second run, so no particle dies while the first test
// counts them. The fixed seed is what lets two runs be compared.
const char* kSparks =
    R"({"duration": 1, "lifetime": 5, "speed": [1, 2], "rate": 20, "bursts": [{"time": 0, "count": 10}],
                          "shape": {"kind": "Cone", "angle": 20}, "gravity": 1, "seed": 7, "playOnShow": false})";

// Each test gets a fresh fixture and with it its own engine, so effects and the time scale don't
// carry over.
struct Particles : ::testing::Test {
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) engine.Tick(1.0f / 60);
    }
    eng::Engine engine;
};

TEST_F(Particles, RateAndBurstsEmitAndARunRepeatsFromItsSeed)
{
    auto& fx = engine.CreateGameObject("fx").AddComponent<ParticleEffect>(Settings(kSparks, engine));
    EXPECT_FALSE(fx.IsPlaying());  // not on show
    fx.Play();
    Frames(30);
    EXPECT_EQ(fx.ParticleCount(), 20u);  // the burst and half a second at 20 a second
    EXPECT_NEAR(fx.PlaybackTime(), 0.5f, 1e-4f);
    // The particles are copied out because the restart below replaces those held by the effect.
    const std::vector<eng::Particle> first(fx.Particles().begin(), fx.Particles().end());
    // They fall: gravity bends their speed.
    EXPECT_LT(first[0].Velocity.y, 0.0f);
    // The old particles must be cleared here: with seconds left to live they would add to the
    // second run's count, giving 40 instead of 20.
    fx.Stop(true, true);
    fx.Play();
    Frames(30);
    ASSERT_EQ(fx.ParticleCount(), first.size());
    // Positions are compared exactly, not nearly: the same seed and the same frame times must
    // repeat the same arithmetic.
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(fx.Particles()[i].Position, first[i].Position);
    // The run ends after its duration; a looping one would start again with its burst.
    Frames(35);
    // 65 frames are about 1.08 s, but emission stops at 1 s: 10 from the burst and 20 from the
    // rate make 30. Playback time stops at the duration too, while the particles live on.
    EXPECT_EQ(fx.ParticleCount(), 30u);
    EXPECT_EQ(fx.PlaybackTime(), 1.0f);
    EXPECT_TRUE(fx.IsAlive());
}

TEST_F(Particles, PausedTheyKeepTimeAndCountAndSlowMotionSlowsOnlyGameTimeEffects)
{
    auto& a = engine.CreateGameObject("a").AddComponent<ParticleEffect>(Settings(kSparks, engine));
    a.Play();
    Frames(12);
    a.Pause();
    const float time = a.PlaybackTime();
    const std::size_t count = a.ParticleCount();
    // Two seconds is twice the duration, so an effect that ignored the pause would have run out.
    Frames(120);
    EXPECT_EQ(a.PlaybackTime(), time);
    EXPECT_EQ(a.ParticleCount(), count);
    EXPECT_TRUE(a.IsPaused());
    a.Play();  // on from the pause, not a new run
    EXPECT_EQ(a.PlaybackTime(), time);

    auto& game = engine.CreateGameObject("game").AddComponent<ParticleEffect>(Settings(kSparks, engine));
    auto& real = engine.CreateGameObject("real").AddComponent<ParticleEffect>(Settings(kSparks, engine));
    real.SetUnscaled(true);
    game.Play();
    real.Play();
    engine.SetTimeScale(0.1f);
    Frames(30);
    EXPECT_NEAR(real.PlaybackTime(), 0.5f, 1e-4f);
    // Half a second of real time at a scale of 0.1 is 0.05 s of game time.
    EXPECT_NEAR(game.PlaybackTime(), 0.05f, 1e-4f);

    // Playback time can be set; duration reads the settings.
    game.SetPlaybackTime(0.75f);
    EXPECT_EQ(game.PlaybackTime(), 0.75f);
    EXPECT_EQ(game.Duration(), 1.0f);
}

TEST_F(Particles, PlayPauseAndStopReachTheChildrenAndShowingPlays)
{
    auto& parent = engine.CreateGameObject("explosion");
    auto& root = parent.AddComponent<ParticleEffect>(Settings(kSparks, engine));
    auto& child = engine.CreateGameObject("smoke");
    child.transform().SetParent(&parent.transform());
    auto& smoke = child.AddComponent<ParticleEffect>(Settings(kSparks, engine));
    root.Play();
    EXPECT_TRUE(smoke.IsPlaying());
    root.Pause();
    EXPECT_TRUE(smoke.IsPaused());
    root.Stop(true, true);
    EXPECT_FALSE(smoke.IsAlive());
    // With false the call stays on this object, so the stopped child remains stopped.
    root.Play(false);
    EXPECT_FALSE(smoke.IsPlaying());

    // Play on show: each time the object becomes active.
    auto& pooled = engine.CreateGameObject("hit");
    // The object is switched off before the effect is added, so that the later activation is what
    // starts it.
    pooled.SetActive(false);
    auto& hit = pooled.AddComponent<ParticleEffect>(
        Settings(R"({"duration": 0.5, "bursts": [{"time": 0, "count": 4}], "rate": 0, "lifetime": 1})", engine));
    EXPECT_FALSE(hit.IsPlaying());
    pooled.SetActive(true);
    Frames(1);
    // With a rate of 0 only the burst emits, so the count is exactly 4.
    EXPECT_EQ(hit.ParticleCount(), 4u);
    // The render stage hands the live effects to each camera.
    engine.CreateGameObject("cam").AddComponent<eng::Camera>();
    Frames(1);
    // The two are the root effect, played alone above, and the pooled hit; the smoke was stopped
    // and cleared.
    EXPECT_EQ(engine.Render().NullBackend().Cameras()[0].Particles, 2u);
}

TEST_F(Particles, SettingsFaultsAreRefused)
{
    // Each text has one fault, paired with a fragment the message must contain; the rest of the
    // wording is free to change. A misspelt or foreign key is refused, not ignored.
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {R"({"duration": 0})", "\"duration\""},
        {R"({"lifetime": [2, 1]})", "\"lifetime\""},
        {R"({"rate": -1})", "\"rate\""},
        {R"({"bursts": [{"time": 0}]})", "a burst"},
        {R"({"shape": {"kind": "Star"}})", "unknown shape"},
        {R"({"colour": [1, 1, 1]})", "unknown key"},
        {R"({"seed": -3})", "\"seed\""},
        {R"({"startColor": [1, 1]})", "\"startColor\""},
        {"[", "not valid JSON"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParticleSettings::Parse(c.text, "particles/X.json", engine.Assets(), error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    }
}

}  // namespace
