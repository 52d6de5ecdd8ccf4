/*
 * Builds the ready-made shapes and keeps a mesh's streams consistent with one another. Each shape
 * function fills a Builder with vertices and triangles, and Make passes them through the same
 * public setters a model loader uses. The vertex count rules the rest: SetVertices comes first,
 * then a stream is taken when it is empty or of that length, and indices when they lie below it.
 * Refused data leaves the mesh as it was.
 */
#include "platform/engine/Mesh.h"

#include <atomic>
#include <cmath>
#include <utility>

namespace eng {

namespace {

// Starts at 1, so 0 can stand for no mesh. Atomic, so meshes made on different threads still get
// different ids.
std::atomic<std::uint64_t> g_NextMeshId{1};

// Vertex adds to all three streams at once, which keeps them equally long, so the setters in Make
// accept them.
struct Builder {
    std::vector<Vec3> v, n;
    std::vector<Vec2> uv;
    std::vector<std::uint32_t> i;

    std::uint32_t Vertex(const Vec3& p, const Vec3& normal, const Vec2& t)
    {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(t);
        return static_cast<std::uint32_t>(v.size() - 1);
    }
    // Counter-clockwise seen from the side the normal points to.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
    {
        i.insert(i.end(), {a, b, c, a, c, d});
    }
    // Vertices go in first because the other setters check against their count. The lists are
    // moved out, so a builder makes one mesh.
    std::shared_ptr<Mesh> Make(const char* name)
    {
        auto mesh = std::make_shared<Mesh>(name);
        mesh->SetVertices(std::move(v));
        mesh->SetNormals(std::move(n));
        mesh->SetUV(0, uv);
        mesh->AddSubmesh(std::move(i));
        return mesh;
    }
};

std::shared_ptr<Mesh> MakeCube()
{
    Builder b;
    const Vec3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : axes) {
        // Any up not parallel to the normal will do. The faces along Y take Z, since a cross
        // product of Y with itself would be zero.
        const Vec3 up = std::abs(n.y) > 0.5f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
        // With up x n as right, the corners a, bb, cc, d run counter-clockwise seen from outside.
        // For n = +X, up is +Y and right is -Z. Each face has its own four corners, 24 in all, so
        // normals stay flat.
        const Vec3 right = glm::cross(up, n);
        const Vec3 c = n * 0.5f;
        const std::uint32_t a = b.Vertex(c - right * 0.5f - up * 0.5f, n, {0, 0});
        const std::uint32_t bb = b.Vertex(c + right * 0.5f - up * 0.5f, n, {1, 0});
        const std::uint32_t cc = b.Vertex(c + right * 0.5f + up * 0.5f, n, {1, 1});
        const std::uint32_t d = b.Vertex(c - right * 0.5f + up * 0.5f, n, {0, 1});
        b.Quad(a, bb, cc, d);
    }
    return b.Make("Cube");
}

// A surface of revolution about Y: rings of (radius, height, normal) turned in `segments` steps.
struct Ring {
    float radius, y;
    Vec2 normal;  // (outward, up)
    float v;
};

// Rings must come from bottom to top, or the triangles face inwards. The last vertex of a ring
// repeats the place of the first with u = 1 instead of 0, so 24 segments take 25 vertices a ring
// and the texture does not run backwards across the seam.
void Revolve(Builder& b, const std::vector<Ring>& rings, int segments)
{
    const std::uint32_t first = static_cast<std::uint32_t>(b.v.size());
    for (const Ring& r : rings)
        for (int s = 0; s <= segments; ++s) {
            const float a = glm::two_pi<float>() * float(s) / float(segments);
            const Vec3 out(std::sin(a), 0.0f, std::cos(a));
            b.Vertex(out * r.radius + Vec3(0, r.y, 0), glm::normalize(out * r.normal.x + Vec3(0, r.normal.y, 0)),
                     {float(s) / float(segments), r.v});
        }
    const std::uint32_t row = static_cast<std::uint32_t>(segments + 1);
    for (std::size_t k = 0; k + 1 < rings.size(); ++k)
        for (std::uint32_t s = 0; s < row - 1; ++s) {
            // Rows are segments + 1 long: with 24 segments, ring 2's vertex 3 is first + 2 * 25 +
            // 3 = first + 53, and the one above it is first + 78.
            const std::uint32_t lo = first + static_cast<std::uint32_t>(k) * row + s, hi = lo + row;
            b.Quad(lo, lo + 1, hi + 1, hi);
        }
}

// A fan with its own rim vertices, because the rim of the side wall has outward normals. The angle
// grows counter-clockwise seen from above, so the lower cap swaps its two rim points to face down.
void Cap(Builder& b, float y, float radius, bool up, int segments)
{
    const Vec3 n(0, up ? 1.0f : -1.0f, 0);
    const std::uint32_t centre = b.Vertex({0, y, 0}, n, {0.5f, 0.5f});
    for (int s = 0; s < segments; ++s) {
        const float a0 = glm::two_pi<float>() * float(s) / float(segments);
        const float a1 = glm::two_pi<float>() * float(s + 1) / float(segments);
        const std::uint32_t p0 = b.Vertex({std::sin(a0) * radius, y, std::cos(a0) * radius}, n, {0, 0});
        const std::uint32_t p1 = b.Vertex({std::sin(a1) * radius, y, std::cos(a1) * radius}, n, {1, 0});
        if (up)
            b.i.insert(b.i.end(), {centre, p0, p1});
        else
            b.i.insert(b.i.end(), {centre, p1, p0});
    }
}

std::shared_ptr<Mesh> MakeSphere()
{
    Builder b;
    std::vector<Ring> rings;
    constexpr int kStacks = 12;
    // Thirteen rings, k = 0 to 12, bound twelve bands. The first and last have a radius of about
    // zero, so one triangle of each quad there collapses.
    for (int k = 0; k <= kStacks; ++k) {
        const float phi = glm::pi<float>() * float(k) / float(kStacks);  // from the bottom
        rings.push_back(
            {0.5f * std::sin(phi), -0.5f * std::cos(phi), {std::sin(phi), -std::cos(phi)}, float(k) / float(kStacks)});
    }
    Revolve(b, rings, 24);
    return b.Make("Sphere");
}

// Two half spheres around y = -0.5 and y = 0.5. The last ring of the lower one and the first of
// the upper one both have radius 0.5, so the band Revolve puts between them is the straight wall,
// with v from 0.25 to 0.75.
std::shared_ptr<Mesh> MakeCapsule()
{
    Builder b;
    std::vector<Ring> rings;
    constexpr int kHalf = 6;
    for (int k = 0; k <= kHalf; ++k) {
        const float phi = glm::half_pi<float>() * float(k) / float(kHalf);
        rings.push_back({0.5f * std::sin(phi),
                         -0.5f - 0.5f * std::cos(phi),
                         {std::sin(phi), -std::cos(phi)},
                         0.25f * float(k) / float(kHalf)});
    }
    for (int k = 0; k <= kHalf; ++k) {
        const float phi = glm::half_pi<float>() * float(k) / float(kHalf);
        rings.push_back({0.5f * std::cos(phi),
                         0.5f + 0.5f * std::sin(phi),
                         {std::cos(phi), std::sin(phi)},
                         0.75f + 0.25f * float(k) / float(kHalf)});
    }
    Revolve(b, rings, 24);
    return b.Make("Capsule");
}

std::shared_ptr<Mesh> MakeCylinder()
{
    Builder b;
    Revolve(b, {{0.5f, -1.0f, {1, 0}, 0.0f}, {0.5f, 1.0f, {1, 0}, 1.0f}}, 24);
    Cap(b, 1.0f, 0.5f, true, 24);
    Cap(b, -1.0f, 0.5f, false, 24);
    return b.Make("Cylinder");
}

std::shared_ptr<Mesh> MakePlane()
{
    Builder b;
    constexpr int kCells = 10;
    for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x)
            b.Vertex({5.0f - float(x), 0.0f, 5.0f - float(z)}, {0, 1, 0}, {float(x) / kCells, float(z) / kCells});
    for (std::uint32_t z = 0; z < kCells; ++z)
        for (std::uint32_t x = 0; x < kCells; ++x) {
            // X and Z both fall as the indices grow, and this corner order then faces up. The
            // first cell uses 0, 11, 12 and 0, 12, 1.
            const std::uint32_t a = z * (kCells + 1) + x;
            b.Quad(a, a + kCells + 1, a + kCells + 2, a + 1);
        }
    return b.Make("Plane");
}

