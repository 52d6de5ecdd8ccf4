/*
 * Turns the static colliders of a scene into a Detour navigation mesh and answers nearest-point
 * queries on it. Gather collects world-space triangles and solid boxes, Build lays a grid of tiles
 * over them, and BuildTile runs the Recast stages for one tile and hands its data to Detour. The
 * finished mesh can be saved with a hash of the geometry and settings it came from; loading
 * compares that hash with the current scene and refuses a file that no longer matches. Mesh and
 * query are built in locals and become members together at the end, since the query points into
 * the mesh.
 */
#include "platform/engine/nav/NavSurface.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/nav/NavWorld.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/physics/Pose.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/engine/physics/SphereCollider.h"

namespace eng {

namespace {

constexpr unsigned short kWalkable = 1;  // poly flag every query filter includes

// A box's middle and its three half axes, in world space.
struct SolidBox {
    Vec3 centre;
    Vec3 axes[3];
};

// The triangles Recast rasterizes, in world space, and the boxes whose insides are solid.
struct Soup {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<SolidBox> boxes;
    // Returns the new vertex's index: with 9 floats stored, the insert makes 12, and 12 / 3 - 1 is
    // 3.
    int Add(const Vec3& v)
    {
        verts.insert(verts.end(), {v.x, v.y, v.z});
        return static_cast<int>(verts.size() / 3 - 1);
    }
    Vec3 At(int i) const { return {verts[3 * i], verts[3 * i + 1], verts[3 * i + 2]}; }
    // A triangle of a convex solid, wound so its normal points away from the solid's centre.
    void Outward(int a, int b, int c, const Vec3& centre)
    {
        // Recast judges slope by the direction of the normal, so a floor wound the wrong way would
        // count as a ceiling. A normal pointing back at the centre is turned round by swapping two
        // corners.
        const Vec3 n = glm::cross(At(b) - At(a), At(c) - At(a));
        if (glm::dot(n, (At(a) + At(b) + At(c)) / 3.0f - centre) < 0.0f) std::swap(b, c);
        tris.insert(tris.end(), {a, b, c});
    }
};

void AddBox(Soup& s, const physics::Pose& p, const Vec3& centre, const Vec3& half)
{
    int v[8];
    // The bits of the corner's number choose its signs, bit 0 for x, bit 1 for y and bit 2 for z:
    // corner 5 is (+, -, +). The face table below relies on this numbering.
    for (int i = 0; i < 8; ++i)
        v[i] = s.Add(p.Apply(centre + half * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1)));
    const Vec3 mid = p.Apply(centre);
    SolidBox box{mid, {}};
    // Each half axis is the difference of two transformed points, so it carries the pose's
    // rotation and scale. A box with no extent along an axis gets a zero vector here, which
    // FillBoxes treats as having no inside.
    for (int a = 0; a < 3; ++a) {
        Vec3 h(0.0f);
        h[a] = half[a];
        box.axes[a] = p.Apply(centre + h) - mid;
    }
    s.boxes.push_back(box);
    // Each face lists its corners in order around the rim, so triangles 0-1-2 and 0-2-3 cover it;
    // {2, 3, 7, 6} is the +y face. Winding does not matter here because Outward settles it.
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& f : faces) {
        s.Outward(v[f[0]], v[f[1]], v[f[2]], mid);
        s.Outward(v[f[0]], v[f[2]], v[f[3]], mid);
    }
}

// Approximates the sphere by 7 rings of 10 vertices, from the top pole to the bottom one. It
// records no SolidBox, so only the shell is rasterized.
void AddSphere(Soup& s, const Vec3& centre, float r)
{
    constexpr int kRings = 6, kSegments = 10;
    std::vector<int> ids;
    for (int i = 0; i <= kRings; ++i) {
        const float theta = glm::pi<float>() * float(i) / kRings;
        for (int j = 0; j < kSegments; ++j) {
            const float phi = glm::two_pi<float>() * float(j) / kSegments;
            ids.push_back(s.Add(
                centre + r * Vec3(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi))));
        }
    }
    for (int i = 0; i < kRings; ++i)
        for (int j = 0; j < kSegments; ++j) {
            const int a = ids[i * kSegments + j], b = ids[i * kSegments + (j + 1) % kSegments];
            const int c = ids[(i + 1) * kSegments + j], d = ids[(i + 1) * kSegments + (j + 1) % kSegments];
            // The first and last rings collapse to the poles, so one triangle of each quad there
            // has no area and is skipped. That leaves 100 triangles of the 120.
            if (i > 0) s.Outward(a, b, c, centre);
            if (i + 1 < kRings) s.Outward(b, d, c, centre);
        }
}

