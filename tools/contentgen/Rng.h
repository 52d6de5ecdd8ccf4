#pragma once
// The generator's own random stream (SplitMix64): the same seed gives the same content on every
// machine and library, which std's distributions do not promise.
#include <cstdint>

namespace contentgen {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_State(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (m_State += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1), from the top 53 bits.
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Range(double low, double high) { return low + (high - low) * Unit(); }
    // Uniform in [-1, 1).
    double Signed() { return Range(-1.0, 1.0); }

private:
    std::uint64_t m_State;
};

}  // namespace contentgen