std::shared_ptr<Mesh> MakeQuad()
{
    Builder b;
    const Vec3 n(0, 0, -1);
    const std::uint32_t a = b.Vertex({0.5f, -0.5f, 0}, n, {1, 0});
    const std::uint32_t c = b.Vertex({-0.5f, -0.5f, 0}, n, {0, 0});
    const std::uint32_t d = b.Vertex({-0.5f, 0.5f, 0}, n, {0, 1});
    const std::uint32_t e = b.Vertex({0.5f, 0.5f, 0}, n, {1, 1});
    b.Quad(a, c, d, e);
    return b.Make("Quad");
}

}  // namespace

Mesh::Mesh(std::string name) : m_Name(std::move(name)), m_Id(g_NextMeshId++) {}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveShape shape)
{
    // The order must match PrimitiveShape, whose value is the index. All six are built on the
    // first call, and the language makes that initialisation happen once even with several
    // threads.
    static const std::shared_ptr<const Mesh> meshes[] = {MakeCube(),     MakeSphere(), MakeCapsule(),
                                                         MakeCylinder(), MakePlane(),  MakeQuad()};
    return meshes[static_cast<int>(shape)];
}

void Mesh::SetVertices(std::vector<Vec3> vertices)
{
    // An equal count keeps the old streams and indices, so moving vertices does not recompute
    // normals. Bind poses stay in both cases, as they go by joint and not by vertex.
    if (vertices.size() != m_Vertices.size()) {
        m_Normals.clear();
        m_Colors.clear();
        for (auto& uv : m_UV) uv.clear();
        m_UVDimension.fill(0);
        m_Joints.clear();
        m_Weights.clear();
        m_Submeshes.clear();
    }
    m_Vertices = std::move(vertices);
    RecalculateBounds();
    // RecalculateBounds returns before its own Touch when there are no vertices, so this one
    // covers emptying a mesh. Otherwise the version rises by two: compare versions for a
    // difference, not for a step of one.
    Touch();
}