// Every enabled, solid collider without a body at or above it, on the surface's layers.
void Gather(const NavSurface& surface, Soup& soup)
{
    const GameObject& self = surface.gameObject();
    for (GameObject* go : self.engine().ObjectsInScene(self.SceneName())) {
        if (!Layers::IsLayerInMask(surface.GetSettings().Mask, go->Layer())) continue;
        for (const auto& comp : go->Components()) {
            const auto* c = dynamic_cast<const Collider*>(comp.get());
            if (!c || !c->IsActive() || c->IsTrigger() || go->GetComponentInParent<RigidBody>()) continue;
            const physics::Pose p = physics::WorldPose(go->transform());
            // Scale may be negative when an object is mirrored, while a radius must stay positive.
            // A sphere stays round by taking the largest factor: radius 0.5 under scale (1, -3, 2)
            // becomes 1.5.
            const Vec3 s = glm::abs(p.Scale);
            switch (c->ShapeKind()) {
            case Collider::Shape::Box:
                AddBox(soup, p, c->Center(), static_cast<const BoxCollider*>(c)->Size() * 0.5f);
                break;
            case Collider::Shape::Sphere:
                AddSphere(soup, p.Apply(c->Center()),
                          static_cast<const SphereCollider*>(c)->Radius() * std::max({s.x, s.y, s.z}));
                break;
            case Collider::Shape::Capsule: {
                const auto* cap = static_cast<const CapsuleCollider*>(c);
                // A capsule is stood in for by the box around it: radius 0.5 and height 2 along y
                // give half extents (0.5, 1, 0.5). The height never counts as less than the
                // diameter.
                Vec3 half(cap->Radius());
                half[static_cast<int>(cap->Direction())] = std::max(cap->Height() * 0.5f, cap->Radius());
                AddBox(soup, p, c->Center(), half);
                break;
            }
            case Collider::Shape::Mesh: {
                const auto* mesh = static_cast<const MeshCollider*>(c);
                // The mesh's indices start at zero, so they are shifted past the vertices already
                // in the soup. The base must be taken before the new vertices are added. Triangles
                // keep the mesh's own winding, as an open mesh has no centre to turn them away
                // from.
                const int base = static_cast<int>(soup.verts.size() / 3);
                for (const Vec3& v : mesh->Vertices()) soup.Add(p.Apply(v));
                for (std::uint32_t i : mesh->Indices()) soup.tris.push_back(base + static_cast<int>(i));
                break;
            }
            }
        }
    }
}

unsigned NextPow2(unsigned v)
{
    unsigned p = 1;
    while (p < v) p <<= 1;
    return p;
}

// Rounds down, but is exact for the powers of two NextPow2 returns: 20 tiles round up to 32, which
// gives 5 bits.
unsigned Log2(unsigned v)
{
    unsigned r = 0;
    while (v >>= 1) ++r;
    return r;
}

