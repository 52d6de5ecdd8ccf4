/*
 * Builds flat-shaded geometry by sending each shape through Face, which gives the corners a shared
 * normal and appends them with the current cell, paint and joint. Those three must therefore be
 * set before a shape is added, and changing them later leaves earlier faces as they were. Corners
 * run counter-clockwise seen from outside, since the normal comes from their order. Append copies
 * finished vertices from another mesh instead, and Min and Max read the bounds back.
 */
#include "tools/contentgen/Mesh.h"

#include <array>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace contentgen {

glm::quat EulerToQuat(const glm::vec3& degrees)
{
    const glm::vec3 r = glm::radians(degrees);
    // Z first, then X, then Y: the rotation order of the engine's transforms.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Rotation acts first, about the part's own origin, and the translation follows, so `at` is not
// itself turned.
glm::mat4 Place::Matrix() const { return glm::translate(glm::mat4(1.0f), at) * glm::mat4_cast(EulerToQuat(euler)); }

// Reads 0xRRGGBB with full alpha: 0xFF8000 gives about (1, 0.5, 0, 1).
glm::vec4 Colour(std::uint32_t rgb)
{
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f};
}

// Takes a flat, convex polygon of at least three corners; the first three alone decide the normal.
void Mesh::Face(const std::vector<glm::vec3>& corners, const glm::mat4& m)
{
    std::vector<glm::vec3> p;
    for (const glm::vec3& c : corners) p.push_back(glm::vec3(m * glm::vec4(c, 1.0f)));
    glm::vec3 n = glm::cross(p[1] - p[0], p[2] - p[0]);
    const float len = glm::length(n);
    // A face whose first three corners span no area has no normal; leaving here avoids a division
    // by zero and adds nothing.
    if (len <= 0.0f) return;
    n /= len;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const glm::vec3& q : p) vertices.push_back({q, n, cell, paint, joint});
    // Triangles fan out from the first corner: four corners give (0, 1, 2) and (0, 2, 3).
    for (std::uint32_t i = 1; i + 1 < p.size(); ++i) {
        indices.push_back(base);
        indices.push_back(base + i);
        indices.push_back(base + i + 1);
    }
}

void Mesh::Taper(const glm::vec3& centre, const glm::vec3& size, float topScale, const Place& place)
{
    // The box moves to its centre before `place` turns it, so it swings about the origin: centre
    // (0, 1, 0) turned 90 degrees about z lands at (-1, 0, 0).
    const glm::mat4 m = place.Matrix() * glm::translate(glm::mat4(1.0f), centre);
    const glm::vec3 h = size * 0.5f;
    const float t = topScale;
    // Corners 0 to 3 are the bottom, 4 to 7 lie above them in the same order. Size 2 with topScale
    // 0.5 spans -1 to 1 below and -0.5 to 0.5 above.
    const std::array<glm::vec3, 8> c{glm::vec3(-h.x, -h.y, -h.z),        glm::vec3(h.x, -h.y, -h.z),
                                     glm::vec3(h.x, -h.y, h.z),          glm::vec3(-h.x, -h.y, h.z),
                                     glm::vec3(-h.x * t, h.y, -h.z * t), glm::vec3(h.x * t, h.y, -h.z * t),
                                     glm::vec3(h.x * t, h.y, h.z * t),   glm::vec3(-h.x * t, h.y, h.z * t)};
    Face({c[0], c[1], c[2], c[3]}, m);  // bottom
    Face({c[4], c[7], c[6], c[5]}, m);  // top
    Face({c[3], c[2], c[6], c[7]}, m);  // +z
    Face({c[1], c[0], c[4], c[5]}, m);  // -z
    Face({c[2], c[1], c[5], c[6]}, m);  // +x
    Face({c[0], c[3], c[7], c[4]}, m);  // -x
}

void Mesh::Box(const glm::vec3& centre, const glm::vec3& size, const Place& place) { Taper(centre, size, 1.0f, place); }

