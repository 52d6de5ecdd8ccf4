#pragma once
#include <cstdint>
#include <deque>
#include <random>

namespace eng {

// A seeded random stream. Tests script it: scripted values are handed out first, in order.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5EEDu);

    void Seed(std::uint64_t seed);
    // Queues values in [0, 1) that Value() returns next, before the generator is used again.
    void Script(std::initializer_list<float> values);
    void ClearScript();

    float Value();                         // [0, 1)
    float Range(float min, float max);     // [min, max]
    int Range(int min, int maxExclusive);  // [min, maxExclusive); min when the range is empty

private:
    std::mt19937_64 m_Engine;
    std::deque<float> m_Script;
};

}  // namespace eng
