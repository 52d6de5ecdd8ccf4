#pragma once
// Low-poly, flat-shaded meshes built from boxes, prisms, cylinders and spheres. Every face has its
// own corners, so each face is one flat colour; a vertex follows one joint with full weight.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace contentgen {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.5f};
    glm::vec4 colour{1.0f};
    int joint = 0;
};

// A placement of a part: translation, rotation (Euler degrees, applied Y, X, Z as the engine's
// math header states) and scale.
struct Place {
    glm::vec3 at{0.0f};
    glm::vec3 euler{0.0f};
    glm::mat4 Matrix() const;
};

glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec4 Colour(std::uint32_t rgb);

class Mesh {
public:
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // The current paint, joint and palette cell for parts added next.
    glm::vec4 paint{1.0f};
    int joint = 0;
    glm::vec2 cell{0.5f};

    // A box of `size` centred at `centre`, turned by `place` after.
    void Box(const glm::vec3& centre, const glm::vec3& size, const Place& place = {});
    // A tapered box: the top face (+y) is `topScale` of the bottom in x and z.
    void Taper(const glm::vec3& centre, const glm::vec3& size, float topScale, const Place& place = {});
    // A cylinder along the segment a-b with `sides` faces around.
    void Cylinder(const glm::vec3& a, const glm::vec3& b, float radius, int sides = 8, float radiusB = -1.0f);
    // A low sphere (an octahedron split once), scaled by `radii`.
    void Sphere(const glm::vec3& centre, const glm::vec3& radii);
    // A flat quad facing +y, for ground and shadows.
    void Quad(const glm::vec3& centre, float width, float depth);
    // Another mesh's faces, moved by `place`.
    void Append(const Mesh& other, const Place& place = {});

    glm::vec3 Min() const;
    glm::vec3 Max() const;

private:
    void Face(const std::vector<glm::vec3>& corners, const glm::mat4& m);
};

}  // namespace contentgen
