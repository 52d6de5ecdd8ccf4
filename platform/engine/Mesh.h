#pragma once
// Geometry shared by the renderers that draw it: vertex streams, one index list per submesh and the
// bounds. A model's meshes are shared by every object built from it, so a change shows on all of
// them. Every change bumps Version(), so a back end knows when to upload again; Id() stays the same
// for the mesh's life and is never reused.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "platform/engine/Bounds.h"
#include "platform/engine/Math.h"

namespace eng {

enum class PrimitiveShape { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

class Mesh {
public:
    static constexpr int kUVChannels = 4;
    static constexpr int kMaxJointsPerVertex = 4;
    using Joints = glm::u16vec4;

    explicit Mesh(std::string name = {});
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // The built-in shape, made once and shared. Sizes: cube 1 m, sphere 1 m across, capsule and
    // cylinder 2 m tall and 1 m across (along Y), plane 10 x 10 m facing up, quad 1 x 1 m facing -Z.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveShape shape);

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    std::uint64_t Id() const { return m_Id; }
    std::uint64_t Version() const { return m_Version; }

    std::span<const Vec3> Vertices() const { return m_Vertices; }
    std::size_t VertexCount() const { return m_Vertices.size(); }
    // The other streams are empty or one entry per vertex; a stream of another length is refused.
    // A new vertex count drops the other streams and the submeshes, which no longer fit.
    void SetVertices(std::vector<Vec3> vertices);
    std::span<const Vec3> Normals() const { return m_Normals; }
    bool SetNormals(std::vector<Vec3> normals);
    std::span<const Vec4> Colors() const { return m_Colors; }
    bool SetColors(std::vector<Vec4> colors);

    // Texture channels 0 to 3, each of 2, 3 or 4 numbers per vertex (kept as four, the rest zero).
    std::span<const Vec4> UV(int channel) const;
    int UVDimension(int channel) const;  // 0 when the channel is empty
    bool SetUV(int channel, const std::vector<Vec2>& uv);
    bool SetUV(int channel, const std::vector<Vec3>& uv);
    bool SetUV(int channel, std::vector<Vec4> uv, int dimension = 4);

    // Skinning: up to four joint indices and weights per vertex, and one inverse bind matrix per
    // joint, which takes a vertex from the mesh's space into the joint's.
    std::span<const Joints> JointIndices() const { return m_Joints; }
    std::span<const Vec4> JointWeights() const { return m_Weights; }
    bool SetSkin(std::vector<Joints> joints, std::vector<Vec4> weights);
    std::span<const Mat4> BindPoses() const { return m_BindPoses; }
    void SetBindPoses(std::vector<Mat4> inverseBindMatrices);

    // Triangle lists, one per submesh; every index below VertexCount() (checked on set).
    int SubmeshCount() const { return static_cast<int>(m_Submeshes.size()); }
    std::span<const std::uint32_t> Indices(int submesh) const;
    bool SetIndices(int submesh, std::vector<std::uint32_t> indices);
    // Appends a submesh and answers its index, or -1 when an index is out of range.
    int AddSubmesh(std::vector<std::uint32_t> indices);
    void SetSubmeshCount(int count);

    const Bounds& GetBounds() const { return m_Bounds; }
    void SetBounds(const Bounds& bounds);
    // The box around every vertex; SetVertices calls it.
    void RecalculateBounds();

private:
    bool StreamFits(std::size_t size) const { return size == 0 || size == m_Vertices.size(); }
    bool IndicesFit(const std::vector<std::uint32_t>& indices) const;
    void Touch() { ++m_Version; }

    std::string m_Name;
    std::uint64_t m_Id;
    std::uint64_t m_Version = 1;
    std::vector<Vec3> m_Vertices;
    std::vector<Vec3> m_Normals;
    std::vector<Vec4> m_Colors;
    std::array<std::vector<Vec4>, kUVChannels> m_UV;
    std::array<int, kUVChannels> m_UVDimension{};
    std::vector<Joints> m_Joints;
    std::vector<Vec4> m_Weights;
    std::vector<Mat4> m_BindPoses;
    std::vector<std::vector<std::uint32_t>> m_Submeshes;
    Bounds m_Bounds;
};

}  // namespace eng
