/*
 * Shares a fixed set of agents, made in the constructor, among the plays of one group. Play lets
 * PickAgent choose a slot by priority and age, then hands it the whole request. Mute and volume
 * live in the group, and their setters store the value before telling the agents to refresh.
 */
#include "platform/framework/sound/SoundGroup.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fw {

namespace {

// NaN needs its own test, because std::clamp compares with < and would return it unchanged.
float ClampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

SoundGroup::SoundGroup(Config config, AudioOutput& output)
    : m_Name(std::move(config.Name)),
      m_AvoidBeingReplacedBySamePriority(config.AvoidBeingReplacedBySamePriority),
      m_Mute(config.Mute),
      m_Volume(ClampVolume(config.Volume))
{
    // A count of 0 or below still yields one agent, so the group can take a play.
    const int count = std::max(config.AgentCount, 1);
    m_Agents.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) m_Agents.push_back(std::make_unique<SoundAgent>(*this, output));
}

SoundGroup::~SoundGroup() = default;

void SoundGroup::SetMute(bool mute)
{
    m_Mute = mute;
    for (const auto& agent : m_Agents) agent->RefreshMute();
}

void SoundGroup::SetVolume(float volume)
{
    m_Volume = ClampVolume(volume);
    for (const auto& agent : m_Agents) agent->RefreshVolume();
}

SoundGroup::PlayResult SoundGroup::Play(SoundAgent::Request request)
{
    // Read before the request is moved into the agent; Params must not be null.
    const int priority = request.Params->Priority;
    SoundAgent* agent = PickAgent(priority);
    if (agent == nullptr) return PlayResult::IgnoredDueToLowPriority;
    return agent->Play(std::move(request)) ? PlayResult::Played : PlayResult::AssetRefused;
}

// A free slot wins at once. With priority 5 against busy slots of priority 3 (order 7), 3 (order
// 4) and 5 (order 1), the pick is the 3 with order 4; the 5 is taken only if no lower one exists.
SoundAgent* SoundGroup::PickAgent(int priority) const
{
    SoundAgent* lower = nullptr;
    SoundAgent* same = nullptr;
    for (const auto& agent : m_Agents) {
        if (agent->IsFree()) return agent.get();
        if (agent->Priority() < priority) {
            if (lower == nullptr || agent->Priority() < lower->Priority() ||
                (agent->Priority() == lower->Priority() && agent->PlayOrder() < lower->PlayOrder())) {
                lower = agent.get();
            }
        } else if (agent->Priority() == priority && !m_AvoidBeingReplacedBySamePriority) {
            if (same == nullptr || agent->PlayOrder() < same->PlayOrder()) same = agent.get();
        }
    }
    return lower != nullptr ? lower : same;
}

SoundAgent* SoundGroup::FindAgent(int serialId) const
{
    // Serial id 0 stands for no play, so it never matches a slot.
    if (serialId == 0) return nullptr;
    for (const auto& agent : m_Agents) {
        if (!agent->IsFree() && agent->SerialId() == serialId) return agent.get();
    }
    return nullptr;
}

void SoundGroup::StopAll(float fadeOutSeconds)
{
    for (const auto& agent : m_Agents) agent->Stop(fadeOutSeconds);
}

int SoundGroup::BusyAgentCount() const
{
    return static_cast<int>(
        std::count_if(m_Agents.begin(), m_Agents.end(), [](const auto& a) { return !a->IsFree(); }));
}

void SoundGroup::Update(float realElapseSeconds)
{
    for (const auto& agent : m_Agents) agent->Update(realElapseSeconds);
}

}  // namespace fw