// The faces alone leave a box hollow: ground inside a roof or a step, with the roof's top as its
// ceiling, would become walkable land no one can reach, and an agent set down near the box could
// be snapped into it. Every column of cells inside a box is filled solid up to just under its top.
void FillBoxes(rcContext& ctx, const Soup& soup, const rcConfig& cfg, rcHeightfield& hf)
{
    for (const SolidBox& box : soup.boxes) {
        float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
        for (int i = 0; i < 8; ++i) {
            // All eight corners are visited to find the world-axis bounds of a box that may be
            // rotated. These only limit which columns are tried; the test per column decides.
            Vec3 corner = box.centre;
            for (int a = 0; a < 3; ++a) corner += box.axes[a] * (i & (1 << a) ? 1.0f : -1.0f);
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], corner[a]);
                hi[a] = std::max(hi[a], corner[a]);
            }
        }
        // The cell range is clipped to this tile's heightfield, whose origin already includes the
        // border. A box wholly outside gives an empty range and the loops do nothing.
        const int x0 = std::max(0, static_cast<int>(std::floor((lo[0] - cfg.bmin[0]) / cfg.cs)));
        const int x1 = std::min(hf.width - 1, static_cast<int>(std::floor((hi[0] - cfg.bmin[0]) / cfg.cs)));
        const int z0 = std::max(0, static_cast<int>(std::floor((lo[2] - cfg.bmin[2]) / cfg.cs)));
        const int z1 = std::min(hf.height - 1, static_cast<int>(std::floor((hi[2] - cfg.bmin[2]) / cfg.cs)));
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                // Where the vertical line through the cell's middle is inside the box.
                const Vec3 at(cfg.bmin[0] + (x + 0.5f) * cfg.cs, 0.0f, cfg.bmin[2] + (z + 0.5f) * cfg.cs);
                // Starts with the whole vertical line and lets each of the three axes cut it down.
                // What remains between y0 and y1 is the part inside the box.
                float y0 = -1e30f, y1 = 1e30f;
                bool inside = true;
                for (const Vec3& axis : box.axes) {
                    const float len2 = glm::dot(axis, axis);
                    if (len2 <= 0.0f) {
                        inside = false;
                        break;
                    }
                    // Position along the axis, -1 to 1 inside: d + y * k.
                    const float d = glm::dot(at - box.centre, axis) / len2;
                    const float k = axis.y / len2;
                    // An axis lying flat puts no limit on y, and dividing by k would blow up. The
                    // column is then within that pair of faces at every height or at none.
                    if (std::abs(k) < 1e-9f) {
                        if (std::abs(d) > 1.0f) inside = false;
                        continue;
                    }
                    // For centre height 3 and axis (0, 2, 0), d is -1.5 and k is 0.5, so the line
                    // is inside from y = 1 to y = 5. A downward axis gives the two ends in
                    // reverse, hence the swap.
                    float a = (-1.0f - d) / k, b = (1.0f - d) / k;
                    if (a > b) std::swap(a, b);
                    y0 = std::max(y0, a);
                    y1 = std::min(y1, b);
                }
                if (!inside || y0 >= y1) continue;
                // Below the top face's own span, so that face keeps its walkable top.
                const float from = std::max(0.0f, std::floor((y0 - cfg.bmin[1]) / cfg.ch));
                // With cell height 0.5 and the bottom of the bounds at 0, an inside of 1 to 5
                // fills from 2 to 9, while the top face itself lies at 10. Boxes too thin to leave
                // anything between are skipped.
                const float to = std::floor((y1 - cfg.bmin[1]) / cfg.ch) - 1.0f;
                if (to <= from) continue;
                // Heights are clamped before the casts so they fit what a Recast span can store.
                // The filling is RC_NULL_AREA, so it blocks space without offering ground of its
                // own.
                const float most = static_cast<float>(RC_SPAN_MAX_HEIGHT);
                rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(std::min(from, most)),
                          static_cast<unsigned short>(std::min(to, most)), RC_NULL_AREA, 1);
            }
        }
    }
}

// One tile's mesh data for Detour, or nothing when the tile holds no walkable ground.
struct TileData {
    unsigned char* data = nullptr;
    int size = 0;
};

