/*
 * Turns a normalized time into an eased value, and ease values into names and back. Both Evaluate
 * overloads end in Curve, which works in double and picks one formula per enumerator; the longer
 * bounce and elastic shapes have helpers of their own. Nothing here keeps state between calls. The
 * name table is indexed by the enumerator's number, so its order and that of Ease must change
 * together.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tween {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2.0;
constexpr double kTwoPi = kPi * 2.0;

// Four parabolas of the same steepness, each shifted to its own lowest point. As n is d squared,
// neighbouring arcs meet at 1: at t = 1/2.75 the first gives 7.5625 / 7.5625 = 1, and the second
// gives 0.25 + 0.75 = 1. The low points between bounces are 0.75, 0.9375 and 0.984375.
double OutBounce(double t)
{
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// The out curve turned half round, so the small bounces come first: OutBounce(0.5) is 0.765625,
// which makes InBounce(0.5) 0.234375.
double InBounce(double t) { return 1.0 - OutBounce(1.0 - t); }

// The phase shift that makes an elastic curve start at rest for the given amplitude and period.
double ElasticShift(double& amplitude, double period)
{
    // asin takes nothing above 1, so an amplitude under 1 is raised to 1, in the caller's variable
    // too. A quarter period is what the general formula gives at amplitude 1: 0.075 for a period
    // of 0.3.
    if (amplitude < 1.0) {
        amplitude = 1.0;
        return period / 4.0;
    }
    return period / kTwoPi * std::asin(1.0 / amplitude);
}

double InElastic(double t)
{
    // The ends are returned exactly because the decaying power never reaches 0: at t = 0 the
    // formula would give about -0.0005.
    if (t == 0.0 || t == 1.0) return t;
    double a = kElasticAmplitude;
    const double p = kElasticPeriod;
    const double s = ElasticShift(a, p);
    t -= 1.0;
    return -(a * std::pow(2.0, 10.0 * t) * std::sin((t - s) * kTwoPi / p));
}

double OutElastic(double t)
{
    // At t = 1 the formula would stop at about 1.0005, so a finished tween would rest slightly off
    // its target.
    if (t == 0.0 || t == 1.0) return t;
    double a = kElasticAmplitude;
    const double p = kElasticPeriod;
    const double s = ElasticShift(a, p);
    return a * std::pow(2.0, -10.0 * t) * std::sin((t - s) * kTwoPi / p) + 1.0;
}

double InOutElastic(double t)
{
    if (t == 0.0 || t == 1.0) return t;
    double a = kElasticAmplitude;
    const double p = kElasticPeriod * 1.5;  // the in-out shape stretches its period over both halves
    const double s = ElasticShift(a, p);
    // Maps the time to [-1, 1], so that the sign picks the half. At 0 the sine is -1 and both
    // halves give 0.5, which joins them without a jump.
    t = t * 2.0 - 1.0;
    if (t < 0.0) return -0.5 * (a * std::pow(2.0, 10.0 * t) * std::sin((t - s) * kTwoPi / p));
    return a * std::pow(2.0, -10.0 * t) * std::sin((t - s) * kTwoPi / p) * 0.5 + 1.0;
}

double Curve(Ease ease, double t)
{
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0 - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5 * (std::cos(kPi * t) - 1.0);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2.0);
    case Ease::InOutQuad: return t < 0.5 ? 2.0 * t * t : -1.0 + (4.0 - 2.0 * t) * t;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
        const double u = t - 1.0;
        return u * u * u + 1.0;
    }
    case Ease::InOutCubic: {
        if (t < 0.5) return 4.0 * t * t * t;
        const double u = 2.0 * t - 2.0;
        return 0.5 * u * u * u + 1.0;
    }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: {
        const double u = t - 1.0;
        return 1.0 - u * u * u * u;
    }
    case Ease::InOutQuart: {
        if (t < 0.5) return 8.0 * t * t * t * t;
        const double u = t - 1.0;
        return 1.0 - 8.0 * u * u * u * u;
    }
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: {
        const double u = t - 1.0;
        return u * u * u * u * u + 1.0;
    }
    case Ease::InOutQuint: {
        if (t < 0.5) return 16.0 * t * t * t * t * t;
        const double u = t - 1.0;
        return 1.0 + 16.0 * u * u * u * u * u;
    }
    // The power is still about 0.001 at t = 0, hence the exact value there; OutExpo needs the same
    // at t = 1.
    case Ease::InExpo: return t == 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
    case Ease::OutExpo: return t == 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
    case Ease::InOutExpo:
        if (t == 0.0 || t == 1.0) return t;
        if (t < 0.5) return 0.5 * std::pow(2.0, 20.0 * t - 10.0);
        return 1.0 - 0.5 * std::pow(2.0, -20.0 * t + 10.0);
    // Circles are only defined inside [0, 1]; outside, the nearer end holds.
    case Ease::InCirc: return 1.0 - std::sqrt(std::max(0.0, 1.0 - t * t));
    case Ease::OutCirc: {
        const double u = t - 1.0;
        return std::sqrt(std::max(0.0, 1.0 - u * u));
    }
    case Ease::InOutCirc: {
        if (t < 0.5) return 0.5 * (1.0 - std::sqrt(std::max(0.0, 1.0 - 4.0 * t * t)));
        const double u = 2.0 * t - 2.0;
        return 0.5 * (std::sqrt(std::max(0.0, 1.0 - u * u)) + 1.0);
    }
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOutElastic(t);
    // Negative until t reaches s / (s + 1), about 0.63, so the value first moves away from its
    // target.
    case Ease::InBack: {
        const double s = kBackOvershoot;
        return t * t * ((s + 1.0) * t - s);
    }
    case Ease::OutBack: {
        const double s = kBackOvershoot;
        const double u = t - 1.0;
        return u * u * ((s + 1.0) * u + s) + 1.0;
    }
    // The time is doubled and each half scaled by 0.5; both halves meet at 0.5 whatever the
    // overshoot s is.
    case Ease::InOutBack: {
        const double s = kBackOvershoot * 1.525;
        double u = t * 2.0;
        if (u < 1.0) return 0.5 * (u * u * ((s + 1.0) * u - s));
        u -= 2.0;
        return 0.5 * (u * u * ((s + 1.0) * u + s) + 2.0);
    }
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        if (t < 0.5) return InBounce(t * 2.0) * 0.5;
        return OutBounce(t * 2.0 - 1.0) * 0.5 + 0.5;
    }
    // Reached only by a value that is no enumerator, which then behaves as linear.
    return t;
}

// In the order of the Ease enumerators, as EaseName and ParseEase convert between index and
// enumerator by a plain cast.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",       "InSine",     "OutSine",   "InOutSine", "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
    "InExpo",       "OutExpo",    "InOutExpo", "InCirc",    "OutCirc",    "InOutCirc", "InElastic",   "OutElastic",
    "InOutElastic", "InBack",     "OutBack",   "InOutBack", "InBounce",   "OutBounce", "InOutBounce",
};

}  // namespace

float Evaluate(Ease ease, float t)
{
    // Positive infinity counts as finished; negative infinity and NaN give 0, since NaN fails the
    // comparison.
    if (!std::isfinite(t)) return t > 0.0f ? 1.0f : 0.0f;
    return static_cast<float>(Curve(ease, static_cast<double>(t)));
}

float Evaluate(Ease ease, float time, float duration)
{
    // Written as a negated test so that a NaN duration also counts as finished, and the division
    // below never sees 0.
    if (!(duration > 0.0f)) return 1.0f;
    return Evaluate(ease, time / duration);
}

// An ease outside the table gives an empty view; the others point into static text and stay valid.
std::string_view EaseName(Ease ease)
{
    const int index = static_cast<int>(ease);
    if (index < 0 || index >= kEaseCount) return {};
    return kNames[static_cast<size_t>(index)];
}

// The match is exact, upper and lower case included; an unknown name gives nullopt, leaving the
// fallback to the caller.
std::optional<Ease> ParseEase(std::string_view name)
{
    for (int i = 0; i < kEaseCount; ++i) {
        if (kNames[static_cast<size_t>(i)] == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace tween
