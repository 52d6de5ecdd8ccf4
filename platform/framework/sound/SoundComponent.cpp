/*
 * Keeps the named sound groups and the one audio output they share, and hands out serial ids by
 * which callers steer a sound later. PlaySound numbers a request and passes it to its group; stop,
 * pause and resume search the groups for the agent with that id. Without a given output a
 * NullAudioOutput is used, so m_Output is set before a group can refer to it.
 */
#include "platform/framework/sound/SoundComponent.h"

#include <atomic>
#include <utility>

#include "platform/framework/base/Log.h"
#include "platform/framework/sound/NullAudioOutput.h"

namespace fw {

namespace {
// Shared by all components in the process, so two instances do not hand out the same id. The first
// id is 1, as 0 marks an agent without a sound.
std::atomic<int> s_LastSerialId{0};
}  // namespace

SoundComponent::SoundComponent() : SoundComponent(std::make_unique<NullAudioOutput>()) {}

SoundComponent::SoundComponent(std::unique_ptr<AudioOutput> output) : m_Output(std::move(output))
{
    if (!m_Output) m_Output = std::make_unique<NullAudioOutput>();
}

SoundComponent::~SoundComponent() = default;

bool SoundComponent::AddSoundGroup(SoundGroup::Config config)
{
    if (config.Name.empty()) {
        Log::Warning("sound group without a name refused");
        return false;
    }
    if (HasSoundGroup(config.Name)) {
        Log::Warning("sound group '{}' added twice; keeping the first", config.Name);
        return false;
    }
    // Held by pointer, so a group keeps its address when the vector grows and pointers from
    // GetSoundGroup stay valid.
    m_Groups.push_back(std::make_unique<SoundGroup>(std::move(config), *m_Output));
    return true;
}

SoundGroup* SoundComponent::GetSoundGroup(std::string_view name) const
{
    for (const auto& group : m_Groups) {
        if (group->Name() == name) return group.get();
    }
    return nullptr;
}

int SoundComponent::PlaySound(std::string_view assetName, std::string_view groupName, int loadPriority,
                              const PlaySoundParams& params, eng::GameObject* bindingObject, std::any userData)
{
    // Taken before the checks, so a request that fails also returns an id; the return value does
    // not tell whether the sound plays.
    const int serialId = ++s_LastSerialId;
    SoundGroup* group = GetSoundGroup(groupName);
    if (group == nullptr) {
        Log::Warning("sound '{}' (serial {}) not played: no sound group '{}'", assetName, serialId, groupName);
        return serialId;
    }
    if (assetName.empty()) {
        Log::Warning("sound (serial {}) in group '{}' not played: no asset name", serialId, groupName);
        return serialId;
    }
    SoundAgent::Request request;
    request.SerialId = serialId;
    request.AssetName = assetName;
    request.LoadPriority = loadPriority;
    // Points at the caller's params, which need to live only for this call because
    // SoundAgent::Play copies them.
    request.Params = &params;
    request.Binding = bindingObject;
    request.UserData = std::move(userData);
    // A request the group turns down uses up a number too; the gaps do not disturb the order.
    request.PlayOrder = ++m_PlayOrder;
    switch (group->Play(std::move(request))) {
    case SoundGroup::PlayResult::Played: break;
    case SoundGroup::PlayResult::IgnoredDueToLowPriority:
        Log::Warning("sound '{}' (serial {}) not played: group '{}' is busy with more important sounds", assetName,
                     serialId, groupName);
        break;
    case SoundGroup::PlayResult::AssetRefused:
        Log::Warning("sound '{}' (serial {}) not played: the audio output cannot play it", assetName, serialId);
        break;
    }
    return serialId;
}

SoundAgent* SoundComponent::FindAgent(int serialId) const
{
    for (const auto& group : m_Groups) {
        if (SoundAgent* agent = group->FindAgent(serialId)) return agent;
    }
    return nullptr;
}

bool SoundComponent::StopSound(int serialId, float fadeOutSeconds)
{
    SoundAgent* agent = FindAgent(serialId);
    if (agent == nullptr) return false;
    // True means the sound was found, not that it has ended: with a fade it plays on until a later
    // Update finishes it.
    agent->Stop(fadeOutSeconds);
    return true;
}

void SoundComponent::StopAllLoadedSounds(float fadeOutSeconds)
{
    for (const auto& group : m_Groups) group->StopAll(fadeOutSeconds);
}

bool SoundComponent::PauseSound(int serialId, float fadeOutSeconds)
{
    SoundAgent* agent = FindAgent(serialId);
    if (agent == nullptr) return false;
    // The agent may ignore this, for instance while fading out to a stop, and the result is still
    // true.
    agent->Pause(fadeOutSeconds);
    return true;
}

bool SoundComponent::ResumeSound(int serialId, float fadeInSeconds)
{
    SoundAgent* agent = FindAgent(serialId);
    if (agent == nullptr) return false;
    agent->Resume(fadeInSeconds);
    return true;
}

bool SoundComponent::IsPausedSound(int serialId) const
{
    const SoundAgent* agent = FindAgent(serialId);
    // A sound still fading out to its pause does not count as paused yet.
    return agent != nullptr && agent->IsPaused();
}

void SoundComponent::Update(float elapseSeconds, float realElapseSeconds)
{
    (void)elapseSeconds;
    // The output goes first, so a clip that runs out in this frame is already over when the agents
    // check their voices.
    m_Output->Update(realElapseSeconds);
    for (const auto& group : m_Groups) group->Update(realElapseSeconds);
}

// A fade would need further Updates to reach the stop, so the sounds end without one.
void SoundComponent::Shutdown() { StopAllLoadedSounds(0.0f); }

}  // namespace fw
