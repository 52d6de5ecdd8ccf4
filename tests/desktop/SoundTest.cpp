// The sound component's voices heard through SDL2_mixer, written to a file by SDL's disk driver
// (which mixes far faster than real time with no delay, so clips run out at once).
#include <cstdint>
#include <cstring>
#include <fstream>
#include <random>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/desktop/MixerAudioOutput.h"
#include "platform/framework/base/LogCapture.h"
#include "platform/framework/sound/SoundComponent.h"
#include "tests/desktop/DesktopFixture.h"

namespace {

// Plays generated square waves through the real mixer and judges the result from the raw samples
// that SDL's disk driver writes. SetUp makes a fresh folder with its own clips, points the driver
// at a file there and builds the sound component over the mixer. A test plays clips and steps
// Update, waiting with RunOut for a clip to end or with Mix for more output. Heard then closes the
// device and returns the recording, so it must be the last use of the component in a test. Fades
// follow the seconds given to Update, while the samples come from the audio thread at its own
// pace.
constexpr int kRate = 44100;

// 16-bit stereo PCM, frames of (left, right).
void WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples)
{
    // Opening an output stream does not create folders, and the clips live in subfolders of a new
    // directory.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // Two bytes per sample: 0.2 s is 8820 frames, 17640 samples, 35280 bytes.
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 bytes of form name, 24 of format chunk and 8 of
    // data header make 36, plus the samples. The order of the writes below is the file's layout.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(2);
    u32(kRate);
    u32(kRate * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(bytes));
}

// A square wave of the amplitude on the chosen channels, for the seconds.
std::vector<std::int16_t> Square(float seconds, std::int16_t amplitude, bool left = true, bool right = true)
{
    const int frames = static_cast<int>(seconds * kRate);
    std::vector<std::int16_t> s(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        // The sign flips every 50 frames, so a full wave takes 100 frames, 441 Hz at this rate.
        // The value is never zero on a chosen channel with a non-zero amplitude, which lets the
        // tests take any non-zero sample as a sounding clip.
        const auto v = static_cast<std::int16_t>((i / 50) % 2 == 0 ? amplitude : -amplitude);
        s[static_cast<size_t>(i) * 2] = left ? v : 0;
        s[static_cast<size_t>(i) * 2 + 1] = right ? v : 0;
    }
    return s;
}

