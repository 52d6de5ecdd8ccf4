// Every sound, interface sound and music row names a file that SDL2_mixer plays: mono 16-bit at
// 22,050 Hz, and a looping row's sound runs from its last sample on into its first.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game/data/tables/DRMusic.h"
#include "game/data/tables/DRSound.h"
#include "game/data/tables/DRUISound.h"
#include "tests/content/ContentSupport.h"

namespace {

using namespace content_test;
using game::AssetPaths;

// The name is the asset's path below kAssets, and the flag decides whether the test also measures
// the jump from the last sample back to the first.
struct AudioAsset {
    std::string name;
    bool loops;
};

// Only a Sound row says for itself whether it loops. Interface sounds are taken as played once and
// music as looping, whatever their rows hold.
std::vector<AudioAsset> EveryAudioAsset()
{
    std::vector<AudioAsset> assets;
    const auto soundTable = LoadTable<game::DRSound>("Sound");
    for (const auto* row : soundTable->GetAllDataRows())
        assets.push_back({AssetPaths::GetSoundAsset(row->AssetName(), row->IsMp3()), row->Loop()});
    const auto uisoundTable = LoadTable<game::DRUISound>("UISound");
    for (const auto* row : uisoundTable->GetAllDataRows())
        assets.push_back({AssetPaths::GetUISoundAsset(row->AssetName(), row->IsMp3()), false});
    const auto musicTable = LoadTable<game::DRMusic>("Music");
    for (const auto* row : musicTable->GetAllDataRows())
        assets.push_back({AssetPaths::GetMusicAsset(row->AssetName(), row->IsMp3()), true});
    return assets;
}

class AudioAssetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The driver variable has to be set before this call, which picks the audio driver, and
        // the mixer can open only once audio is up.
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    }
    static void TearDownTestSuite()
    {
        Mix_CloseAudio();
        SDL_Quit();
    }
};

TEST_F(AudioAssetsTest, EveryRowPlaysAndLoopsRunOnWithoutAStep)
{
    const auto assets = EveryAudioAsset();
    // These are the row counts of Sound, UISound and Music in that order, so adding or removing a
    // row means changing its number here.
    ASSERT_EQ(assets.size(), 30u + 11u + 5u);
    for (const AudioAsset& asset : assets) {
        SCOPED_TRACE(asset.name);
        const std::string path = (kAssets / asset.name).string();
        // The mixer converts what it loads to the format it was opened with, so this proves only
        // that the file decodes. The file's own rate, channels and sample format are read below
        // with SDL_LoadWAV.
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        EXPECT_GT(chunk->alen, 0u);
        Mix_FreeChunk(chunk);

        SDL_AudioSpec format{};
        Uint8* data = nullptr;
        Uint32 length = 0;
        ASSERT_NE(SDL_LoadWAV(path.c_str(), &format, &data, &length), nullptr) << SDL_GetError();
        EXPECT_EQ(format.freq, 22050);
        EXPECT_EQ(format.channels, 1);
        EXPECT_EQ(format.format, AUDIO_S16LSB);
        std::vector<std::int16_t> samples(length / 2);
        std::memcpy(samples.data(), data, samples.size() * 2);
        SDL_FreeWAV(data);
        // This also keeps front(), back() and the list of steps below from being empty.
        ASSERT_GT(samples.size(), 1000u);

        int peak = 0;
        for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 32767 / 4) << "too quiet to hear";
        if (asset.loops) {
            // The jump from the end back to the start is no bigger than nearly every step inside.
            std::vector<int> steps;
            for (std::size_t i = 1; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
            std::sort(steps.begin(), steps.end());
            // The 99th percentile: 1,001 samples give 1,000 sorted steps, index 990 is taken, and
            // only nine steps rank above it.
            const int usual = steps[steps.size() * 99 / 100];
            const int seam = std::abs(samples.front() - samples.back());
            EXPECT_LE(seam, usual) << "the loop clicks where it repeats";
        }
    }
}

}  // namespace
