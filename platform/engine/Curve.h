#pragma once
// A curve of keys (time, value, in and out tangents) joined by cubic Hermite pieces; before the
// first key it holds the first value, after the last the last value. Authored curves ease paths
// and tweens. JSON form: an array of keys, each [time, value] (flat tangents) or
// [time, value, inTangent, outTangent], times rising.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct CurveKey {
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;
    float OutTangent = 0.0f;
    friend bool operator==(const CurveKey&, const CurveKey&) = default;
};

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);
    // A straight line from (0, 0) to (1, 1).
    static Curve Linear();

    // Nothing and a message when the value is not a curve in the form above.
    static std::optional<Curve> FromJson(const nlohmann::json& value, std::string& error);
    nlohmann::json ToJson() const;

    const std::vector<CurveKey>& Keys() const { return m_Keys; }
    bool Empty() const { return m_Keys.empty(); }
    // 0 for a curve without keys.
    float Evaluate(float time) const;

    friend bool operator==(const Curve&, const Curve&) = default;

private:
    std::vector<CurveKey> m_Keys;
};

}  // namespace eng