// Takes one tile through rasterizing, filtering, eroding, regions, contours and polygons to
// Detour's format. An empty result means either no walkable ground or a failed stage; the caller
// cannot tell which. Data that is returned belongs to the caller.
TileData BuildTile(rcContext& ctx, const rcConfig& base, const Soup& soup, const std::vector<int>& tris,
                   const float* tileMin, const float* tileMax, int tx, int ty, const NavSurface::Settings& s)
{
    rcConfig cfg = base;
    rcVcopy(cfg.bmin, tileMin);
    rcVcopy(cfg.bmax, tileMax);
    // The tile is built with a margin of its neighbours' geometry, so erosion and filtering near
    // its edge see what lies beyond and adjoining tiles meet. With 2 cells of radius the border is
    // 5 cells on each side.
    cfg.bmin[0] -= cfg.borderSize * cfg.cs;
    cfg.bmin[2] -= cfg.borderSize * cfg.cs;
    cfg.bmax[0] += cfg.borderSize * cfg.cs;
    cfg.bmax[2] += cfg.borderSize * cfg.cs;

    // Triangles whose box meets the tile's.
    std::vector<int> local;
    for (std::size_t t = 0; t < tris.size(); t += 3) {
        float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
        for (int k = 0; k < 3; ++k)
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], soup.verts[3 * tris[t + k] + a]);
                hi[a] = std::max(hi[a], soup.verts[3 * tris[t + k] + a]);
            }
        // Only x and z are compared, with the border included. Touching counts as overlap, so a
        // triangle on the edge of two tiles goes to both.
        if (hi[0] < cfg.bmin[0] || lo[0] > cfg.bmax[0] || hi[2] < cfg.bmin[2] || lo[2] > cfg.bmax[2]) continue;
        local.insert(local.end(), {tris[t], tris[t + 1], tris[t + 2]});
    }
    if (local.empty()) return {};
    const int ntris = static_cast<int>(local.size() / 3);
    const int nverts = static_cast<int>(soup.verts.size() / 3);

    TileData out;
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    // A loop that runs once, so any failing stage can break straight to the frees below. Pointers
    // of stages not reached are still null, which Recast's free functions accept.
    do {
        if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) break;
        // Triangles start as unwalkable and only those within the slope limit are marked. Steep
        // ones are rasterized all the same, because they still block the way.
        std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, soup.verts.data(), nverts, local.data(), ntris,
                                areas.data());
        if (!rcRasterizeTriangles(&ctx, soup.verts.data(), nverts, local.data(), areas.data(), ntris, *solid,
                                  cfg.walkableClimb))
            break;
        // The filling comes after the faces and before the filters, so the clearance tests below
        // already see the insides of boxes as solid.
        FillBoxes(ctx, soup, cfg, *solid);
        // This filter runs first because it makes low steps beside walkable ground walkable; the
        // next two then take away ledges and places too low to stand in.
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
        chf = rcAllocCompactHeightfield();
        if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) break;
        // Shrinking the ground by the agent's radius lets paths treat the agent as a point: its
        // centre cannot come closer than that to a wall or a drop.
        if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) break;
        if (!rcBuildRegionsMonotone(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) break;
        cset = rcAllocContourSet();
        if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) break;
        if (cset->nconts == 0) break;
        pmesh = rcAllocPolyMesh();
        if (!rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) break;
        dmesh = rcAllocPolyMeshDetail();
        if (!rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) break;
        // Detour indexes a tile's vertices with 16 bits, so a tile with 65535 or more cannot be
        // stored.
        if (pmesh->npolys == 0 || pmesh->nverts >= 0xffff) break;
        // Recast leaves the flags at zero, and a query filter passes only polygons that share a
        // flag with it. Without this step no search would find any ground.
        for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkable : 0;

        dtNavMeshCreateParams p;
        // Zeroing leaves the off-mesh connection fields empty, as they are not set below.
        std::memset(&p, 0, sizeof p);
        p.verts = pmesh->verts;
        p.vertCount = pmesh->nverts;
        p.polys = pmesh->polys;
        p.polyAreas = pmesh->areas;
        p.polyFlags = pmesh->flags;
        p.polyCount = pmesh->npolys;
        p.nvp = pmesh->nvp;
        p.detailMeshes = dmesh->meshes;
        p.detailVerts = dmesh->verts;
        p.detailVertsCount = dmesh->nverts;
        p.detailTris = dmesh->tris;
        p.detailTriCount = dmesh->ntris;
        // These three are in world units, unlike the fields of the same names in cfg, which count
        // cells.
        p.walkableHeight = s.AgentHeight;
        p.walkableRadius = s.AgentRadius;
        p.walkableClimb = s.AgentClimb;
        p.tileX = tx;
        p.tileY = ty;
        // The polygon mesh's bounds no longer include the border, and its vertices are measured
        // from them. Using cfg.bmin here would shift the tile by the border's width.
        rcVcopy(p.bmin, pmesh->bmin);
        rcVcopy(p.bmax, pmesh->bmax);
        p.cs = cfg.cs;
        p.ch = cfg.ch;
        p.buildBvTree = true;
        if (!dtCreateNavMeshData(&p, &out.data, &out.size)) out = {};
    } while (false);
    rcFreePolyMeshDetail(dmesh);
    rcFreePolyMesh(pmesh);
    rcFreeContourSet(cset);
    rcFreeCompactHeightfield(chf);
    rcFreeHeightField(solid);
    return out;
}

// FNV-1a over the bytes of plain values.
class Hasher {
public:
    template <class T>
    void Add(const T& value)
    {
        // The bytes are taken as they lie in memory, so a type with padding must not be passed,
        // and 0.0f and -0.0f hash differently.
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(T); ++i) m_Hash = (m_Hash ^ bytes[i]) * 1099511628211ull;
    }
    template <class T>
    void AddAll(const std::vector<T>& values)
    {
        // The count goes in first, so that {1}, {2, 3} and {1, 2}, {3} do not hash alike.
        Add(values.size());
        for (const T& v : values) Add(v);
    }
    std::uint64_t Value() const { return m_Hash; }

