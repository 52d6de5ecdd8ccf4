#pragma once
// Ease curves: the classic Penner shapes over a normalized time.
//
// Every curve maps 0 to 0 and 1 to 1. Times outside [0, 1] are not clamped: the curve is simply
// continued, because vehicles and walkers read an ease past the end of their travel time and rely
// on what the formula gives there (a linear ease keeps growing, an out-quad falls back).
#include <optional>
#include <string_view>

namespace tween {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The ease a value, path or shake-free tween gets when none is set. Sequences run their timeline
// linearly unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The library's default shape parameters, used wherever no other is given.
inline constexpr float kBackOvershoot = 1.70158f;  // how far the Back curves swing past the ends
inline constexpr float kElasticAmplitude = 1.0f;   // peak of the Elastic wobble (1 = no extra)
inline constexpr float kElasticPeriod = 0.3f;      // Elastic period, as a share of the duration

// The curve at normalized time t.
float Evaluate(Ease ease, float t);
// The curve at `time` seconds into a `duration`; a duration of 0 or less counts as finished (1).
float Evaluate(Ease ease, float time, float duration);

// The enumerator's own name ("OutQuad"), and back; level data names its eases this way.
std::string_view EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace tween
