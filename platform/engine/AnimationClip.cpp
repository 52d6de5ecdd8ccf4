/*
 * Evaluates one animation channel at a time in seconds. Sample clamps to the end keys, finds the
 * two keys around the time and then holds, blends or runs a spline between them, with rotations
 * kept at unit length by the helpers above it.
 */
#include "platform/engine/AnimationClip.h"

#include <algorithm>

namespace eng {

namespace {
Vec4 Unit(const Vec4& q)
{
    const float len = glm::length(q);
    return len > 0.0f ? q / len : Vec4(0, 0, 0, 1);
}
// q and -q are the same rotation; flipping one when the dot is negative takes the shorter arc.
Vec4 SlerpQ(const Vec4& a, const Vec4& b, float t)
{
    const Quat qa(a.w, a.x, a.y, a.z), qb(b.w, b.x, b.y, b.z);
    Quat q = glm::slerp(qa, glm::dot(qa, qb) < 0.0f ? -qb : qb, t);
    q = glm::normalize(q);
    return {q.x, q.y, q.z, q.w};
}
}  // namespace

Vec4 ClipChannel::Sample(float time) const
{
    const std::size_t n = Times.size();
    if (n == 0) return Vec4(0.0f);
    const bool cubic = Interpolation == KeyInterpolation::CubicSpline;
    const auto value = [&](std::size_t k) { return cubic ? Values[k * 3 + 1] : Values[k]; };
    if (time <= Times.front() || n == 1) return value(0);
    if (time >= Times.back()) return value(n - 1);
    // The first key strictly later than the time: for keys 0, 1, 1, 2 and time 1 that is the last,
    // so the second of the equal keys becomes lo.
    const std::size_t hi = static_cast<std::size_t>(std::upper_bound(Times.begin(), Times.end(), time) - Times.begin());
    const std::size_t lo = hi - 1;
    const float span = Times[hi] - Times[lo];
    const float t = span > 0.0f ? (time - Times[lo]) / span : 0.0f;
    const bool rotation = Target == ChannelTarget::Rotation;
    switch (Interpolation) {
    case KeyInterpolation::Step: return Values[lo];
    case KeyInterpolation::Linear:
        return rotation ? SlerpQ(Values[lo], Values[hi], t) : Values[lo] + (Values[hi] - Values[lo]) * t;
    case KeyInterpolation::CubicSpline: {
        // Hermite between the two keys, the tangents scaled by the key span.
        const float t2 = t * t, t3 = t2 * t;
        const Vec4 p0 = Values[lo * 3 + 1], m0 = Values[lo * 3 + 2] * span;
        const Vec4 p1 = Values[hi * 3 + 1], m1 = Values[hi * 3] * span;
        const Vec4 v = (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * p1 + (t3 - t2) * m1;
        return rotation ? Unit(v) : v;
    }
    }
    return value(lo);
}

}  // namespace eng