class Sound : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::UseTestDrivers();
        std::random_device rd;
        // A random suffix keeps runs at the same time from sharing clips or the recording.
        dir = std::filesystem::temp_directory_path() / ("longshot-sound-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        output = dir / "heard.raw";
        // SDL reads this variable when the audio device opens, so it has to be set before the
        // mixer is built below.
        setenv("SDL_DISKAUDIOFILE", output.string().c_str(), 1);
        WriteWav(dir / "audio/sounds/beep.wav", Square(0.2f, 8000));
        // Each music piece sounds on one channel only, so the recording shows which of the two was
        // playing at any frame.
        WriteWav(dir / "audio/music/left.wav", Square(0.5f, 6000, true, false));
        WriteWav(dir / "audio/music/right.wav", Square(0.5f, 6000, false, true));
        auto mixer = std::make_unique<desk::MixerAudioOutput>(dir);
        ASSERT_TRUE(mixer->Valid());
        sound = std::make_unique<fw::SoundComponent>(std::move(mixer));
        sound->AddSoundGroup({.Name = "Sound", .AgentCount = 4});
        // Two agents, because the cross-fade keeps two pieces sounding in this group at the same
        // time.
        sound->AddSoundGroup({.Name = "Music", .AgentCount = 2});
    }
    void TearDown() override
    {
        // The device goes first, since it writes into the folder removed next. After Heard the
        // pointer is already null and this does nothing. The error code keeps a failed removal
        // from throwing.
        sound.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::uintmax_t Written() const
    {
        std::error_code ec;
        const auto n = std::filesystem::file_size(output, ec);
        // Before the driver has made the file its size cannot be read; that counts as nothing
        // written.
        return ec ? 0 : n;
    }
    // Lets the audio thread mix at least this many more bytes.
    void Mix(std::uintmax_t bytes = 256 * 1024)
    {
        // The default 262144 bytes are about 1.5 s of 16-bit stereo sound. The wait ends after
        // 2000 polls at the latest and reports nothing itself, so missing output shows in the
        // checks that follow.
        const std::uintmax_t until = Written() + bytes;
        for (int i = 0; i < 2000 && Written() < until; ++i) SDL_Delay(1);
    }
    // Frames until every voice has run out (a clip plays in about a millisecond here).
    void RunOut()
    {
        for (int i = 0; i < 2000; ++i) {
            sound->Update(1.0f / 60.0f, 1.0f / 60.0f);
            // Only the voice whose id is in last is watched, so a test must store its PlaySound
            // result there first. The sleep gives the audio thread time to mix, and the loop is
            // bounded in case the voice does not end.
            if (!sound->IsPlayingSound(last)) break;
            SDL_Delay(1);
        }
    }
    // Everything heard, as (left, right) frames; the device closes first so the file is complete.
    std::vector<std::int16_t> Heard()
    {
        sound.reset();
        std::ifstream in(output, std::ios::binary);
        std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Halving the byte count drops an odd trailing byte, and the copy then moves whole samples
        // only. Left samples sit at even indices, right ones at odd indices.
        std::vector<std::int16_t> s(raw.size() / 2);
        std::memcpy(s.data(), raw.data(), s.size() * 2);
        return s;
    }
    static int Peak(const std::vector<std::int16_t>& s)
    {
        // An empty recording gives 0, the same as silence.
        int peak = 0;
        for (const std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
        return peak;
    }

    std::filesystem::path dir;
    std::filesystem::path output;
    std::unique_ptr<fw::SoundComponent> sound;
    // Id of the voice that RunOut waits for.
    int last = 0;
};

TEST_F(Sound, VolumeAndMuteShapeWhatIsHeard)
{
    struct Case {
        const char* what;
        float volume;
        bool groupMuted;
        int peak;
    };
    const Case cases[] = {
        {"full volume: the samples as written", 1.0f, false, 8000},
        {"half volume halves the peak", 0.5f, false, 4000},
        {"a muted group is silent", 1.0f, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Heard closes the component and the recording would mix the cases, so each one starts
        // again with its own folder and device. The framework's own TearDown cleans up after the
        // last.
        TearDown();
        SetUp();
        // Muted before the clip starts, so no sample gets out at full level. The voice is still
        // expected to play and end like the others.
        sound->GetSoundGroup("Sound")->SetMute(c.groupMuted);
        fw::PlaySoundParams params;
        params.VolumeInSoundGroup = c.volume;
        last = sound->PlaySound("audio/sounds/beep.wav", "Sound", 0, params);
        ASSERT_TRUE(sound->IsPlayingSound(last));
        RunOut();
        EXPECT_FALSE(sound->IsPlayingSound(last)) << "the clip runs out and its voice ends";
        EXPECT_EQ(Peak(Heard()), c.peak);
    }
}

// A missing file, and a damaged one whose data chunk claims 4 GB (never set aside): no voice, and
// one line each.
TEST_F(Sound, AMissingOrDamagedAssetGivesNoVoiceAndOneLogLine)
{
    WriteWav(dir / "audio/sounds/claims.wav", Square(0.1f, 8000));
    {
        // Opening for both reading and writing keeps the file's contents; opening for writing
        // alone would empty it.
        std::fstream wav(dir / "audio/sounds/claims.wav", std::ios::in | std::ios::out | std::ios::binary);
        // 12 bytes of file header, 24 of format chunk and the 4 letters of the data tag come
        // before it, which makes 40. The clip really holds 17640 bytes of samples.
        wav.seekp(40);  // the data chunk's length
        const std::uint32_t huge = 0xFFFFFF00u;
        wav.write(reinterpret_cast<const char*>(&huge), 4);
    }
    fw::LogCapture log;
    for (const char* name : {"audio/sounds/nowhere.wav", "audio/sounds/claims.wav"}) {
        SCOPED_TRACE(name);
        // Asked for twice on purpose: the counts of 1 below hold only if the second failure adds
        // no line.
        const int a = sound->PlaySound(name, "Sound");
        const int b = sound->PlaySound(name, "Sound");
        EXPECT_FALSE(sound->IsPlayingSound(a));
        EXPECT_FALSE(sound->IsPlayingSound(b));
    }
    EXPECT_EQ(log.Count(fw::LogLevel::Warning, "sound audio/sounds/nowhere.wav is missing"), 1u);
    EXPECT_EQ(log.Count(fw::LogLevel::Warning,
                        "sound audio/sounds/claims.wav cannot be decoded: its chunks claim more than the file holds"),
              1u);
}

TEST_F(Sound, ACrossFadesMiddleHoldsBothPieces)
{
    // Both pieces loop, because the driver runs so fast that a half-second clip would be over
    // before the fade's middle.
    fw::PlaySoundParams loop;
    loop.Loop = true;
    const int first = sound->PlaySound("audio/music/left.wav", "Music", 0, loop);
    sound->Update(0.0f, 0.0f);
    Mix();
    // The old piece starts to fade before the new one begins, over the same second. Until the next
    // Update the recording still belongs to the left channel alone.
    sound->StopSound(first, 1.0f);
    fw::PlaySoundParams fadeIn = loop;
    fadeIn.FadeInSeconds = 1.0f;
    last = sound->PlaySound("audio/music/right.wav", "Music", 0, fadeIn);
    // Half of the one-second fade: each piece stands at about 6000 * 0.5 = 3000. No Update runs
    // during the Mix that follows, so the level holds there.
    sound->Update(0.5f, 0.5f);
    Mix();
    // 0.5 + 0.6 = 1.1 s passes the end of the fade, so the first voice is gone and the next Mix
    // records the right channel alone.
    sound->Update(0.6f, 0.6f);
    EXPECT_FALSE(sound->IsPlayingSound(first));
    Mix();
    const std::vector<std::int16_t> heard = Heard();
    int leftOnly = 0, both = 0, rightOnly = 0;
    for (size_t i = 0; i + 1 < heard.size(); i += 2) {
        // Sorting frames by which channel sounds gives the three stages without knowing when the
        // audio thread reached each one.
        const bool l = heard[i] != 0, r = heard[i + 1] != 0;
        if (l && r) {
            ++both;
            // Halfway, each piece at about half its level.
            EXPECT_NEAR(std::abs(heard[i]), 3000, 400);
        }
        leftOnly += l && !r;
        rightOnly += r && !l;
    }
    EXPECT_GT(leftOnly, 0);
    EXPECT_GT(both, 0);
    EXPECT_GT(rightOnly, 0);
}

TEST_F(Sound, PitchPlaysAResampledCopy)
{
    fw::PlaySoundParams params;
    params.Pitch = 2.0f;
    last = sound->PlaySound("audio/sounds/beep.wav", "Sound", 0, params);
    RunOut();
    const std::vector<std::int16_t> heard = Heard();
    // Starting at the size means "nothing found": if all samples are zero it stays there and the
    // assertion below stops the test before the subtraction.
    size_t first = heard.size(), lastLoud = 0;
    for (size_t i = 0; i < heard.size(); ++i)
        if (heard[i] != 0) {
            first = std::min(first, i);
            lastLoud = i;
        }
    ASSERT_LT(first, heard.size());
    // 0.2 s at twice the speed lasts 0.1 s (two channels per frame).
    EXPECT_NEAR(static_cast<double>(lastLoud - first) / 2.0 / kRate, 0.1, 0.005);
}

}  // namespace
