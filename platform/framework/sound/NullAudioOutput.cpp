/*
 * Simulates voices without sound by keeping one record per voice in a vector, in start order.
 * Start appends a record, the setters change it by id, and Update moves its clip position on until
 * a one-shot runs out. Calls with an unknown id change nothing.
 */
#include "platform/framework/sound/NullAudioOutput.h"

#include <algorithm>
#include <utility>

namespace fw {

AudioOutput::VoiceId NullAudioOutput::Start(const VoiceStart& start)
{
    // A refused asset uses up no id and leaves no record.
    if (std::find(m_Refused.begin(), m_Refused.end(), start.AssetName) != m_Refused.end()) return kNoVoice;
    Voice voice;
    voice.Id = m_NextId++;
    voice.Start = start;
    voice.Volume = start.Volume;
    voice.Mute = start.Mute;
    voice.Position = start.Position;
    // The start offset counts as already played: a 1 s one-shot started at 0.25 has 0.75 s left at
    // pitch 1.
    voice.Played = start.Time;
    const VoiceId id = voice.Id;
    m_Voices.push_back(std::move(voice));
    ForgetOldFinished();
    return id;
}

void NullAudioOutput::SetVolume(VoiceId voice, float volume)
{
    if (Voice* v = FindMutable(voice)) v->Volume = volume;
}

void NullAudioOutput::SetMute(VoiceId voice, bool mute)
{
    if (Voice* v = FindMutable(voice)) v->Mute = mute;
}

void NullAudioOutput::SetPosition(VoiceId voice, const eng::Vec3& position)
{
    if (Voice* v = FindMutable(voice)) v->Position = position;
}

void NullAudioOutput::Pause(VoiceId voice)
{
    if (Voice* v = FindMutable(voice); v && v->IsPlaying()) v->Paused = true;
}

void NullAudioOutput::Resume(VoiceId voice)
{
    if (Voice* v = FindMutable(voice); v && v->IsPlaying()) v->Paused = false;
}

void NullAudioOutput::Stop(VoiceId voice)
{
    if (Voice* v = FindMutable(voice)) {
        v->Stopped = true;
        v->Paused = false;
    }
}

bool NullAudioOutput::IsPlaying(VoiceId voice) const
{
    const Voice* v = Find(voice);
    return v != nullptr && v->IsPlaying();
}

void NullAudioOutput::Update(float realElapseSeconds)
{
    // The voices' own Paused flags are left alone, so a voice paused singly stays paused after
    // ResumeAll.
    if (m_AllPaused) return;
    for (Voice& v : m_Voices) {
        if (!v.IsPlaying() || v.Paused) continue;
        // Pitch scales the speed: 0.5 s at pitch 2 moves the clip on by 1 s. A negative pitch
        // counts as 0, so the voice stands still.
        v.Played += realElapseSeconds * std::max(v.Start.Pitch, 0.0f);
        if (!v.Start.Loop && v.Played >= ClipLength(v.Start.AssetName)) v.Ended = true;
    }
}

void NullAudioOutput::SetClipLength(std::string assetName, float seconds)
{
    m_ClipLengths.insert_or_assign(std::move(assetName), seconds);
}

// The pointer goes into m_Voices, so a later Start or Clear can invalidate it.
const NullAudioOutput::Voice* NullAudioOutput::Find(VoiceId voice) const
{
    for (const Voice& v : m_Voices) {
        if (v.Id == voice) return &v;
    }
    return nullptr;
}

NullAudioOutput::Voice* NullAudioOutput::FindMutable(VoiceId voice)
{
    return const_cast<Voice*>(std::as_const(*this).Find(voice));
}

const NullAudioOutput::Voice* NullAudioOutput::FindBySerialId(int serialId) const
{
    for (auto it = m_Voices.rbegin(); it != m_Voices.rend(); ++it) {
        if (it->Start.SerialId == serialId) return &*it;
    }
    return nullptr;
}

std::vector<const NullAudioOutput::Voice*> NullAudioOutput::Playing() const
{
    std::vector<const Voice*> playing;
    for (const Voice& v : m_Voices) {
        if (v.IsPlaying()) playing.push_back(&v);
    }
    return playing;
}

void NullAudioOutput::ForgetOldFinished()
{
    const auto finished = static_cast<std::size_t>(
        std::count_if(m_Voices.begin(), m_Voices.end(), [](const Voice& v) { return !v.IsPlaying(); }));
    if (finished <= kFinishedKept) return;
    // With 4098 finished voices, drop is 2 and the two that started earliest go. The order is that
    // of starting, not of finishing, and playing voices are passed over.
    std::size_t drop = finished - kFinishedKept;
    std::erase_if(m_Voices, [&drop](const Voice& v) {
        if (drop == 0 || v.IsPlaying()) return false;
        --drop;
        return true;
    });
}

float NullAudioOutput::ClipLength(std::string_view assetName) const
{
    // Looked up on each update, so a length set while a voice plays applies to it too.
    const auto it = m_ClipLengths.find(assetName);
    return it != m_ClipLengths.end() ? it->second : m_DefaultClipLength;
}

}  // namespace fw
