/*
 * Keeps keys in time order, blends the two keys around a requested time with the cubic Hermite
 * weights, and converts keys to and from JSON. The constructor's stable sort gives Evaluate the
 * order its binary search needs, and keys sharing a time stay as given.
 */
#include "platform/engine/Curve.h"

#include <algorithm>
#include <cmath>

namespace eng {

Curve::Curve(std::vector<CurveKey> keys) : m_Keys(std::move(keys))
{
    std::stable_sort(m_Keys.begin(), m_Keys.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.Time < b.Time; });
}

Curve Curve::Linear() { return Curve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}); }

float Curve::Evaluate(float time) const
{
    if (m_Keys.empty()) return 0.0f;
    if (time <= m_Keys.front().Time || m_Keys.size() == 1) return m_Keys.front().Value;
    if (time >= m_Keys.back().Time) return m_Keys.back().Value;
    // Finds the first key later than time. Where two inner keys share a time, the second therefore
    // starts the next piece and the value jumps there.
    const auto hi =
        std::upper_bound(m_Keys.begin(), m_Keys.end(), time, [](float t, const CurveKey& k) { return t < k.Time; });
    const CurveKey& b = *hi;
    const CurveKey& a = *(hi - 1);
    const float span = b.Time - a.Time;
    if (span <= 0.0f) return b.Value;
    // Tangents are value per unit of time, so span scales them to t. Flat keys (0, 0) and (2, 10)
    // at time 0.5 give t = 0.25, a weight of 0.15625 on b, and 1.5625.
    const float t = (time - a.Time) / span, t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * a.Value + (t3 - 2 * t2 + t) * span * a.OutTangent + (-2 * t3 + 3 * t2) * b.Value +
           (t3 - t2) * span * b.InTangent;
}

std::optional<Curve> Curve::FromJson(const nlohmann::json& value, std::string& error)
{
    if (!value.is_array()) {
        error = "a curve must be an array of keys";
        return std::nullopt;
    }
    std::vector<CurveKey> keys;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const nlohmann::json& k = value[i];
        const std::string at = "curve key " + std::to_string(i);
        if (!k.is_array() || (k.size() != 2 && k.size() != 4)) {
            error = at + " must be [time, value] or [time, value, in, out]";
            return std::nullopt;
        }
        float f[4] = {0, 0, 0, 0};
        for (std::size_t c = 0; c < k.size(); ++c) {
            // Bounded while still a double, so the narrowing to float below cannot overflow.
            if (!k[c].is_number() || !std::isfinite(k[c].get<double>()) || std::abs(k[c].get<double>()) > 1e30) {
                error = at + " must hold finite numbers";
                return std::nullopt;
            }
            f[c] = k[c].get<float>();
        }
        if (!keys.empty() && f[0] < keys.back().Time) {
            error = at + ": times must not go back";
            return std::nullopt;
        }
        keys.push_back({f[0], f[1], f[2], f[3]});
    }
    return Curve(std::move(keys));
}

nlohmann::json Curve::ToJson() const
{
    nlohmann::json out = nlohmann::json::array();
    for (const CurveKey& k : m_Keys) out.push_back({k.Time, k.Value, k.InTangent, k.OutTangent});
    return out;
}

}  // namespace eng
