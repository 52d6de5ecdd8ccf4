#pragma once
// The plain clip player: plays one clip of a model on the object's node tree, once or looping, on
// game time. Simpler than an animator: no states, parameters or transitions.
#include <memory>
#include <vector>

#include "platform/engine/AnimationClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace eng {

struct Time;

class ClipPlayer : public Behaviour {
public:
    explicit ClipPlayer(GameObject& owner, std::shared_ptr<const AnimationClip> clip = nullptr);
    ~ClipPlayer() override;

    const std::shared_ptr<const AnimationClip>& Clip() const { return m_Clip; }
    void SetClip(std::shared_ptr<const AnimationClip> clip);
    bool PlayOnStart() const { return m_PlayOnStart; }
    void SetPlayOnStart(bool play) { m_PlayOnStart = play; }
    void Start() override
    {
        if (m_PlayOnStart) Play();
    }
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }

    // From the start.
    void Play();
    // Where it stands; the pose stays.
    void Stop();
    bool IsPlaying() const { return m_Playing; }
    float Time() const { return m_Time; }

    void Step(const eng::Time& time);
    void Advance(float dt);

private:
    std::shared_ptr<const AnimationClip> m_Clip;
    std::vector<WeakRef<GameObject>> m_Targets;  // per channel
    bool m_Loop = false;
    bool m_PlayOnStart = false;
    bool m_Playing = false;
    float m_Time = 0.0f;
};

}  // namespace eng
