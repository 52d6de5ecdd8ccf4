/*
 * Hands out queued script values first and numbers from the engine after; both Range overloads
 * draw through Value(), so a script steers them too.
 */
#include "platform/engine/Random.h"

#include <algorithm>
#include <cmath>

namespace eng {

Random::Random(std::uint64_t seed) : m_Engine(seed) {}

// The script queue stays, so values already queued still come out first.
void Random::Seed(std::uint64_t seed) { m_Engine.seed(seed); }

void Random::Script(std::initializer_list<float> values)
{
    m_Script.insert(m_Script.end(), values.begin(), values.end());
}

void Random::ClearScript() { m_Script.clear(); }

float Random::Value()
{
    if (!m_Script.empty()) {
        const float v = m_Script.front();
        m_Script.pop_front();
        return std::clamp(v, 0.0f, std::nextafter(1.0f, 0.0f));
    }
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(m_Engine);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int maxExclusive)
{
    if (maxExclusive <= min) return min;
    const auto span = static_cast<double>(maxExclusive) - min;
    const int v = min + static_cast<int>(std::floor(Value() * span));
    // Range(2, 6) with Value() at 0.5 gives 2 + floor(0.5 x 4) = 4.
    return std::min(v, maxExclusive - 1);
}

}  // namespace eng