private:
    std::uint64_t m_Hash = 14695981039346656037ull;
};

// The baked file: this header, then for each tile its byte count and Detour's tile data.
struct BakedHeader {
    char magic[4];
    std::uint32_t version;
    // Tells whether the file still fits the scene. It covers the inputs of Build but not its code
    // or fixed constants, so a change to those needs a new kBakedVersion for old files to be
    // rejected.
    std::uint64_t sourceHash;
    dtNavMeshParams params;
    std::int32_t tileCount;
};
constexpr char kBakedMagic[4] = {'L', 'S', 'N', 'V'};
constexpr std::uint32_t kBakedVersion = 1;
// 64 MiB, a ceiling on the size read from the file before that much memory is allocated.
constexpr std::int32_t kMaxBakedTileBytes = 64 << 20;

}  // namespace

// Detour allocates these objects with its own allocator, so they must go back through its free
// functions and not through delete.
void NavSurface::MeshDeleter::operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
void NavSurface::QueryDeleter::operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }

NavSurface::NavSurface(GameObject& owner) : NavSurface(owner, Settings{}) {}

NavSurface::NavSurface(GameObject& owner, const Settings& settings)
    : Component(owner), m_World(owner.engine().Navigation()), m_Settings(settings)
{
    // The world holds this pointer until the destructor erases it, so the world has to outlive the
    // surface.
    m_World.m_Surfaces.push_back(this);
}

NavSurface::~NavSurface() { std::erase(m_World.m_Surfaces, this); }

// Drops the mesh, which no longer fits the settings, but does not rebuild it. The query goes
// before the mesh it points into, and m_Tried is cleared so that the surface counts as not yet
// built.
void NavSurface::SetSettings(const Settings& settings)
{
    m_Settings = settings;
    m_Tried = false;
    m_Query.reset();
    m_Mesh.reset();
    m_TileCount = 0;
}

