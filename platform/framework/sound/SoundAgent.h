#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/framework/sound/AudioOutput.h"
#include "platform/framework/sound/PlaySoundParams.h"

namespace eng {
class GameObject;
}

namespace fw {

class SoundGroup;

// One voice slot of a sound group: what it plays, how loud, and the fade it is in. Fades run on
// real time, so music keeps cross-fading in slow motion and while the game stands still.
class SoundAgent {
public:
    SoundAgent(const SoundGroup& group, AudioOutput& output);
    SoundAgent(const SoundAgent&) = delete;
    SoundAgent& operator=(const SoundAgent&) = delete;
    ~SoundAgent();

    // Nothing playing or paused: the slot can take a sound without replacing one.
    bool IsFree() const { return m_State == State::Free; }
    bool IsPaused() const { return m_State == State::Paused; }
    int SerialId() const { return m_SerialId; }
    int Priority() const { return m_Params.Priority; }
    // Rises with every play of the component, so the oldest play is the smallest.
    std::uint64_t PlayOrder() const { return m_PlayOrder; }
    const PlaySoundParams& Params() const { return m_Params; }
    // The fade factor, 0..1, that multiplies the volume.
    float FadeVolume() const { return m_Fade; }
    // Group volume x volume in group x fade, as the output has it.
    float EffectiveVolume() const;
    bool EffectiveMute() const;

    struct Request {
        int SerialId = 0;
        std::string_view AssetName;
        int LoadPriority = 0;
        const PlaySoundParams* Params = nullptr;
        eng::GameObject* Binding = nullptr;  // followed while it exists and is active
        std::any UserData;
        std::uint64_t PlayOrder = 0;
    };
    // Whatever played here ends at once; false when the output refused the asset (the slot is free).
    bool Play(Request request);
    // A fade-out of 0 stops at once.
    void Stop(float fadeOutSeconds);
    // Fades out, then pauses; a fade-out of 0 pauses at once.
    void Pause(float fadeOutSeconds);
    // Resumes a paused (or pausing) sound, fading in from silence (or from where the fade-out got).
    void Resume(float fadeInSeconds);
    // Ends the sound at once and frees the slot.
    void Reset();

    // After the group's volume or mute changed.
    void RefreshVolume();
    void RefreshMute();

    void Update(float realElapseSeconds);

private:
    enum class State { Free, Playing, Paused };
    enum class AfterFade { Nothing, Stop, Pause };
    struct Binding;

    void StartFade(float to, float seconds, AfterFade after);
    void FinishFade();
    bool BindingGone() const;
    void FollowBinding();

    const SoundGroup& m_Group;
    AudioOutput& m_Output;
    State m_State = State::Free;
    AudioOutput::VoiceId m_Voice = AudioOutput::kNoVoice;
    int m_SerialId = 0;
    std::uint64_t m_PlayOrder = 0;
    PlaySoundParams m_Params;
    std::unique_ptr<Binding> m_Binding;

    float m_Fade = 1.0f;
    float m_FadeFrom = 1.0f;
    float m_FadeTo = 1.0f;
    float m_FadeSeconds = 0.0f;
    float m_FadeElapsed = 0.0f;
    bool m_Fading = false;
    AfterFade m_AfterFade = AfterFade::Nothing;
};

}  // namespace fw
