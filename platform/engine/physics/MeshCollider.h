#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/physics/Collider.h"

namespace eng {

// A triangle mesh in the object's local space, for level geometry: static, or moved as a kinematic
// body's part. A dynamic body treats it as fixed geometry it cannot fall with.
class MeshCollider : public Collider {
public:
    static constexpr const char* TypeName = "MeshCollider";
    explicit MeshCollider(GameObject& owner) : Collider(owner, Shape::Mesh) {}

    const std::vector<Vec3>& Vertices() const { return m_Vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_Indices; }
    // Three indices a triangle; triangles with an index past the vertices are left out.
    void SetTriangles(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);

private:
    std::vector<Vec3> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
};

}  // namespace eng
