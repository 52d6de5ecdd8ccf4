#pragma once
// A tween of one value between a start and an end: floats, vectors and colours move in a straight
// line, rotations by the shorter arc. The start is read from the getter on the first frame after
// the delay, so a tween started behind another one begins where that one left the value.
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/tween/TweenNode.h"

namespace tween::detail {

inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline glm::vec2 Mix(const glm::vec2& a, const glm::vec2& b, float t) { return a + (b - a) * t; }
inline glm::vec3 Mix(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }
inline glm::vec4 Mix(const glm::vec4& a, const glm::vec4& b, float t) { return a + (b - a) * t; }
inline glm::quat Mix(const glm::quat& a, const glm::quat& b, float t) { return glm::normalize(glm::slerp(a, b, t)); }

template <class T>
class ValueTween final : public TweenNode {
public:
    // From whatever the getter reads at the start to `end`.
    ValueTween(Getter<T> get, Setter<T> set, T end, float duration)
        : TweenNode(duration), m_Get(std::move(get)), m_Set(std::move(set)), m_End(end)
    {}
    // From `from` to `to`, whatever the target holds.
    ValueTween(T from, T to, Setter<T> set, float duration)
        : TweenNode(duration), m_Set(std::move(set)), m_Start(from), m_End(to)
    {}

private:
    void Begin() override
    {
        if (m_Get) m_Start = m_Get();
    }
    void Render(const Position& to, bool) override
    {
        if (m_Set) m_Set(Mix(m_Start, m_End, static_cast<float>(Progress(to))));
    }

    Getter<T> m_Get;
    Setter<T> m_Set;
    T m_Start{};
    T m_End{};
};

}  // namespace tween::detail
