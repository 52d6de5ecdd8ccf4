#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/events/KillCamEventArgs.h"
#include "game/level/KillTimeBlur.h"
#include "game/level/SniperKill.h"
#include "game/services/AnalyticsEvents.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/rig/VirtualCamera.h"
#include "tests/game/level/PlayerFixture.h"

namespace game::testing {
namespace {

using eng::Vec3;

constexpr Vec3 kTarget{0.0f, 0.0f, 100.0f};

// One frame of a play, as the engine's clocks read after it.
struct Sample {
    double gameTime;
    double realTime;
    float speed;
    float fixedStep;
    float distance;  // bullet to target
    bool bulletShown;
    bool impact;
    bool blur;
    bool smoke;
    bool sound;  // the bullet's follow sound
};

class KillCamTest : public PlayerFixture {
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        Layout({{Vec3(0, 0, 0)}, {Vec3(0, 0, 2)}});
        Record<KillCamEventArgs>([this](const KillCamEventArgs& e) { m_KillCamEvents.push_back(e.Active()); });
        m_PreviousSender = AnalyticsEvents::Instance().SetEventSender(
            [this](const std::string& name, const std::vector<std::string>&, const std::vector<std::string>&) {
                m_Reports.push_back(name);
            });
        eng::GameObject& go = Instantiate("prefabs/level/KillCam.json");
        m_Kill = go.GetComponent<SniperKill>();
        ASSERT_NE(m_Kill, nullptr);
        eng::Transform* smoke = go.transform().Find("Flight/Smoke");
        ASSERT_NE(smoke, nullptr);
        m_Smoke = &smoke->gameObject();
        go.SetActive(false);  // parked, as the level keeps it
        Step();
    }

    void TearDown() override
    {
        AnalyticsEvents::Instance().SetEventSender(std::move(m_PreviousSender));
        PlayerFixture::TearDown();
    }

    bool FollowSoundPlays() const
    {
        for (const fw::NullAudioOutput::Voice& v : m_Audio->Voices())
            if (v.IsPlaying() && v.Start.AssetName.find("BulletFollowSFX") != std::string::npos) return true;
        return false;
    }

    // Plays and steps on fixed real frames until the closing view ends or `frames` ran out.
    void PlayAndRecord(int frames = 60 * 10)
    {
        const double start = m_Engine->GetTime().GameTime;
        const double realStart = m_Engine->GetTime().UnscaledTime;
        m_Kill->Play(
            kTarget, [this] { m_Hits.push_back(m_Engine->GetTime().GameTime - m_Start); },
            [this] { m_Ends.push_back(m_Engine->GetTime().GameTime - m_Start); });
        m_Start = start;
        m_RealStart = realStart;
        for (int i = 0; i < frames && m_Ends.empty(); ++i) {
            Step();
            const eng::Time& t = m_Engine->GetTime();
            m_Samples.push_back({t.GameTime - start, t.UnscaledTime - realStart, m_Base->GameSpeed(),
                                 m_Engine->GetTime().FixedDeltaTime,
                                 glm::distance(m_Kill->BulletFlight()->transform().Position(), kTarget),
                                 m_Kill->Bullet()->ActiveSelf(), m_Kill->HasImpact(),
                                 m_Kill->Blur() != nullptr && m_Kill->Blur()->Enabled(),
                                 m_Smoke != nullptr && m_Smoke->ActiveInHierarchy(), FollowSoundPlays()});
        }
    }

