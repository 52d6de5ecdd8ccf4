/*
 * Drives SoundComponent against NullAudioOutput, whose voices can be looked up by serial id, so
 * that volume, mute, pause and stop are read as plain values. PlaySound gives each play an id, and
 * the tests act on the sound through that id. Time moves only when Update is called, with game
 * time and real time passed separately. A group has a fixed number of agents, one for each sound
 * it plays, and the tests check who gets an agent when all are busy and when one comes free.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/framework/base/LogCapture.h"
#include "platform/framework/sound/NullAudioOutput.h"
#include "platform/framework/sound/SoundComponent.h"

namespace {

using fw::NullAudioOutput;
using fw::PlaySoundParams;
using fw::SoundComponent;
using fw::SoundGroup;

// Seconds in one Update. The fade tests use times that are whole multiples of it, so their volumes
// come out at round values.
constexpr float kStep = 0.1f;

class SoundComponentTest : public ::testing::Test {
protected:
    SoundComponentTest()
    {
        auto output = std::make_unique<NullAudioOutput>();
        // Taken before the move, which leaves output null. The component owns the object from then
        // on, so this pointer is good only while m_Sound lives.
        m_Output = output.get();
        m_Sound = std::make_unique<SoundComponent>(std::move(output));
        // Far longer than any test runs, so a clip on this output ends by itself only where a test
        // gives it a shorter length.
        m_Output->SetDefaultClipLength(100.0f);
        m_Sound->AddSoundGroup({.Name = "Music", .AgentCount = 2});
        m_Sound->AddSoundGroup({.Name = "Sound", .AgentCount = 2});
    }

    // Advances real time in steps of kStep.
    void Run(float seconds)
    {
        // The small margin keeps rounding in t from adding a step: Run(0.5f) makes five updates
        // even if the sum of five steps lands just under 0.5.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kStep) m_Sound->Update(kStep, kStep);
    }
    const NullAudioOutput::Voice& VoiceOf(int serialId) const
    {
        const NullAudioOutput::Voice* voice = m_Output->FindBySerialId(serialId);
        EXPECT_NE(voice, nullptr) << "no voice for serial " << serialId;
        // EXPECT records a missing voice and goes on, so there must be something to refer to.
        // ASSERT cannot be used in a function that returns a value.
        static const NullAudioOutput::Voice none;
        return voice ? *voice : none;
    }

    NullAudioOutput* m_Output = nullptr;
    std::unique_ptr<SoundComponent> m_Sound;
};

TEST_F(SoundComponentTest, GroupsAreNamedOnce)
{
    fw::LogCapture log;
    EXPECT_FALSE(m_Sound->AddSoundGroup({.Name = "Music"}));
    EXPECT_FALSE(m_Sound->AddSoundGroup({.Name = ""}));
    // Still the two groups from the constructor: the duplicate and the empty name added nothing.
    EXPECT_EQ(m_Sound->SoundGroupCount(), 2);
    EXPECT_EQ(log.Count(fw::LogLevel::Warning), 2u);
    ASSERT_NE(m_Sound->GetSoundGroup("Sound"), nullptr);
    EXPECT_EQ(m_Sound->GetSoundGroup("Sound")->AgentCount(), 2);
    // Group names are matched with their case.
    EXPECT_EQ(m_Sound->GetSoundGroup("sound"), nullptr);
}

TEST_F(SoundComponentTest, EveryPlayGetsANewSerialIdAndStartsWithItsParameters)
{
    PlaySoundParams params;
    params.Priority = 7;
    params.Loop = true;
    params.VolumeInSoundGroup = 0.5f;
    params.SpatialBlend = 1.0f;
    params.Pitch = 1.25f;
    m_Sound->GetSoundGroup("Sound")->SetVolume(0.8f);

    // The null pointer ties the sound to no object, and the last argument is passed through to the
    // output unchanged.
    const int first = m_Sound->PlaySound("Sounds/a.wav", "Sound", 30, params, nullptr, std::any(3.5f));
    const int second = m_Sound->PlaySound("Sounds/b.wav", "Sound");
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    // This component has no groups, so its play cannot start. It still gets a higher id, which
    // shows that the numbering is shared between components.
    SoundComponent other;
    EXPECT_GT(other.PlaySound("Sounds/c.wav", "Sound"), second) << "no other component reuses an id";

    const auto& voice = VoiceOf(first);
    EXPECT_EQ(voice.Start.AssetName, "Sounds/a.wav");
    EXPECT_EQ(voice.Start.GroupName, "Sound");
    EXPECT_EQ(voice.Start.LoadPriority, 30);
    EXPECT_TRUE(voice.Start.Loop);
    EXPECT_FLOAT_EQ(voice.Start.Pitch, 1.25f);
    EXPECT_FLOAT_EQ(voice.Start.SpatialBlend, 1.0f);
    EXPECT_FLOAT_EQ(voice.Volume, 0.4f);  // group 0.8 x in group 0.5
    EXPECT_FLOAT_EQ(std::any_cast<float>(voice.Start.UserData), 3.5f);
    EXPECT_TRUE(m_Sound->IsPlayingSound(first));
    EXPECT_TRUE(m_Sound->IsPlayingSound(second));
}

TEST_F(SoundComponentTest, APlayThatCannotStartStillUsesUpASerialIdAndSaysWhy)
{
    fw::LogCapture log;
    m_Output->RefuseAsset("Sounds/broken.wav");
    const int noGroup = m_Sound->PlaySound("Sounds/a.wav", "Nowhere");
    const int noAsset = m_Sound->PlaySound("", "Sound");
    const int refused = m_Sound->PlaySound("Sounds/broken.wav", "Sound");
    EXPECT_EQ(noAsset, noGroup + 1);
    EXPECT_EQ(refused, noAsset + 1);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "Nowhere"));
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "no asset name"));
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "broken"));
    for (int id : {noGroup, noAsset, refused}) EXPECT_FALSE(m_Sound->IsPlayingSound(id));
    EXPECT_TRUE(m_Output->Voices().empty());
    // The play that the output refused must give its agent back, or the group would fill up with
    // sounds that never started.
    EXPECT_EQ(m_Sound->GetSoundGroup("Sound")->BusyAgentCount(), 0);
}

TEST_F(SoundComponentTest, FullGroupReplacesByPriority)
{
    struct Case {
        const char* what;
        int playing[2];
        bool avoidSame;
        int newPriority;
        int replacedIndex;  // -1: the new sound is not played
    };
    // With 5 and 3 playing, a new 4 replaces the 3. With 5 and 4 playing, a new 5 replaces the 4
    // although the other 5 is older: a lower priority is looked for first, and age only decides
    // between equals.
    const Case cases[] = {
        {"lowest below the new one goes", {5, 3}, false, 4, 1},
        {"nothing below and same avoided", {5, 5}, true, 5, -1},
        {"oldest of equal priority goes", {5, 5}, false, 5, 0},
        {"below beats equal", {5, 4}, false, 5, 1},
        {"too unimportant", {5, 3}, false, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundComponent sound;
        sound.AddSoundGroup({.Name = "G", .AgentCount = 2, .AvoidBeingReplacedBySamePriority = c.avoidSame});
        int ids[2];
        // Fills both agents, so the next play has to replace a sound or fail. Index 0 is played
        // first and is therefore the oldest.
        for (int i = 0; i < 2; ++i) {
            PlaySoundParams params;
            params.Priority = c.playing[i];
            ids[i] = sound.PlaySound("old", "G", 0, params);
        }
        PlaySoundParams params;
        params.Priority = c.newPriority;
        fw::LogCapture log;
        const int added = sound.PlaySound("new", "G", 0, params);
        EXPECT_EQ(sound.IsPlayingSound(added), c.replacedIndex >= 0);
        // With replacedIndex -1 no index matches, so both old sounds must still be playing.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(sound.IsPlayingSound(ids[i]), i != c.replacedIndex);
        EXPECT_EQ(log.Contains(fw::LogLevel::Warning, "busy"), c.replacedIndex < 0);
    }
}

TEST_F(SoundComponentTest, StopWithFadeOutRunsOnRealTimeWhileTheNextFadesIn)
{
    PlaySoundParams params;
    params.Loop = true;
    params.FadeInSeconds = 1.0f;
    const int first = m_Sound->PlaySound("Music/a.ogg", "Music", 20, params);
    // The fade-in takes hold when the sound starts, before the first Update, so nothing is heard
    // at full volume.
    EXPECT_FLOAT_EQ(VoiceOf(first).Volume, 0.0f);
    Run(0.5f);
    EXPECT_NEAR(VoiceOf(first).Volume, 0.5f, 1e-4f);
    Run(0.5f);
    EXPECT_NEAR(VoiceOf(first).Volume, 1.0f, 1e-4f);

    // Game time stands still (game speed 0): fades go on with real time.
    EXPECT_TRUE(m_Sound->StopSound(first, 1.0f));
    // The group has two agents, so the new track finds a free one while the old track still holds
    // its own.
    const int second = m_Sound->PlaySound("Music/b.ogg", "Music", 20, params);
    // Five steps of 0.1 with no game time: half of each one-second fade is done, so one volume has
    // come down to 0.5 and the other has risen to 0.5.
    for (int i = 0; i < 5; ++i) m_Sound->Update(0.0f, kStep);
    EXPECT_NEAR(VoiceOf(first).Volume, 0.5f, 1e-4f);
    EXPECT_NEAR(VoiceOf(second).Volume, 0.5f, 1e-4f);
    EXPECT_TRUE(m_Sound->IsPlayingSound(first)) << "still fading out";
    Run(0.5f);
    // The output can still show the stopped voice under its id, although the component no longer
    // finds it.
    EXPECT_TRUE(VoiceOf(first).Stopped);
    EXPECT_FALSE(m_Sound->IsPlayingSound(first));
    EXPECT_NEAR(VoiceOf(second).Volume, 1.0f, 1e-4f);
    EXPECT_FALSE(m_Sound->StopSound(first)) << "an ended play is not found again";

    EXPECT_TRUE(m_Sound->StopSound(second));
    EXPECT_TRUE(VoiceOf(second).Stopped) << "no fade-out stops at once";
}

TEST_F(SoundComponentTest, PauseAndResumeWithFades)
{
    PlaySoundParams params;
    params.Loop = true;
    const int id = m_Sound->PlaySound("Sounds/wind.wav", "Sound", 0, params);

    EXPECT_TRUE(m_Sound->PauseSound(id, 0.5f));
    Run(0.2f);
    EXPECT_FALSE(m_Sound->IsPausedSound(id)) << "still fading out";
    // 0.2 of 0.5 seconds have passed, so the volume is 1 - 0.4 = 0.6.
    EXPECT_NEAR(VoiceOf(id).Volume, 0.6f, 1e-4f);
    Run(0.3f);
    EXPECT_TRUE(m_Sound->IsPausedSound(id));
    EXPECT_TRUE(VoiceOf(id).Paused);
    EXPECT_TRUE(m_Sound->IsPlayingSound(id)) << "a paused play keeps its serial id";

    EXPECT_TRUE(m_Sound->ResumeSound(id, 1.0f));
    // The voice runs again at once but starts from volume 0, so that the fade-in has something to
    // raise.
    EXPECT_FALSE(VoiceOf(id).Paused);
    EXPECT_FLOAT_EQ(VoiceOf(id).Volume, 0.0f);
    Run(1.0f);
    EXPECT_NEAR(VoiceOf(id).Volume, 1.0f, 1e-4f);

    // Caught halfway down to a pause, a resume comes back up from there.
    m_Sound->PauseSound(id, 1.0f);
    Run(0.5f);
    m_Sound->ResumeSound(id, 0.0f);
    EXPECT_FLOAT_EQ(VoiceOf(id).Volume, 1.0f);
    // Runs past the moment when the broken-off fade would have ended, to show that it does not
    // pause the sound after all.
    Run(1.0f);
    EXPECT_FALSE(m_Sound->IsPausedSound(id));
    EXPECT_FALSE(m_Sound->PauseSound(999));
    EXPECT_FALSE(m_Sound->ResumeSound(999));
}

TEST_F(SoundComponentTest, GroupMuteAndVolumeReachPlayingAndLaterSounds)
{
    SoundGroup& group = *m_Sound->GetSoundGroup("Sound");
    const int before = m_Sound->PlaySound("Sounds/a.wav", "Sound");
    group.SetMute(true);
    EXPECT_TRUE(VoiceOf(before).Mute);
    const int after = m_Sound->PlaySound("Sounds/b.wav", "Sound");
    EXPECT_TRUE(VoiceOf(after).Start.Mute) << "starts muted, never audible";
    group.SetMute(false);
    EXPECT_FALSE(VoiceOf(before).Mute);
    EXPECT_FALSE(VoiceOf(after).Mute);

    // Music was not touched by the mute above, so a mute found here can only come from the play
    // itself.
    PlaySoundParams ownMute;
    ownMute.MuteInSoundGroup = true;
    const int quiet = m_Sound->PlaySound("Sounds/c.wav", "Music", 0, ownMute);
    EXPECT_TRUE(VoiceOf(quiet).Mute) << "its own mute holds in an audible group";

    // Volumes above 1 are cut to 1.
    group.SetVolume(1.5f);
    EXPECT_FLOAT_EQ(group.Volume(), 1.0f);
    group.SetVolume(0.25f);
    // A change of group volume reaches a sound that is already playing: 0.25 times its own volume
    // of 1.
    EXPECT_FLOAT_EQ(VoiceOf(before).Volume, 0.25f);
}

TEST_F(SoundComponentTest, OneShotEndsWithItsClipAndFreesTheSlot)
{
    // The end lies midway between the checks at 0.2 and 0.4 seconds, so rounding cannot decide the
    // result.
    m_Output->SetClipLength("Sounds/shot.wav", 0.3f);
    const int shot = m_Sound->PlaySound("Sounds/shot.wav", "Sound");
    Run(0.2f);
    EXPECT_TRUE(m_Sound->IsPlayingSound(shot));
    Run(0.2f);
    EXPECT_FALSE(m_Sound->IsPlayingSound(shot));
    EXPECT_EQ(m_Sound->GetSoundGroup("Sound")->BusyAgentCount(), 0);
}

TEST_F(SoundComponentTest, BoundSoundFollowsItsObjectAndEndsWithIt)
{
    eng::Engine engine;
    eng::GameObject& car = engine.CreateGameObject("car");
    car.transform().SetPosition({1.0f, 2.0f, 3.0f});
    PlaySoundParams params;
    params.Loop = true;
    const int id = m_Sound->PlaySound("Sounds/engine.wav", "Sound", 0, params, &car);
    // The position is taken when the sound starts, without waiting for an Update.
    EXPECT_EQ(VoiceOf(id).Position, eng::Vec3(1.0f, 2.0f, 3.0f));
    car.transform().SetPosition({4.0f, 5.0f, 6.0f});
    Run(kStep);
    EXPECT_EQ(VoiceOf(id).Position, eng::Vec3(4.0f, 5.0f, 6.0f));

    engine.Destroy(car);
    engine.Tick(1.0f / 60);  // the object is freed at the end of the frame
    Run(kStep);
    // A looping sound has no end of its own here, so only the loss of the object can have stopped
    // it.
    EXPECT_FALSE(m_Sound->IsPlayingSound(id));
    EXPECT_TRUE(VoiceOf(id).Stopped);
}

}  // namespace