bool Mesh::SetNormals(std::vector<Vec3> normals)
{
    if (!StreamFits(normals.size())) return false;
    m_Normals = std::move(normals);
    Touch();
    return true;
}

bool Mesh::SetColors(std::vector<Vec4> colors)
{
    if (!StreamFits(colors.size())) return false;
    m_Colors = std::move(colors);
    Touch();
    return true;
}

// The span looks into the mesh's own storage, so do not keep it across a call that replaces the
// channel.
std::span<const Vec4> Mesh::UV(int channel) const
{
    if (channel < 0 || channel >= kUVChannels) return {};
    return m_UV[static_cast<std::size_t>(channel)];
}

int Mesh::UVDimension(int channel) const
{
    if (channel < 0 || channel >= kUVChannels) return 0;
    return m_UV[static_cast<std::size_t>(channel)].empty() ? 0 : m_UVDimension[static_cast<std::size_t>(channel)];
}

bool Mesh::SetUV(int channel, const std::vector<Vec2>& uv)
{
    std::vector<Vec4> wide;
    wide.reserve(uv.size());
    for (const Vec2& t : uv) wide.emplace_back(t, 0.0f, 0.0f);
    return SetUV(channel, std::move(wide), 2);
}

bool Mesh::SetUV(int channel, const std::vector<Vec3>& uv)
{
    std::vector<Vec4> wide;
    wide.reserve(uv.size());
    for (const Vec3& t : uv) wide.emplace_back(t, 0.0f);
    return SetUV(channel, std::move(wide), 3);
}

// The two narrower overloads end here with their width. An empty list clears the channel, and
// UVDimension then answers 0 whatever width was given.
bool Mesh::SetUV(int channel, std::vector<Vec4> uv, int dimension)
{
    if (channel < 0 || channel >= kUVChannels || dimension < 2 || dimension > 4 || !StreamFits(uv.size())) return false;
    m_UV[static_cast<std::size_t>(channel)] = std::move(uv);
    m_UVDimension[static_cast<std::size_t>(channel)] = dimension;
    Touch();
    return true;
}

bool Mesh::SetSkin(std::vector<Joints> joints, std::vector<Vec4> weights)
{
    if (joints.size() != weights.size() || !StreamFits(joints.size())) return false;
    m_Joints = std::move(joints);
    m_Weights = std::move(weights);
    Touch();
    return true;
}

void Mesh::SetBindPoses(std::vector<Mat4> inverseBindMatrices)
{
    m_BindPoses = std::move(inverseBindMatrices);
    Touch();
}

std::span<const std::uint32_t> Mesh::Indices(int submesh) const
{
    if (submesh < 0 || submesh >= SubmeshCount()) return {};
    return m_Submeshes[static_cast<std::size_t>(submesh)];
}

bool Mesh::IndicesFit(const std::vector<std::uint32_t>& indices) const
{
    if (indices.size() % 3 != 0) return false;
    for (std::uint32_t i : indices)
        if (i >= m_Vertices.size()) return false;
    return true;
}

// A submesh past the end grows the list, with empty submeshes between: setting 3 on a mesh that
// has one leaves 1 and 2 empty.
bool Mesh::SetIndices(int submesh, std::vector<std::uint32_t> indices)
{
    if (submesh < 0 || !IndicesFit(indices)) return false;
    if (submesh >= SubmeshCount()) m_Submeshes.resize(static_cast<std::size_t>(submesh) + 1);
    m_Submeshes[static_cast<std::size_t>(submesh)] = std::move(indices);
    Touch();
    return true;
}

int Mesh::AddSubmesh(std::vector<std::uint32_t> indices)
{
    if (!IndicesFit(indices)) return -1;
    m_Submeshes.push_back(std::move(indices));
    Touch();
    return SubmeshCount() - 1;
}

void Mesh::SetSubmeshCount(int count)
{
    m_Submeshes.resize(static_cast<std::size_t>(std::max(0, count)));
    Touch();
}

void Mesh::SetBounds(const Bounds& bounds)
{
    m_Bounds = bounds;
    Touch();
}

void Mesh::RecalculateBounds()
{
    if (m_Vertices.empty()) {
        m_Bounds = {};
        return;
    }
    // Starting from a real vertex, not from zero, keeps the origin out of the box of a mesh that
    // lies away from it.
    Vec3 lo = m_Vertices.front(), hi = lo;
    for (const Vec3& v : m_Vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    m_Bounds = Bounds::FromMinMax(lo, hi);
    Touch();
}

}  // namespace eng