    SniperKill* m_Kill = nullptr;
    double m_Start = 0.0, m_RealStart = 0.0;
    std::vector<double> m_Hits, m_Ends;
    std::vector<Sample> m_Samples;
    std::vector<bool> m_KillCamEvents;
    eng::GameObject* m_Smoke = nullptr;
    std::vector<std::string> m_Reports;
    AnalyticsEvents::EventSender m_PreviousSender;
};

TEST_F(KillCamTest, TheSequenceRunsOnTheGameClockAndEndsAtSpeedOne)
{
    ASSERT_FLOAT_EQ(m_Kill->KillClipLength(), 1.0f);
    const float L = 1.0f;
    const float fixedStep = m_Engine->GetTime().FixedDeltaTime;
    PlayAndRecord();
    ASSERT_EQ(m_Hits.size(), 1u);
    ASSERT_EQ(m_Ends.size(), 1u);
    const double frame = kPlayerFrame;

    // The lead-in climbs from 0.075 to 1 in 0.1 L of game time, never falling.
    EXPECT_LT(m_Samples.front().speed, 0.15f);
    float last = 0.0f;
    for (const Sample& s : m_Samples) {
        EXPECT_EQ(s.fixedStep, fixedStep) << "the physics step is left alone";
        if (s.gameTime < 0.1 * L) {
            EXPECT_GE(s.speed, last - 1e-6f);
            last = s.speed;
        }
    }
    // The bullet shows from 0.035 s on and not before.
    for (const Sample& s : m_Samples) {
        if (s.gameTime < SniperKill::BULLET_START - 1e-6) {
            EXPECT_FALSE(s.bulletShown) << s.gameTime;
        }
    }
    // It arrives at L, the closing view ends 2.5 s after L + 0.035 s.
    EXPECT_NEAR(m_Hits[0], L, 2 * frame);
    EXPECT_NEAR(m_Ends[0], L + SniperKill::BULLET_START + SniperKill::FINISH_DURATION, 3 * frame);

    // The impact: within 5 m the speed falls to 0.3 and is back at 1 after 0.25 s of real time.
    std::optional<std::size_t> impact;
    for (std::size_t i = 0; i < m_Samples.size(); ++i) {
        if (m_Samples[i].impact && !impact) impact = i;
    }
    ASSERT_TRUE(impact);
    EXPECT_LE(m_Samples[*impact].distance, SniperKill::IMPACT_DISTANCE + 1.0f);
    const double impactReal = m_Samples[*impact].realTime;
    bool sawSlow = false;
    std::optional<double> backAt;
    for (std::size_t i = *impact; i < m_Samples.size(); ++i) {
        if (std::abs(m_Samples[i].speed - SniperKill::IMPACT_SPEED) < 1e-4f) sawSlow = true;
        if (sawSlow && m_Samples[i].speed == 1.0f && !backAt) backAt = m_Samples[i].realTime - impactReal;
    }
    EXPECT_TRUE(sawSlow);
    ASSERT_TRUE(backAt);
    EXPECT_NEAR(*backAt, SniperKill::IMPACT_HOLD, 2 * frame);

    EXPECT_EQ(m_Base->GameSpeed(), 1.0f) << "exactly 1";
    EXPECT_EQ(m_Kill->KillCamera()->Depth(), SniperKill::FINISH_DEPTH);
    EXPECT_EQ(m_Kill->KillVirtualCamera()->FollowOffset(), Vec3(1.5f, 1.2f, -5.0f)) << "the asset's body offset";
    EXPECT_FLOAT_EQ(m_Kill->KillVirtualCamera()->GetLens().FieldOfView, 40.0f);
    EXPECT_FALSE(m_Kill->Blur()->Enabled());
    Step();
    EXPECT_EQ(m_KillCamEvents, std::vector<bool>{false});
}

// What comes and goes with a play: the bullet's follow sound from the start (stopped by the closing
// view's end if it still plays), the blur from the start to the impact, the smoke from its moment to the end of the impact's
// hold, and one report at the start and one at the end.
TEST_F(KillCamTest, ItsSoundBlurSmokeAndReportsStartAndEndWithThePlay)
{
    ASSERT_FALSE(m_Smoke->ActiveInHierarchy());
    PlayAndRecord();
    ASSERT_EQ(m_Ends.size(), 1u);
    ASSERT_GT(m_Samples.size(), 10u);
    EXPECT_TRUE(m_Samples.front().sound);
    EXPECT_TRUE(m_Samples.front().blur);
    EXPECT_FALSE(m_Samples.front().smoke);
    const auto first = [&](auto pred) {
        for (std::size_t i = 0; i < m_Samples.size(); ++i)
            if (pred(m_Samples[i])) return i;
        return m_Samples.size();
    };
    const std::size_t impact = first([](const Sample& s) { return s.impact; });
    ASSERT_LT(impact, m_Samples.size());
    EXPECT_TRUE(m_Samples[impact - 1].blur);
    EXPECT_FALSE(m_Samples[impact].blur) << "the impact ends the blur";
    const std::size_t smokeOn = first([](const Sample& s) { return s.smoke; });
    ASSERT_LT(smokeOn, m_Samples.size()) << "the smoke shows";
    std::size_t smokeOff = smokeOn;
    while (smokeOff < m_Samples.size() && m_Samples[smokeOff].smoke) ++smokeOff;
    ASSERT_LT(smokeOff, m_Samples.size()) << "and goes";
    EXPECT_NEAR(m_Samples[smokeOff].realTime - m_Samples[impact].realTime, SniperKill::IMPACT_HOLD, 2 * kPlayerFrame);
    EXPECT_FALSE(FollowSoundPlays()) << "stopped with the closing view";
    EXPECT_FALSE(m_Kill->Blur()->Enabled());
    EXPECT_EQ(m_Reports,
              (std::vector<std::string>{AnalyticsEvents::Name::StartKillTime, AnalyticsEvents::Name::EndKillTime}));
}

// The bullet leaves the 5 m mark and comes back: the impact slow-down happened once.
TEST_F(KillCamTest, TheImpactSlowsOnceEvenWhenTheBulletCrossesFiveMetresAgain)
{
    bool pushBack = false;
    int pushed = 0;
    m_Engine->AddHook(eng::FrameStage::FrameworkUpdate, [&](const eng::Time&) {
        if (pushBack && pushed < 8) {
            m_Kill->BulletFlight()->transform().SetPosition(kTarget - Vec3(0, 0, 20));
            ++pushed;
        }
    });
    m_Kill->Play(
        kTarget, [] {}, [] {});
    ASSERT_GE(StepUntil([&] { return m_Kill->HasImpact(); }, 600), 0);
    // At once the bullet is held 20 m out for eight frames, then flies in across the mark again.
    pushBack = true;
    const double impactAt = m_Engine->GetTime().UnscaledTime;
    std::optional<double> backAt;
    float lowestAfter = 1.0f;
    for (int i = 0; i < 600 && m_Kill->IsFlying(); ++i) {
        Step();
        if (!backAt && m_Base->GameSpeed() == 1.0f) backAt = m_Engine->GetTime().UnscaledTime - impactAt;
        if (backAt) lowestAfter = std::min(lowestAfter, m_Base->GameSpeed());
    }
    EXPECT_EQ(pushed, 8);
    ASSERT_TRUE(backAt);
    EXPECT_NEAR(*backAt, SniperKill::IMPACT_HOLD, 2 * kPlayerFrame) << "the hold was not started again";
    EXPECT_EQ(lowestAfter, 1.0f) << "no second slow-down";
}

// Without a kill clip L is 0: the bullet arrives 0.035 s after the start and the closing view follows.
TEST_F(KillCamTest, WithoutAKillClipTheBulletArrivesAfterItsStartOffset)
{
    eng::GameObject& root = m_Kill->gameObject();
    root.DestroyComponent(*root.GetComponent<eng::Animator>());
    Step();
    ASSERT_EQ(m_Kill->KillClipLength(), 0.0f);
    PlayAndRecord();
    ASSERT_EQ(m_Hits.size(), 1u);
    EXPECT_NEAR(m_Hits[0], SniperKill::BULLET_START, 2 * kPlayerFrame);
    ASSERT_EQ(m_Ends.size(), 1u);
    EXPECT_NEAR(m_Ends[0], SniperKill::BULLET_START + SniperKill::FINISH_DURATION, 3 * kPlayerFrame);
    EXPECT_EQ(m_Base->GameSpeed(), 1.0f);
}

// A decisive shot on a destroyed non-human target closes on the wide view.
TEST_F(KillCamTest, AClearedTargetClosesOnTheWideOffset)
{
    Level().SetIsClearTarget(true);
    PlayAndRecord();
    ASSERT_EQ(m_Ends.size(), 1u);
    EXPECT_EQ(m_Kill->KillVirtualCamera()->FollowOffset(), SniperKill::CLEAR_TARGET_OFFSET);
}

// The level is left mid-flight: the kill-cam goes, its tweens with it, the game runs at speed 1
// and no callback comes.
TEST_F(KillCamTest, DestroyedMidPlayItStopsItsTweensAndRestoresTheSpeed)
{
    int calls = 0;
    m_Kill->Play(
        kTarget, [&] { ++calls; }, [&] { ++calls; });
    Step(10);
    ASSERT_LT(m_Base->GameSpeed(), 1.0f);
    m_Engine->Destroy(m_Kill->gameObject());
    Step();
    EXPECT_EQ(m_Base->GameSpeed(), 1.0f);
    EXPECT_EQ(m_Tweens->ActiveCount(), 0u);
    Step(300);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(m_Base->GameSpeed(), 1.0f);
}

// Parked after a play that did not end the level: inactive, back at its depth, ready to play again.
TEST_F(KillCamTest, ParkedAfterAPlayItPlaysAgain)
{
    const float depth = m_Kill->KillCamera()->Depth();
    PlayAndRecord();
    ASSERT_EQ(m_Ends.size(), 1u);
    m_Kill->Park();
    EXPECT_FALSE(m_Kill->gameObject().ActiveSelf());
    EXPECT_EQ(m_Kill->KillCamera()->Depth(), depth);
    m_Hits.clear();
    m_Ends.clear();
    m_Samples.clear();
    PlayAndRecord();
    EXPECT_EQ(m_Hits.size(), 1u);
    EXPECT_EQ(m_Ends.size(), 1u);
    EXPECT_EQ(m_Base->GameSpeed(), 1.0f);
}

}  // namespace
}  // namespace game::testing
