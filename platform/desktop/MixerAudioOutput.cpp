/*
 * Plays sounds through SDL_mixer, one mixer channel per voice. Start gets a decoded and, if
 * needed, repitched chunk, takes a free channel, sets volume and panning, plays, and records the
 * voice under a new id. When a clip ends, the audio thread only raises a flag in g_Finished;
 * Update, on the main thread, takes the flags and drops the voices, so the voice tables are not
 * touched from two threads. Update must therefore run regularly, or ended voices keep their
 * channels. Without a device m_Open stays false, Start returns kNoVoice and the other calls do
 * nothing.
 */
#include "platform/desktop/MixerAudioOutput.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "platform/framework/base/Log.h"

namespace desk {

namespace {

// Set on the audio thread when a channel's clip ends; the main thread takes them in Update.
std::array<std::atomic<bool>, MixerAudioOutput::kChannels> g_Finished{};

// Runs inside the mixer, where calling SDL_mixer functions is not allowed, so it does no more than
// set an atomic flag.
extern "C" void OnChannelFinished(int channel)
{
    if (channel >= 0 && channel < MixerAudioOutput::kChannels) g_Finished[static_cast<size_t>(channel)] = true;
}

// Keeps names below the asset root: joining an absolute path would replace the root, and a ".."
// part would climb out of it. Only a whole part counts, so "a..b.ogg" passes.
bool IsSafeName(const std::string& name)
{
    const std::filesystem::path p(name);
    if (name.empty() || p.is_absolute()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// Pitch is cached in hundredths: 1.25 becomes 125, and 1.004 becomes 100, which plays the sound
// unchanged.
int PitchKey(float pitch) { return static_cast<int>(std::lround(pitch * 100.0f)); }

}  // namespace

MixerAudioOutput::MixerAudioOutput(std::filesystem::path assetRoot) : m_Root(std::move(assetRoot))
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        fw::Log::Warning("no sound: {}", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        fw::Log::Warning("no sound device: {}", Mix_GetError());
        // The destructor does nothing unless m_Open is set, so the subsystem is given back here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_Open = true;
    int frequency = 0, channels = 2;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // The device may open with another channel count than requested, and Repitch needs the real
    // one to step by whole frames.
    m_DeviceChannels = std::max(1, channels);
    Mix_AllocateChannels(kChannels);
    for (auto& f : g_Finished) f = false;
    Mix_ChannelFinished(OnChannelFinished);
    m_ChannelVoice.assign(kChannels, kNoVoice);
}

MixerAudioOutput::~MixerAudioOutput()
{
    if (!m_Open) return;
    // The order matters: the callback goes first so that halting reports nothing, and channels
    // stop before the chunks they read are freed.
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : m_Pitched) Mix_FreeChunk(chunk);
    for (auto& [name, chunk] : m_Decoded)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Results are cached by name, failures as null, so a sound that cannot be loaded costs one search.
Mix_Chunk* MixerAudioOutput::Decode(const std::string& assetName)
{
    if (auto it = m_Decoded.find(assetName); it != m_Decoded.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (IsSafeName(assetName)) {
        // The tables may name another ending than the file shipped; WAV and OGG stand in.
        std::filesystem::path file = m_Root / assetName;
        std::error_code ec;
        // For "hit.mp3" this tries hit.mp3, hit.ogg and hit.wav in turn. The first file that
        // exists ends the search, even if it cannot be decoded.
        for (const char* ending : {"", ".ogg", ".wav"}) {
            std::filesystem::path f = file;
            if (*ending) f.replace_extension(ending);
            if (std::filesystem::is_regular_file(f, ec)) {
                std::ifstream in(f, std::ios::binary);
                const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                                       std::istreambuf_iterator<char>());
                if (!ChunksFit(bytes.data(), bytes.size())) {
                    fw::Log::Warning("sound {} cannot be decoded: its chunks claim more than the file holds",
                                     assetName);
                    break;
                }
                // Closed here: the mixer does not free its source on every road.
                if (SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))) {
                    // SDL_RWFromConstMem reads the bytes in place, so they must live until this
                    // returns; the chunk then has its own samples in the device's format.
                    chunk = Mix_LoadWAV_RW(rw, 0);
                    SDL_RWclose(rw);
                }
                if (chunk == nullptr) fw::Log::Warning("sound {} cannot be decoded: {}", assetName, Mix_GetError());
                break;
            }
        }
    }
    if (chunk == nullptr && m_Missing.insert(assetName).second) fw::Log::Warning("sound {} is missing", assetName);
    m_Decoded.emplace(assetName, chunk);
    return chunk;
}

Mix_Chunk* MixerAudioOutput::Chunk(const std::string& assetName, float pitch)
{
    Mix_Chunk* plain = Decode(assetName);
    // Written as a negation so that NaN is turned away along with zero and negative pitch.
    if (plain == nullptr || !(pitch > 0.0f) || PitchKey(pitch) == 100) return plain;
    const auto key = std::make_pair(assetName, PitchKey(pitch));
    if (auto it = m_Pitched.find(key); it != m_Pitched.end()) return it->second;
    // Decoded sounds are in the device's 16-bit format.
    std::vector<unsigned char> data =
        Repitch(plain->abuf, plain->alen, static_cast<std::size_t>(m_DeviceChannels), key.second);
    if (data.empty()) return plain;
    // The chunk points into this buffer without copying it. Moving the vector into m_PitchedData
    // keeps the buffer's address, and it must stay there as long as the chunk can play.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(data.data(), static_cast<Uint32>(data.size()));
    m_PitchedData.push_back(std::move(data));
    m_Pitched.emplace(key, chunk);
    return chunk;
}

// Checks that the chunk lengths of a RIFF/WAVE file stay inside the file; other data passes
// unchecked. In a file of 1044 bytes with a data chunk at 36, a length of 1000 fits exactly and
// 1001 is refused.
bool MixerAudioOutput::ChunksFit(const unsigned char* data, std::size_t size)
{
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) return true;
    const auto le32 = [data](std::size_t at) {
        return static_cast<std::uint32_t>(data[at]) | static_cast<std::uint32_t>(data[at + 1]) << 8 |
               static_cast<std::uint32_t>(data[at + 2]) << 16 | static_cast<std::uint32_t>(data[at + 3]) << 24;
    };
    for (std::size_t at = 12; at + 8 <= size;) {
        const std::uint64_t length = le32(at + 4);
        // The loop condition guarantees at + 8 <= size, so the subtraction cannot wrap.
        if (length > size - at - 8) return false;
        // RIFF pads odd chunks to an even size: a length of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + static_cast<std::size_t>(length) + (length & 1u);
    }
    return true;
}

