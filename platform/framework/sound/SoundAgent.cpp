/*
 * Runs one voice slot through the states free, playing and paused. Play starts a voice on the
 * output; Update then notices when it has ended, follows a bound object and steps the fade. Stop
 * and Pause with a fade time only record what should follow, and FinishFade carries it out once
 * the fade is done.
 */
#include "platform/framework/sound/SoundAgent.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/sound/SoundGroup.h"

namespace fw {

namespace {

// Rides on a bound object; its token dies with the object, so an agent learns that the object is
// gone without touching freed memory.
class SoundBindingWatch : public eng::Component {
public:
    explicit SoundBindingWatch(eng::GameObject& owner) : Component(owner), m_Token(std::make_shared<int>(0)) {}
    std::weak_ptr<const void> Token() const { return m_Token; }

private:
    // The only strong reference, so weak copies expire when this component is destroyed. The
    // number itself is not read.
    std::shared_ptr<const int> m_Token;
};

}  // namespace

// Object may be dereferenced only while Alive has not expired.
struct SoundAgent::Binding {
    eng::GameObject* Object = nullptr;
    std::weak_ptr<const void> Alive;
};

SoundAgent::SoundAgent(const SoundGroup& group, AudioOutput& output) : m_Group(group), m_Output(output) {}

SoundAgent::~SoundAgent() = default;

float SoundAgent::EffectiveVolume() const
{
    // Group volume 0.5, own volume 0.8 and a fade at 0.5 give 0.2. The own volume is clamped here,
    // so 1.5 counts as 1.
    return m_Group.Volume() * std::clamp(m_Params.VolumeInSoundGroup, 0.0f, 1.0f) * m_Fade;
}

bool SoundAgent::EffectiveMute() const { return m_Group.Mute() || m_Params.MuteInSoundGroup; }

bool SoundAgent::Play(Request request)
{
    // Ends the former voice before its fields are overwritten. request.Params must not be null, as
    // it is copied unchecked.
    Reset();
    m_Params = *request.Params;
    m_SerialId = request.SerialId;
    m_PlayOrder = request.PlayOrder;
    m_Fade = 1.0f;
    m_Fading = false;
    m_AfterFade = AfterFade::Nothing;
    if (m_Params.FadeInSeconds > 0.0f) {
        // Set before StartFade, which takes the current factor as its starting point, and before
        // EffectiveVolume below, so the voice starts silent.
        m_Fade = 0.0f;
        StartFade(1.0f, m_Params.FadeInSeconds, AfterFade::Nothing);
    }
    if (request.Binding != nullptr && !request.Binding->Destroyed()) {
        eng::GameObject& object = *request.Binding;
        // One watch per object serves all agents bound to it, since each holds its own weak token.
        auto* watch = object.GetComponent<SoundBindingWatch>();
        if (watch == nullptr) watch = &object.AddComponent<SoundBindingWatch>();
        m_Binding = std::make_unique<Binding>(Binding{&object, watch->Token()});
    }

    AudioOutput::VoiceStart start;
    start.AssetName = std::string(request.AssetName);
    start.GroupName = m_Group.Name();
    start.SerialId = request.SerialId;
    start.LoadPriority = request.LoadPriority;
    start.Time = m_Params.Time;
    start.Loop = m_Params.Loop;
    start.Pitch = m_Params.Pitch;
    start.PanStereo = m_Params.PanStereo;
    start.SpatialBlend = m_Params.SpatialBlend;
    start.MaxDistance = m_Params.MaxDistance;
    start.DopplerLevel = m_Params.DopplerLevel;
    start.Volume = EffectiveVolume();
    start.Mute = EffectiveMute();
    if (m_Binding) start.Position = m_Binding->Object->transform().Position();
    start.UserData = std::move(request.UserData);

    m_Voice = m_Output.Start(start);
    // The state is still Free from Reset, so a fade prepared above has no effect; only the binding
    // and the serial id need undoing.
    if (m_Voice == AudioOutput::kNoVoice) {
        m_Binding.reset();
        m_SerialId = 0;
        return false;
    }
    m_State = State::Playing;
    return true;
}

void SoundAgent::Stop(float fadeOutSeconds)
{
    if (m_State == State::Free) return;
    // A paused sound skips the fade and ends at once, because fades advance only while playing.
    if (fadeOutSeconds > 0.0f && m_State == State::Playing) {
        StartFade(0.0f, fadeOutSeconds, AfterFade::Stop);
        return;
    }
    Reset();
}

void SoundAgent::Pause(float fadeOutSeconds)
{
    // A sound already fading out to a stop ignores the pause, so the stop still completes.
    if (m_State != State::Playing || m_AfterFade == AfterFade::Stop) return;
    if (fadeOutSeconds > 0.0f) {
        StartFade(0.0f, fadeOutSeconds, AfterFade::Pause);
        return;
    }
    m_Fading = false;
    m_AfterFade = AfterFade::Nothing;
    m_Output.Pause(m_Voice);
    m_State = State::Paused;
}

void SoundAgent::Resume(float fadeInSeconds)
{
    if (m_State == State::Paused) {
        m_Output.Resume(m_Voice);
        m_State = State::Playing;
        if (fadeInSeconds > 0.0f) {
            m_Fade = 0.0f;
            StartFade(1.0f, fadeInSeconds, AfterFade::Nothing);
        } else {
            m_Fading = false;
            // A faded pause leaves the factor at 0, so without this the sound would come back
            // silent.
            m_Fade = 1.0f;
        }
        RefreshVolume();
        return;
    }
    if (m_State == State::Playing && m_AfterFade == AfterFade::Pause) {
        // Caught while fading out to a pause: come back up from where the fade got.
        if (fadeInSeconds > 0.0f) {
            // A 2 s fade-out caught after 0.5 s has reached 0.75; the new fade runs from 0.75 to 1
            // over the full fadeInSeconds.
            StartFade(1.0f, fadeInSeconds, AfterFade::Nothing);
        } else {
            m_Fading = false;
            m_AfterFade = AfterFade::Nothing;
            m_Fade = 1.0f;
        }
        RefreshVolume();
    }
}

void SoundAgent::Reset()
{
    // On a free slot there is no voice, and the output is not called. m_Params and m_PlayOrder
    // keep their old values, so they describe a sound only while the slot is in use.
    if (m_Voice != AudioOutput::kNoVoice) m_Output.Stop(m_Voice);
    m_Voice = AudioOutput::kNoVoice;
    m_State = State::Free;
    m_SerialId = 0;
    m_Binding.reset();
    m_Fading = false;
    m_AfterFade = AfterFade::Nothing;
    m_Fade = 1.0f;
}

void SoundAgent::RefreshVolume()
{
    if (m_State != State::Free) m_Output.SetVolume(m_Voice, EffectiveVolume());
}

void SoundAgent::RefreshMute()
{
    if (m_State != State::Free) m_Output.SetMute(m_Voice, EffectiveMute());
}

void SoundAgent::Update(float realElapseSeconds)
{
    if (m_State == State::Free) return;
    if (!m_Output.IsPlaying(m_Voice)) {
        // The clip ran out (or the output ended it).
        Reset();
        return;
    }
    if (m_Binding) {
        // Must come before FollowBinding, which dereferences the object.
        if (BindingGone()) {
            // A sound bound to an object ends with it.
            Reset();
            return;
        }
        FollowBinding();
    }
    if (m_Fading && m_State == State::Playing) {
        m_FadeElapsed += std::max(realElapseSeconds, 0.0f);
        if (m_FadeElapsed >= m_FadeSeconds) {
            FinishFade();
            return;
        }
        // Fading from 1 to 0 over 2 s, 0.5 s in: 1 + (0 - 1) * (0.5 / 2) = 0.75. The divisor is
        // above 0 because callers start a fade only with a positive time.
        m_Fade = m_FadeFrom + (m_FadeTo - m_FadeFrom) * (m_FadeElapsed / m_FadeSeconds);
        RefreshVolume();
    }
}

void SoundAgent::StartFade(float to, float seconds, AfterFade after)
{
    // Starting from the current factor avoids a jump in volume when one fade interrupts another.
    m_FadeFrom = m_Fade;
    m_FadeTo = to;
    m_FadeSeconds = seconds;
    m_FadeElapsed = 0.0f;
    m_Fading = true;
    m_AfterFade = after;
}

void SoundAgent::FinishFade()
{
    m_Fading = false;
    m_Fade = m_FadeTo;
    // Cleared here because Resume without a fade does not clear it; a leftover Pause would make a
    // later Resume treat the playing sound as one fading out.
    const AfterFade after = std::exchange(m_AfterFade, AfterFade::Nothing);
    switch (after) {
    case AfterFade::Stop: Reset(); return;
    case AfterFade::Pause:
        m_Output.Pause(m_Voice);
        m_State = State::Paused;
        break;
    case AfterFade::Nothing: break;
    }
    RefreshVolume();
}

bool SoundAgent::BindingGone() const
{
    // Tested first: after expiry, Object points to a destroyed object.
    if (m_Binding->Alive.expired()) return true;
    const eng::GameObject& object = *m_Binding->Object;
    // Deactivating the object or a parent ends the sound for good; reactivating it does not
    // restart the sound.
    return object.Destroyed() || !object.ActiveInHierarchy();
}

void SoundAgent::FollowBinding() { m_Output.SetPosition(m_Voice, m_Binding->Object->transform().Position()); }

}  // namespace fw
