#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/sound/AudioOutput.h"

namespace fw {

// An output that makes no sound and remembers every voice: what started, how loud it is now,
// whether it is muted, paused or over. Headless runs and tests use it.
//
// A one-shot voice runs out once it has played its clip length (real time, pauses excluded): the
// length set for its asset, else the default length. Looping voices play until stopped.
class NullAudioOutput : public AudioOutput {
public:
    static constexpr float kDefaultClipLength = 1.0f;
    // Finished voices beyond this many are forgotten, oldest first, so a long run stays small.
    static constexpr std::size_t kFinishedKept = 4096;

    struct Voice {
        VoiceId Id = kNoVoice;
        VoiceStart Start;
        float Volume = 1.0f;
        bool Mute = false;
        eng::Vec3 Position{0.0f};
        bool Paused = false;
        bool Stopped = false;
        bool Ended = false;
        float Played = 0.0f;  // seconds into the clip

        bool IsPlaying() const { return !Stopped && !Ended; }
    };

    VoiceId Start(const VoiceStart& start) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetMute(VoiceId voice, bool mute) override;
    void SetPosition(VoiceId voice, const eng::Vec3& position) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void Update(float realElapseSeconds) override;
    // While the whole output holds, no voice plays on.
    void PauseAll() override { m_AllPaused = true; }
    void ResumeAll() override { m_AllPaused = false; }
    bool IsAllPaused() const { return m_AllPaused; }

    void SetClipLength(std::string assetName, float seconds);
    void SetDefaultClipLength(float seconds) { m_DefaultClipLength = seconds; }
    // Starts of this asset are refused, as an output refuses an asset it cannot load.
    void RefuseAsset(std::string assetName) { m_Refused.push_back(std::move(assetName)); }

    // The voices started, in start order: every one still playing and the latest finished ones.
    const std::vector<Voice>& Voices() const { return m_Voices; }
    const Voice* Find(VoiceId voice) const;
    // The latest voice started for a serial id of the sound component; nullptr when none.
    const Voice* FindBySerialId(int serialId) const;
    // Voices still playing (paused ones included), in start order.
    std::vector<const Voice*> Playing() const;
    void Clear() { m_Voices.clear(); }

private:
    Voice* FindMutable(VoiceId voice);
    void ForgetOldFinished();
    float ClipLength(std::string_view assetName) const;

    std::vector<Voice> m_Voices;
    std::map<std::string, float, std::less<>> m_ClipLengths;
    std::vector<std::string> m_Refused;
    float m_DefaultClipLength = kDefaultClipLength;
    VoiceId m_NextId = 1;
    bool m_AllPaused = false;
};

}  // namespace fw