void Mesh::Cylinder(const glm::vec3& a, const glm::vec3& b, float radius, int sides, float radiusB)
{
    // A negative radiusB, the default, means the same radius at both ends.
    const float rb = radiusB < 0.0f ? radius : radiusB;
    // The ends must differ, or there is no direction to normalise.
    const glm::vec3 axis = glm::normalize(b - a);
    // The helper must not be parallel to the axis, or the cross product vanishes; a near-vertical
    // axis takes x instead of y.
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 u = glm::normalize(glm::cross(axis, helper));
    const glm::vec3 v = glm::cross(axis, u);
    std::vector<glm::vec3> ringA, ringB;
    for (int i = 0; i < sides; ++i) {
        const double angle = 2.0 * 3.14159265358979323846 * i / sides;
        const glm::vec3 dir = u * static_cast<float>(std::cos(angle)) + v * static_cast<float>(std::sin(angle));
        ringA.push_back(a + dir * radius);
        ringB.push_back(b + dir * rb);
    }
    const glm::mat4 id(1.0f);
    for (int i = 0; i < sides; ++i) {
        const int j = (i + 1) % sides;
        Face({ringA[static_cast<std::size_t>(i)], ringA[static_cast<std::size_t>(j)],
              ringB[static_cast<std::size_t>(j)], ringB[static_cast<std::size_t>(i)]},
             id);
    }
    // Ring A is reversed so that its cap faces away from b; ring B already faces outward. An end
    // of radius 0 gets no cap.
    std::vector<glm::vec3> capA(ringA.rbegin(), ringA.rend());
    if (radius > 0.0f) Face(capA, id);
    if (rb > 0.0f) Face(ringB, id);
}

void Mesh::Sphere(const glm::vec3& centre, const glm::vec3& radii)
{
    // Octahedron faces, each split into four, pushed out to the unit sphere.
    const std::array<glm::vec3, 6> o{glm::vec3(1, 0, 0),  glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0),
                                     glm::vec3(0, -1, 0), glm::vec3(0, 0, 1),  glm::vec3(0, 0, -1)};
    const std::array<std::array<int, 3>, 8> faces{
        {{2, 4, 0}, {2, 0, 5}, {2, 5, 1}, {2, 1, 4}, {3, 0, 4}, {3, 5, 0}, {3, 1, 5}, {3, 4, 1}}};
    // Scaling happens inside Face before the normal is taken, so normals stay right for unequal
    // radii.
    const glm::mat4 m = glm::translate(glm::mat4(1.0f), centre) * glm::scale(glm::mat4(1.0f), radii);
    for (const auto& f : faces) {
        const glm::vec3 a = o[static_cast<std::size_t>(f[0])], b = o[static_cast<std::size_t>(f[1])],
                        c = o[static_cast<std::size_t>(f[2])];
        // Edge midpoints lie inside the sphere until normalised: (0.5, 0.5, 0) moves out to about
        // (0.71, 0.71, 0). The result is 8 x 4 = 32 triangles.
        const glm::vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
        Face({a, ab, ca}, m);
        Face({ab, b, bc}, m);
        Face({ca, bc, c}, m);
        Face({ab, bc, ca}, m);
    }
}

void Mesh::Quad(const glm::vec3& centre, float width, float depth)
{
    const float w = width / 2, d = depth / 2;
    Face({centre + glm::vec3(-w, 0, d), centre + glm::vec3(w, 0, d), centre + glm::vec3(w, 0, -d),
          centre + glm::vec3(-w, 0, -d)},
         glm::mat4(1.0f));
}

void Mesh::Append(const Mesh& other, const Place& place)
{
    const glm::mat4 m = place.Matrix();
    // Place holds no scale, so the rotation part alone turns normals correctly.
    const glm::mat3 r = glm::mat3(m);
    // Taken before the copies go in, so the other mesh's indices can be shifted past the existing
    // vertices: with 24 present, index 2 becomes 26.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (Vertex v : other.vertices) {
        v.position = glm::vec3(m * glm::vec4(v.position, 1.0f));
        v.normal = glm::normalize(r * v.normal);
        vertices.push_back(v);
    }
    for (std::uint32_t i : other.indices) indices.push_back(base + i);
}

glm::vec3 Mesh::Min() const
{
    // Starts at the largest float so the first vertex replaces it; an empty mesh reports zero
    // instead of this start value.
    glm::vec3 lo(std::numeric_limits<float>::max());
    for (const Vertex& v : vertices) lo = glm::min(lo, v.position);
    return vertices.empty() ? glm::vec3(0.0f) : lo;
}

glm::vec3 Mesh::Max() const
{
    // lowest() is the most negative float; min() would be a tiny positive one and break meshes
    // lying wholly below zero.
    glm::vec3 hi(std::numeric_limits<float>::lowest());
    for (const Vertex& v : vertices) hi = glm::max(hi, v.position);
    return vertices.empty() ? glm::vec3(0.0f) : hi;
}

}  // namespace contentgen
