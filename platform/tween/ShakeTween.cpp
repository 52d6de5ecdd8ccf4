/*
 * Plans a whole shake when it begins and only plays it back afterwards. Begin reads the resting
 * position and fills a list of offsets from the seed; Render blends the two offsets around the
 * current progress and hands origin plus offset to the setter. No random number is drawn while
 * rendering, so the frame rate cannot change the path. The value written is absolute and replaces
 * whatever else moved the position meanwhile.
 */
#include "platform/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

namespace tween::detail {
namespace {

constexpr float kPi = 3.14159265358979f;

// A small seeded stream (splitmix64): shakes must not draw on anyone else's random numbers.
class ShakeRandom {
public:
    explicit ShakeRandom(std::uint64_t seed) : m_State(seed) {}
    float Next()
    {  // [0, 1)
        std::uint64_t z = (m_State += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // A float holds 24 bits exactly, so the largest result is 16777215 / 16777216 and rounding
        // cannot turn it into 1.
        return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    std::uint64_t m_State;
};

// Any unit vector perpendicular to `v` (itself a unit vector).
glm::vec3 Perpendicular(const glm::vec3& v)
{
    // The helper axis must not lie along `v`, or the cross product shrinks towards zero and cannot
    // be normalized. For (1, 0, 0) the Y axis is used.
    const glm::vec3 other = std::abs(v.x) < 0.9f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    return glm::normalize(glm::cross(v, other));
}

}  // namespace

ShakeTween::ShakeTween(Getter<glm::vec3> get, Setter<glm::vec3> set, float duration, glm::vec3 strength, int vibrato,
                       float randomness, bool fadeOut, std::uint32_t seed)
    : TweenNode(duration),
      m_Get(std::move(get)),
      m_Set(std::move(set)),
      m_Strength(strength),
      m_Vibrato(std::max(vibrato, 1)),
      m_Randomness(std::clamp(std::isfinite(randomness) ? randomness : 0.0f, 0.0f, 180.0f)),
      m_FadeOut(fadeOut),
      m_Seed(seed)
{
    // Knots are evenly spaced in progress, so a linear ease keeps the jumps at a steady rate; an
    // ease-out would crowd them into the beginning.
    SetEase(Ease::Linear);
}

void ShakeTween::Begin()
{
    m_Origin = m_Get ? m_Get() : glm::vec3(0.0f);
    ShakeRandom random(m_Seed);
    // 0.5 s at vibrato 10 gives 5 segments and 6 knots, 4 of them real offsets. The minimum of 2
    // leaves at least one offset between the zero ends.
    const int segments = std::max(2, static_cast<int>(std::lround(Duration() * m_Vibrato)));
    const float spread = m_Randomness * kPi / 180.0f;
    // A flat strength shakes in its plane, so no jump is lost along the unused axis.
    const bool flat = m_Strength.z == 0.0f;

    m_Knots.assign(static_cast<size_t>(segments) + 1, glm::vec3(0.0f));
    glm::vec3 dir(0.0f);
    // Drawn for both kinds of shake: moving it into the flat branch would shift the stream and
    // change every 3D shake of a given seed.
    float angle = random.Range(0.0f, 2.0f * kPi);
    for (int i = 1; i < segments; ++i) {
        if (flat) {
            // With randomness 90 the direction turns by 90 to 270 degrees from the last jump.
            if (i > 1) angle += kPi + random.Range(-spread, spread);
            dir = glm::vec3(std::cos(angle), std::sin(angle), 0.0f);
        } else if (i == 1) {
            const float z = random.Range(-1.0f, 1.0f);
            const float a = random.Range(0.0f, 2.0f * kPi);
            const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
            dir = glm::vec3(r * std::cos(a), r * std::sin(a), z);
        } else {
            // Somewhere inside the cone of `spread` around straight back.
            const glm::vec3 back = -dir;
            const glm::vec3 u = Perpendicular(back);
            const glm::vec3 v = glm::cross(back, u);
            const float tilt = random.Range(0.0f, spread);
            const float turn = random.Range(0.0f, 2.0f * kPi);
            dir = glm::normalize(back * std::cos(tilt) + (u * std::cos(turn) + v * std::sin(turn)) * std::sin(tilt));
        }
        const float fade = m_FadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
        m_Knots[static_cast<size_t>(i)] = dir * m_Strength * fade;
    }
}

void ShakeTween::Render(const Position& to, bool)
{
    if (!m_Set || m_Knots.size() < 2) return;
    const double segments = static_cast<double>(m_Knots.size() - 1);
    const double x = std::clamp(Progress(to), 0.0, 1.0) * segments;
    // At progress 1 with 5 segments `x` is 5; the cap gives `i` 4 and `f` 1, which lands on the
    // last knot and keeps `i + 1` in range.
    const auto i = std::min(static_cast<size_t>(x), m_Knots.size() - 2);
    const auto f = static_cast<float>(x - static_cast<double>(i));
    m_Set(m_Origin + glm::mix(m_Knots[i], m_Knots[i + 1], f));
}

}  // namespace tween::detail
