#pragma once
#include <any>
#include <cstdint>
#include <string>

#include "platform/engine/Math.h"

namespace fw {

// Where the sound component's voices become audible. The component decides what plays, in which
// group, how loud and for how long; an output only starts, shapes and ends voices. Main thread only.
class AudioOutput {
public:
    using VoiceId = std::uint64_t;  // 0 is no voice
    static constexpr VoiceId kNoVoice = 0;

    struct VoiceStart {
        std::string AssetName;
        std::string GroupName;
        int SerialId = 0;
        int LoadPriority = 0;  // how urgently the asset should be loaded
        float Time = 0.0f;
        bool Loop = false;
        float Pitch = 1.0f;
        float PanStereo = 0.0f;
        float SpatialBlend = 0.0f;
        float MaxDistance = 100.0f;
        float DopplerLevel = 1.0f;
        float Volume = 1.0f;  // effective: group volume x volume in group x fade
        bool Mute = false;    // effective: group mute or own mute
        eng::Vec3 Position{0.0f};
        std::any UserData;
    };

    AudioOutput() = default;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    virtual ~AudioOutput();

    // A voice for the asset, or kNoVoice when it cannot be played.
    virtual VoiceId Start(const VoiceStart& start) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetMute(VoiceId voice, bool mute) = 0;
    virtual void SetPosition(VoiceId voice, const eng::Vec3& position) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // False once the voice was stopped or, for a one-shot, its clip has run out.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // The whole output holds (a full-screen ad on screen, the app away) and goes on again; voices
    // paused one by one stay paused after. Both may come twice in a row.
    virtual void PauseAll() {}
    virtual void ResumeAll() {}
    // Once a frame, with real time, before the component looks at its voices.
    virtual void Update(float realElapseSeconds);
};

}  // namespace fw
