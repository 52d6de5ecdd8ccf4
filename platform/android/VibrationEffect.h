#pragma once
#include <cstdint>
#include <vector>

namespace android {

// A vibration effect made by the Android side (API level 26 on): a one-shot of one duration and
// amplitude, or a waveform of alternating off/on timings with one amplitude per segment.
struct VibrationEffect {
    enum class Kind { OneShot, Waveform };

    static constexpr int kDefaultAmplitude = -1;  // the device's own strength
    static constexpr int kMaxAmplitude = 255;

    std::uint64_t Id = 0;  // as handed out by the Android side, 1 upwards
    Kind Kind = Kind::OneShot;
    std::vector<std::int64_t> Timings;  // one entry for a one-shot: its duration
    std::vector<int> Amplitudes;        // one entry for a one-shot
    int Repeat = -1;                    // waveform index to loop from; -1 plays once
};

}  // namespace android
