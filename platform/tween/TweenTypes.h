#pragma once
// Small shared vocabulary of the tweening layer.
#include <cstdint>
#include <functional>

namespace tween {

// How a looping tween begins its next cycle: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

// How a path tween joins its waypoints: straight segments, or a Catmull-Rom curve through them.
enum class PathType { Linear, CatmullRom };

using Callback = std::function<void()>;
// A custom ease curve over normalized time (an authored animation curve, for instance).
using EaseFunction = std::function<float(float)>;

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

// Slot and generation of a tween inside its manager; generation 0 never names a tween.
struct TweenId {
    std::uint32_t Index = 0;
    std::uint32_t Generation = 0;
    friend bool operator==(const TweenId&, const TweenId&) = default;
};

}  // namespace tween