// Discards the old mesh before anything else, so a failed build leaves the surface without one.
// Each failure gives a warning and returns false; m_Tried is set either way.
bool NavSurface::Build()
{
    m_Query.reset();
    m_Mesh.reset();
    m_TileCount = 0;
    m_Tried = true;
    const Settings& s = m_Settings;
    Soup soup;
    Gather(*this, soup);
    const std::string who = "NavSurface on '" + gameObject().Name() + "'";
    if (soup.tris.empty()) {
        m_World.Warn(who + ": no walkable colliders on its layers; no mesh");
        return false;
    }
    float bmin[3], bmax[3];
    rcCalcBounds(soup.verts.data(), static_cast<int>(soup.verts.size() / 3), bmin, bmax);
    // Explicit bounds replace those of the geometry, even where they are larger. The size is taken
    // without its sign: centre 10 and size -4 give 8 to 12.
    if (s.BoundsCenter) {
        for (int a = 0; a < 3; ++a) {
            bmin[a] = (*s.BoundsCenter)[a] - std::abs(s.BoundsSize[a]) * 0.5f;
            bmax[a] = (*s.BoundsCenter)[a] + std::abs(s.BoundsSize[a]) * 0.5f;
        }
    }
    rcConfig cfg;
    std::memset(&cfg, 0, sizeof cfg);
    cfg.cs = std::max(s.CellSize, 0.01f);
    cfg.ch = std::max(s.CellHeight, 0.01f);
    cfg.walkableSlopeAngle = std::clamp(s.AgentSlope, 0.0f, 89.0f);
    // Rounding goes to the cautious side: height and radius up, climb down. At cell height 0.3 an
    // agent 2 high needs 7 cells, and a climb of 0.4 allows only 1.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.AgentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.AgentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.AgentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 0.5f;  // voxels: edges stay close to the eroded outline
    // Region sizes count cells. At cell size 0.2 an isolated patch under 64 cells, 2.56 square
    // metres, is dropped, and regions under 400 cells are merged into neighbours where possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = std::max(8, static_cast<int>(s.TileSize / cfg.cs));
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.width;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;

    // The tile's true width follows from whole cells: a size of 10 with cells of 0.3 gives 33
    // cells, so 9.9. Using the setting itself would leave gaps between tiles.
    const float tileWorld = float(cfg.tileSize) * cfg.cs;
    const double across = std::ceil((double(bmax[0]) - bmin[0]) / tileWorld);
    const double deep = std::ceil((double(bmax[2]) - bmin[2]) / tileWorld);
    // The counts stay in double until this test, as a huge area would overflow an int. Writing the
    // comparisons negated also turns away NaN. The limit is 16384 tiles.
    if (!(across * deep <= double(1 << 14)) || !(bmax[1] - bmin[1] < 1e5f)) {
        m_World.Warn(who + ": the area needs more tiles than a mesh holds; make the tiles larger or bound it");
        return false;
    }
    // An area with no extent along one axis still gets one row of tiles.
    const int tw = std::max(1, static_cast<int>(across));
    const int th = std::max(1, static_cast<int>(deep));
    // Tile and polygon numbers share 22 bits of a Detour reference, the rest being its salt. A
    // grid of 5 by 4 is 20 tiles, which takes 5 bits and leaves 17, or 131072 polygons a tile.
    const unsigned tileBits = std::min(14u, Log2(NextPow2(static_cast<unsigned>(tw * th))));
    dtNavMeshParams params;
    std::memset(&params, 0, sizeof params);
    rcVcopy(params.orig, bmin);
    params.tileWidth = tileWorld;
    params.tileHeight = tileWorld;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (22 - tileBits);
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(&params))) {
        m_World.Warn(who + ": the mesh could not be set up");
        return false;
    }
    rcContext ctx(false);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            const float tmin[3] = {bmin[0] + x * tileWorld, bmin[1], bmin[2] + y * tileWorld};
            const float tmax[3] = {bmin[0] + (x + 1) * tileWorld, bmax[1], bmin[2] + (y + 1) * tileWorld};
            TileData tile = BuildTile(ctx, cfg, soup, soup.tris, tmin, tmax, x, y, s);
            // A tile without data is normal, for instance over a gap, and simply leaves its place
            // in the grid empty.
            if (!tile.data) continue;
            // With DT_TILE_FREE_DATA the mesh owns the data once the tile is added. If adding
            // fails the ownership stays here, so the data is freed.
            if (dtStatusFailed(mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr)))
                dtFree(tile.data);
            else
                ++m_TileCount;
        }
    if (m_TileCount == 0) {
        m_World.Warn(who + ": nothing walkable on its layers; no mesh");
        return false;
    }
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), 4096))) {
        m_World.Warn(who + ": the mesh query could not be set up");
        return false;
    }
    // Moving the owner does not move the mesh object, so the pointer the query was initialised
    // with stays valid.
    m_Mesh = std::move(mesh);
    m_Query = std::move(query);
    return true;
}

// Gathers the scene afresh, so the result describes the colliders as they stand now. Vertices are
// hashed in the order they are gathered, so a different order of objects also gives a different
// hash.
std::uint64_t NavSurface::SourceHash() const
{
    Soup soup;
    Gather(*this, soup);
    Hasher h;
    h.AddAll(soup.verts);
    h.AddAll(soup.tris);
    h.Add(soup.boxes.size());
    for (const SolidBox& box : soup.boxes) {
        h.Add(box.centre);
        for (const Vec3& axis : box.axes) h.Add(axis);
    }
    const Settings& s = m_Settings;
    // The settings go in one by one, which keeps any padding inside the struct out of the hash. A
    // new setting that affects the mesh must be added here too.
    for (float v : {s.AgentRadius, s.AgentHeight, s.AgentClimb, s.AgentSlope, s.CellSize, s.CellHeight, s.TileSize})
        h.Add(v);
    h.Add(s.Mask);
    h.Add(s.BoundsCenter.has_value());
    if (s.BoundsCenter) h.Add(*s.BoundsCenter);
    h.Add(s.BoundsSize);
    return h.Value();
}

