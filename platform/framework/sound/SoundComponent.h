#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/framework/sound/AudioOutput.h"
#include "platform/framework/base/FrameworkComponent.h"
#include "platform/framework/sound/PlaySoundParams.h"
#include "platform/framework/sound/SoundGroup.h"

namespace eng {
class GameObject;
}

namespace fw {

// Sound groups and the plays in them. Every play gets a serial id, which stops, pauses and resumes
// it later. Serial ids are never reused within the process, not even by another sound component,
// so an id kept from an earlier run of the framework can never name a later sound. Fades run on
// real time. Main thread only.
class SoundComponent : public FrameworkComponent {
public:
    // With the null output, which plays nothing and remembers everything.
    SoundComponent();
    explicit SoundComponent(std::unique_ptr<AudioOutput> output);
    ~SoundComponent() override;

    int Priority() const override { return ComponentPriority::Sound; }
    AudioOutput& Output() const { return *m_Output; }

    // Refused (false, logged) for an empty name or a name already taken.
    bool AddSoundGroup(SoundGroup::Config config);
    bool HasSoundGroup(std::string_view name) const { return GetSoundGroup(name) != nullptr; }
    SoundGroup* GetSoundGroup(std::string_view name) const;
    int SoundGroupCount() const { return static_cast<int>(m_Groups.size()); }

    // Starts the asset in the group and returns the play's serial id. The id is new for every
    // call, also when the sound cannot start (no such group, every slot busy with more important
    // sounds, an asset the output refuses); that is logged and the id then names nothing.
    // A binding object is followed while it exists and is active; the sound ends with it.
    int PlaySound(std::string_view assetName, std::string_view groupName, int loadPriority = 0,
                  const PlaySoundParams& params = {}, eng::GameObject* bindingObject = nullptr, std::any userData = {});
    // False when the serial id names no sound playing or paused.
    bool StopSound(int serialId, float fadeOutSeconds = 0.0f);
    void StopAllLoadedSounds(float fadeOutSeconds = 0.0f);
    bool PauseSound(int serialId, float fadeOutSeconds = 0.0f);
    bool ResumeSound(int serialId, float fadeInSeconds = 0.0f);
    // Playing, fading, or paused.
    bool IsPlayingSound(int serialId) const { return FindAgent(serialId) != nullptr; }
    bool IsPausedSound(int serialId) const;

    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

private:
    SoundAgent* FindAgent(int serialId) const;

    std::unique_ptr<AudioOutput> m_Output;
    std::vector<std::unique_ptr<SoundGroup>> m_Groups;
    std::uint64_t m_PlayOrder = 0;
};

}  // namespace fw