// Resamples 16-bit audio by linear interpolation, so a higher pitch also plays shorter: at 200,
// 1000 frames become 500. At 150, output frame 1 lies at 1.5 and is the mean of source frames 1
// and 2. Bytes beyond the last whole frame are dropped, and an empty result makes Chunk use the
// plain sound.
std::vector<unsigned char> MixerAudioOutput::Repitch(const unsigned char* samples, std::size_t bytes,
                                                     std::size_t channels, int pitchHundredths)
{
    const std::size_t ch = std::max<std::size_t>(channels, 1);
    const std::size_t frames = bytes / (2 * ch);
    if (frames == 0 || pitchHundredths <= 0) return {};
    const double step = static_cast<double>(pitchHundredths) / 100.0;
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / step);
    std::vector<Sint16> src(frames * ch);
    std::memcpy(src.data(), samples, src.size() * sizeof(Sint16));
    std::vector<unsigned char> data(outFrames * 2 * ch);
    std::vector<Sint16> dst(outFrames * ch);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double at = static_cast<double>(i) * step;
        const std::size_t k = std::min(static_cast<std::size_t>(at), frames - 1);
        // The last frame has no successor and is blended with itself.
        const std::size_t k1 = std::min(k + 1, frames - 1);
        const double t = at - static_cast<double>(k);
        for (std::size_t c = 0; c < ch; ++c)
            dst[i * ch + c] = static_cast<Sint16>(std::lround(src[k * ch + c] * (1.0 - t) + src[k1 * ch + c] * t));
    }
    std::memcpy(data.data(), dst.data(), data.size());
    return data;
}

// A channel whose clip has ended still belongs to its voice until Update has run. Testing
// Mix_Playing alone would let a new voice overwrite the entry and leave the old one in m_Voices
// for good.
int MixerAudioOutput::FreeChannel() const
{
    for (int c = 0; c < kChannels; ++c)
        if (m_ChannelVoice[static_cast<size_t>(c)] == kNoVoice && !Mix_Playing(c)) return c;
    return -1;
}

fw::AudioOutput::VoiceId MixerAudioOutput::Start(const VoiceStart& start)
{
    if (!m_Open) return kNoVoice;
    Mix_Chunk* chunk = Chunk(start.AssetName, start.Pitch);
    if (chunk == nullptr) return kNoVoice;
    const int channel = FreeChannel();
    if (channel < 0) {
        fw::Log::Warning("every sound channel is busy; {} not played", start.AssetName);
        return kNoVoice;
    }
    Voice v;
    v.channel = channel;
    v.volume = start.Volume;
    v.mute = start.Mute;
    v.pan = start.PanStereo;
    v.spatialBlend = start.SpatialBlend;
    v.maxDistance = start.MaxDistance;
    v.position = start.Position;
    // Cleared before playing, because a very short clip could end, and raise the flag, before a
    // later clear.
    g_Finished[static_cast<size_t>(channel)] = false;
    Apply(v);
    if (Mix_PlayChannel(channel, chunk, start.Loop ? -1 : 0) < 0) {
        fw::Log::Warning("sound {} does not start: {}", start.AssetName, Mix_GetError());
        return kNoVoice;
    }
    // Starting a channel clears its pause, and PauseAll reached only the channels playing at that
    // time, so a new voice is paused after it starts.
    if (m_AllPaused) Mix_Pause(channel);
    const VoiceId id = m_Next++;
    m_ChannelVoice[static_cast<size_t>(channel)] = id;
    m_Voices.emplace(id, v);
    return id;
}

