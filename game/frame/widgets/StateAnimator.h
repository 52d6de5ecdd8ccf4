#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "game/frame/widgets/WidgetAnimator.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Component.h"

namespace game {

// A widget's animator of named states, each a run of keys over its node's scale, alpha (through
// the node's canvas group) and anchored position. Play picks a state and a normalised time; the
// pose shows at the next step, or at once with Update(0). While enabled it steps itself on real
// time, so its states run on during slow motion and pause. A looping state wraps; any other
// holds its last key.
class StateAnimator : public ui::Component, public WidgetAnimator {
public:
    enum Channel : unsigned { Scale = 1u, Alpha = 2u, Position = 4u };

    struct Key {
        float time = 0.0f;  // seconds into the state
        glm::vec3 scale{1.0f};
        float alpha = 1.0f;
        glm::vec2 position{0.0f};
        tween::Ease ease = tween::Ease::Linear;  // the curve from the previous key to this one
    };
    struct State {
        std::string name;
        float length = 0.0f;
        bool loop = false;
        unsigned channels = 0;  // the Channel bits the state drives
        std::vector<Key> keys;  // in time order
    };

    void AddState(State state);
    const State* FindState(std::string_view name) const;
    // The state last played (none before the first Play) and the seconds into it.
    const State* CurrentState() const { return m_Current; }
    float StateTime() const { return m_Time; }
    float NormalizedTime() const;

    std::vector<std::string> ClipNames() const override;
    // An unknown state is logged and leaves the animator as it was.
    void Play(std::string_view state, int layer, float normalizedTime) override;
    void Update(float seconds) override;
    float Speed() const override { return m_Speed; }
    void SetSpeed(float speed) override { m_Speed = speed; }

protected:
    void OnUpdate(float dt, float unscaledDt) override;

private:
    void Apply() const;

    std::vector<std::unique_ptr<State>> m_States;
    const State* m_Current = nullptr;
    float m_Time = 0.0f;
    float m_Speed = 1.0f;
};

}  // namespace game
