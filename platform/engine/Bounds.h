#pragma once
#include <algorithm>

#include "platform/engine/Math.h"

namespace eng {

// An axis-aligned box: a centre and the half size along each axis.
struct Bounds {
    Vec3 Center{0.0f};
    Vec3 Extents{0.0f};

    static Bounds FromMinMax(const Vec3& min, const Vec3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vec3 Min() const { return Center - Extents; }
    Vec3 Max() const { return Center + Extents; }
    Vec3 Size() const { return Extents * 2.0f; }

    void Encapsulate(const Vec3& p)
    {
        const Vec3 lo = glm::min(Min(), p), hi = glm::max(Max(), p);
        *this = FromMinMax(lo, hi);
    }
    void Encapsulate(const Bounds& b) { *this = FromMinMax(glm::min(Min(), b.Min()), glm::max(Max(), b.Max())); }
    bool Contains(const Vec3& p) const
    {
        const Vec3 d = glm::abs(p - Center);
        return d.x <= Extents.x && d.y <= Extents.y && d.z <= Extents.z;
    }
    bool Intersects(const Bounds& b) const
    {
        const Vec3 d = glm::abs(b.Center - Center), r = Extents + b.Extents;
        return d.x <= r.x && d.y <= r.y && d.z <= r.z;
    }
    // The box around this one carried by a matrix (rotated boxes grow to stay axis-aligned).
    Bounds Transformed(const Mat4& m) const
    {
        const Vec3 c = Vec3(m * Vec4(Center, 1.0f));
        Vec3 e{0.0f};
        for (int col = 0; col < 3; ++col)
            for (int row = 0; row < 3; ++row) e[row] += std::abs(m[col][row]) * Extents[col];
        return {c, e};
    }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace eng