// Blend 0 ignores distance, blend 1 follows it fully. Volume 0.8 at blend 1, 5 units away with
// maximum distance 20, gives falloff 0.75, gain 0.6 and mixer volume 77 of 128.
void MixerAudioOutput::Apply(const Voice& v) const
{
    float gain = std::clamp(v.volume, 0.0f, 1.0f);
    float pan = std::clamp(v.pan, -1.0f, 1.0f);
    if (v.spatialBlend > 0.0f) {
        const eng::Vec3 to = v.position - m_ListenerPosition;
        const float distance = glm::length(to);
        const float falloff = v.maxDistance > 0.0f ? std::max(0.0f, 1.0f - distance / v.maxDistance) : 0.0f;
        const float b = std::clamp(v.spatialBlend, 0.0f, 1.0f);
        gain *= (1.0f - b) + b * falloff;
        // A source at the listener's own position has no direction; this also avoids dividing by
        // zero.
        const float side = distance > 1e-4f ? glm::dot(to / distance, m_ListenerRight) : 0.0f;
        pan = std::clamp(pan + b * side, -1.0f, 1.0f);
    }
    Mix_Volume(v.channel, v.mute ? 0 : static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
    // Panning only lowers the far side: pan 0.5 gives left 128 and right 255, and pan 0 leaves
    // both at 255.
    const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - pan)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + pan)));
    Mix_SetPanning(v.channel, left, right);
}

void MixerAudioOutput::SetVolume(VoiceId voice, float volume)
{
    if (auto it = m_Voices.find(voice); it != m_Voices.end()) {
        it->second.volume = volume;
        Apply(it->second);
    }
}

void MixerAudioOutput::SetMute(VoiceId voice, bool mute)
{
    if (auto it = m_Voices.find(voice); it != m_Voices.end()) {
        it->second.mute = mute;
        Apply(it->second);
    }
}

void MixerAudioOutput::SetPosition(VoiceId voice, const eng::Vec3& position)
{
    if (auto it = m_Voices.find(voice); it != m_Voices.end()) {
        it->second.position = position;
        // The position is stored in any case, but affects the sound only of a voice with spatial
        // blend.
        if (it->second.spatialBlend > 0.0f) Apply(it->second);
    }
}

void MixerAudioOutput::Pause(VoiceId voice)
{
    if (auto it = m_Voices.find(voice); it != m_Voices.end()) {
        it->second.paused = true;
        Mix_Pause(it->second.channel);
    }
}

void MixerAudioOutput::Resume(VoiceId voice)
{
    if (auto it = m_Voices.find(voice); it != m_Voices.end()) {
        it->second.paused = false;
        // While everything is paused only the voice's own mark is cleared, and ResumeAll starts it
        // later.
        if (!m_AllPaused) Mix_Resume(it->second.channel);
    }
}

void MixerAudioOutput::Stop(VoiceId voice)
{
    auto it = m_Voices.find(voice);
    if (it == m_Voices.end()) return;
    const int channel = it->second.channel;
    m_Voices.erase(it);
    m_ChannelVoice[static_cast<size_t>(channel)] = kNoVoice;
    Mix_HaltChannel(channel);
    // Halting a playing channel also calls OnChannelFinished; the flag is taken back because the
    // voice is already gone.
    g_Finished[static_cast<size_t>(channel)] = false;
}

// Paused voices count as playing, and so does an ended one until the next Update.
bool MixerAudioOutput::IsPlaying(VoiceId voice) const { return m_Voices.count(voice) != 0; }

void MixerAudioOutput::Update(float realElapseSeconds)
{
    (void)realElapseSeconds;
    if (!m_Open) return;
    for (int c = 0; c < kChannels; ++c) {
        // The exchange reads and clears in one step, so a flag raised by the audio thread in
        // between is not lost.
        if (!g_Finished[static_cast<size_t>(c)].exchange(false)) continue;
        const VoiceId id = m_ChannelVoice[static_cast<size_t>(c)];
        m_ChannelVoice[static_cast<size_t>(c)] = kNoVoice;
        m_Voices.erase(id);
    }
    // Positioned voices follow the listener as it moves.
    for (const auto& [id, v] : m_Voices)
        if (v.spatialBlend > 0.0f) Apply(v);
}

void MixerAudioOutput::PauseAll()
{
    if (!m_Open || m_AllPaused) return;
    m_AllPaused = true;
    Mix_Pause(-1);
}

void MixerAudioOutput::ResumeAll()
{
    if (!m_Open || !m_AllPaused) return;
    m_AllPaused = false;
    // Voices paused on their own stay paused, which is why this does not resume all channels at
    // once.
    for (const auto& [id, v] : m_Voices)
        if (!v.paused) Mix_Resume(v.channel);
}

// Takes effect on voices already playing at the next Update. A right vector of almost no length
// cannot be normalized, so the x axis stands in.
void MixerAudioOutput::SetListener(const eng::Vec3& position, const eng::Vec3& right)
{
    m_ListenerPosition = position;
    m_ListenerRight = glm::length(right) > 1e-6f ? glm::normalize(right) : eng::Vec3(1.0f, 0.0f, 0.0f);
}

}  // namespace desk
