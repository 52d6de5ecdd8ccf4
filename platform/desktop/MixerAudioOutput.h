#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/framework/sound/AudioOutput.h"

struct Mix_Chunk;

namespace desk {

// The sound component's voices on SDL2_mixer: every voice gets a mixer channel of its own (the
// sound groups' voice slots, music included, so a cross-fade is heard with both pieces), never
// the single music stream. Assets (WAV, OGG) are decoded on first use and kept by name; a voice
// with pitch other than 1 plays a copy resampled once per asset and pitch. Volume 0..1 becomes the
// mixer's 0..128; a muted voice plays on at volume 0, so it keeps its place.
//
// Spatial blend b mixes the flat voice with the positioned one, heard from the listener (the main
// camera): gain = (1 - b) + b x max(0, 1 - distance / maxDistance) (a linear fall-off to silence at
// the voice's max distance), and the pan moves by b x the side the voice lies on (-1 left, +1
// right). The mixer's finish callback runs on the audio thread and only sets a flag, read in
// Update. Main thread otherwise.
class MixerAudioOutput : public fw::AudioOutput {
public:
    static constexpr int kChannels = 64;

    // Opens the audio device; without one every start gives no voice (logged once).
    explicit MixerAudioOutput(std::filesystem::path assetRoot);
    ~MixerAudioOutput() override;

    bool Valid() const { return m_Open; }

    VoiceId Start(const VoiceStart& start) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetMute(VoiceId voice, bool mute) override;
    void SetPosition(VoiceId voice, const eng::Vec3& position) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void Update(float realElapseSeconds) override;

    // While the app is away every channel holds; voices the game paused stay paused after.
    void PauseAll();
    void ResumeAll();
    void SetListener(const eng::Vec3& position, const eng::Vec3& right);

    // False for a WAV file (RIFF) whose chunks claim more bytes than it holds: the decoder would
    // set aside what they claim first (up to 4 GB). Anything else is the decoder's to judge.
    static bool ChunksFit(const unsigned char* data, std::size_t size);
    // Decoded 16-bit samples of `channels` interleaved channels played at a pitch in hundredths
    // (above 100 faster and shorter): frames / (pitch / 100) frames, each a linear blend of the two
    // nearest. A trailing partial frame is dropped; no frames give none.
    static std::vector<unsigned char> Repitch(const unsigned char* samples, std::size_t bytes, std::size_t channels,
                                              int pitchHundredths);

private:
    struct Voice {
        int channel = -1;
        float volume = 1.0f;
        bool mute = false;
        bool paused = false;
        float pan = 0.0f;
        float spatialBlend = 0.0f;
        float maxDistance = 100.0f;
        eng::Vec3 position{0.0f};
    };
    Mix_Chunk* Chunk(const std::string& assetName, float pitch);
    Mix_Chunk* Decode(const std::string& assetName);
    void Apply(const Voice& v) const;
    int FreeChannel() const;

    std::filesystem::path m_Root;
    bool m_Open = false;
    int m_DeviceChannels = 2;
    std::map<std::string, Mix_Chunk*, std::less<>> m_Decoded;
    std::map<std::pair<std::string, int>, Mix_Chunk*> m_Pitched;  // pitch in hundredths
    std::vector<std::vector<unsigned char>> m_PitchedData;
    std::set<std::string, std::less<>> m_Missing;
    std::map<VoiceId, Voice> m_Voices;
    std::vector<VoiceId> m_ChannelVoice;
    VoiceId m_Next = 1;
    eng::Vec3 m_ListenerPosition{0.0f};
    eng::Vec3 m_ListenerRight{1.0f, 0.0f, 0.0f};
    bool m_AllPaused = false;
};

}  // namespace desk