// Returns false without a mesh. The hash is taken now and not when the mesh was built, so save
// before any collider changes; otherwise the file would claim to match geometry it was not made
// from.
bool NavSurface::SaveBaked(const std::filesystem::path& file) const
{
    if (!m_Mesh) return false;
    const dtNavMesh& mesh = *m_Mesh;
    BakedHeader header;
    // The header is written as raw memory, so its padding is zeroed too, keeping stray bytes out
    // of the file.
    std::memset(&header, 0, sizeof header);
    std::memcpy(header.magic, kBakedMagic, sizeof kBakedMagic);
    header.version = kBakedVersion;
    header.sourceHash = SourceHash();
    header.params = *mesh.getParams();
    // The mesh has slots for maxTiles, some possibly empty. The same test is used here and in the
    // writing loop, so the count in the header agrees with the tiles that follow.
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile != nullptr && tile->header != nullptr && tile->dataSize > 0) ++header.tileCount;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile == nullptr || tile->header == nullptr || tile->dataSize <= 0) continue;
        const std::int32_t size = tile->dataSize;
        out.write(reinterpret_cast<const char*>(&size), sizeof size);
        out.write(reinterpret_cast<const char*>(tile->data), size);
    }
    return static_cast<bool>(out);
}

// The current mesh is replaced only after the whole file has been read; every other result leaves
// it as it was. A file that cannot be opened counts as Missing.
NavSurface::BakedLoad NavSurface::LoadBaked(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return BakedLoad::Missing;
    BakedHeader header;
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    if (!in || std::memcmp(header.magic, kBakedMagic, sizeof kBakedMagic) != 0 || header.version != kBakedVersion ||
        header.tileCount < 0 || header.params.maxTiles < header.tileCount)
        return BakedLoad::Unreadable;
    // Compared only after the header has proved readable, since hashing means gathering the whole
    // scene.
    if (header.sourceHash != SourceHash()) return BakedLoad::Stale;
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(&header.params))) return BakedLoad::Unreadable;
    int tiles = 0;
    for (std::int32_t i = 0; i < header.tileCount; ++i) {
        std::int32_t size = 0;
        in.read(reinterpret_cast<char*>(&size), sizeof size);
        if (!in || size <= 0 || size > kMaxBakedTileBytes) return BakedLoad::Unreadable;
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<std::size_t>(size), DT_ALLOC_PERM));
        if (data == nullptr) return BakedLoad::Unreadable;
        in.read(reinterpret_cast<char*>(data), size);
        // The mesh takes over the data only on success, so a failed tile is freed here. Tiles
        // added earlier go with the local mesh on return.
        if (!in || dtStatusFailed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            return BakedLoad::Unreadable;
        }
        ++tiles;
    }
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), 4096))) return BakedLoad::Unreadable;
    m_Mesh = std::move(mesh);
    m_Query = std::move(query);
    m_TileCount = tiles;
    m_Tried = true;
    return BakedLoad::Loaded;
}

// Anything but a loaded file leads to a build on the spot and a warning that gives the reason. The
// time reported covers Build alone, not the attempt to load.
void NavSurface::LoadBakedOrBuild(const std::filesystem::path& file)
{
    const BakedLoad load = LoadBaked(file);
    if (load == BakedLoad::Loaded) return;
    const auto start = std::chrono::steady_clock::now();
    Build();
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    const char* why = load == BakedLoad::Missing ? "missing" : load == BakedLoad::Stale ? "stale" : "unreadable";
    m_World.Warn("NavSurface on '" + gameObject().Name() + "': the baked mesh " + file.string() + " is " + why +
                 "; built at load in " + std::to_string(ms) + " ms");
}

std::filesystem::path NavSurface::BakedFileOf(const std::filesystem::path& sceneFile, int index)
{
    std::filesystem::path file = sceneFile;
    // Index 0 swaps the extension, so level.json gives level.nav; index 2 gives level.2.nav,
    // keeping several surfaces of one scene apart.
    file.replace_extension(index == 0 ? ".nav" : "." + std::to_string(index) + ".nav");
    return file;
}

// Searches a box reaching `reach` to each side and `reachUp` both up and down from the point.
// Gives nothing when there is no mesh or no polygon in that box.
std::optional<Vec3> NavSurface::Nearest(const Vec3& p, float reach, float reachUp) const
{
    if (!m_Query) return std::nullopt;
    dtQueryFilter filter;
    const float ext[3] = {reach, reachUp, reach};
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success even when it finds no polygon, so the reference has to be tested as
    // well. Passing &p.x relies on Vec3 holding its three floats in a row.
    if (dtStatusFailed(m_Query->findNearestPoly(&p.x, ext, &filter, &ref, nearest)) || !ref) return std::nullopt;
    return Vec3(nearest[0], nearest[1], nearest[2]);
}

}  // namespace eng
