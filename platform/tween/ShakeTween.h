#pragma once
// A position shaken about where it stood: it jumps between random offsets, each roughly opposite
// the last, and comes to rest where it began. The same seed always gives the same shake.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/tween/TweenNode.h"

namespace tween::detail {

class ShakeTween final : public TweenNode {
public:
    // strength: largest offset per axis; vibrato: jumps per second; randomness: how far (degrees,
    // 0 to 180) each jump may stray from straight back; fadeOut: offsets shrink towards the end.
    ShakeTween(Getter<glm::vec3> get, Setter<glm::vec3> set, float duration, glm::vec3 strength, int vibrato,
               float randomness, bool fadeOut, std::uint32_t seed);

private:
    void Begin() override;
    void Render(const Position& to, bool forward) override;

    Getter<glm::vec3> m_Get;
    Setter<glm::vec3> m_Set;
    glm::vec3 m_Strength;
    int m_Vibrato;
    float m_Randomness;
    bool m_FadeOut;
    std::uint64_t m_Seed;
    glm::vec3 m_Origin{0.0f};
    std::vector<glm::vec3> m_Knots;  // offsets from the origin; the first and last are zero
};

}  // namespace tween::detail
