#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/sound/AudioOutput.h"
#include "platform/framework/sound/PlaySoundParams.h"
#include "platform/framework/sound/SoundAgent.h"

namespace eng {
class GameObject;
}

namespace fw {

// A named set of voice slots sharing one mute switch and one volume. When every slot is busy a new
// sound takes the slot of the lowest-priority sound below its own priority (the oldest of those
// first); failing that, of the oldest sound of equal priority unless the group avoids that.
class SoundGroup {
public:
    struct Config {
        std::string Name;
        int AgentCount = 1;
        bool AvoidBeingReplacedBySamePriority = false;
        bool Mute = false;
        float Volume = 1.0f;
    };

    enum class PlayResult { Played, IgnoredDueToLowPriority, AssetRefused };

    SoundGroup(Config config, AudioOutput& output);
    SoundGroup(const SoundGroup&) = delete;
    SoundGroup& operator=(const SoundGroup&) = delete;
    ~SoundGroup();

    const std::string& Name() const { return m_Name; }
    int AgentCount() const { return static_cast<int>(m_Agents.size()); }
    bool AvoidBeingReplacedBySamePriority() const { return m_AvoidBeingReplacedBySamePriority; }
    void SetAvoidBeingReplacedBySamePriority(bool avoid) { m_AvoidBeingReplacedBySamePriority = avoid; }

    bool Mute() const { return m_Mute; }
    void SetMute(bool mute);
    float Volume() const { return m_Volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);

    PlayResult Play(SoundAgent::Request request);
    // The slot playing (or paused on) this serial id; nullptr when none.
    SoundAgent* FindAgent(int serialId) const;
    void StopAll(float fadeOutSeconds);
    // Slots playing or paused.
    int BusyAgentCount() const;

    void Update(float realElapseSeconds);

private:
    SoundAgent* PickAgent(int priority) const;

    std::string m_Name;
    bool m_AvoidBeingReplacedBySamePriority;
    bool m_Mute;
    float m_Volume;
    std::vector<std::unique_ptr<SoundAgent>> m_Agents;
};

}  // namespace fw
