// Fuzzes a sound file through the game's chunk check, the mixer's decoder and the resampler that
// pitched voices play: any bytes are refused or decode to samples every pitch resamples to its length.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "platform/desktop/MixerAudioOutput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // No sound is heard: the dummy driver takes the device's place.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The game hands the mixer only files whose chunks fit them, as here.
    if (!desk::MixerAudioOutput::ChunksFit(data, size)) return 0;
    SDL_RWops* in = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (in == nullptr) return 0;
    // Closed here: the mixer does not free its source on every road.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(in, 0);
    SDL_RWclose(in);
    if (chunk == nullptr) return 0;
    constexpr std::size_t kChannels = 2;
    const std::size_t frames = chunk->alen / (2 * kChannels);
    for (const int pitch : {50, 150, 300}) {
        const auto out = desk::MixerAudioOutput::Repitch(chunk->abuf, chunk->alen, kChannels, pitch);
        const auto expected = static_cast<std::size_t>(static_cast<double>(frames) / (pitch / 100.0));
        if (frames > 0 && out.size() != expected * 2 * kChannels) std::abort();
    }
    Mix_FreeChunk(chunk);
    return 0;
}
