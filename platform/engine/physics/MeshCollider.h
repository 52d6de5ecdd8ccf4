#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/physics/Collider.h"

namespace eng {

class Mesh;

// A triangle mesh in the object's local space, for level geometry: static, or moved as a kinematic
// body's part. A dynamic body treats it as fixed geometry it cannot fall with. The triangles are its
// own, or those of a model's mesh (every submesh); the physics shape of a mesh is built once and
// shared by every collider that names it, each at its own scale.
class MeshCollider : public Collider {
public:
    static constexpr const char* TypeName = "MeshCollider";
    explicit MeshCollider(GameObject& owner) : Collider(owner, Shape::Mesh) {}

    std::span<const Vec3> Vertices() const;
    std::span<const std::uint32_t> Indices() const { return m_Indices; }
    // Three indices a triangle; triangles with an index past the vertices are left out.
    void SetTriangles(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);
    // The mesh's triangles, in place of any of its own; nullptr leaves none.
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    const std::shared_ptr<const Mesh>& SharedMesh() const { return m_Mesh; }

private:
    std::vector<Vec3> m_Vertices;
    std::vector<std::uint32_t> m_Indices;  // the mesh's submeshes in order, for a mesh
    std::shared_ptr<const Mesh> m_Mesh;
};

}  // namespace eng
