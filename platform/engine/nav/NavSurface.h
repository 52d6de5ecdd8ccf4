#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace eng {

class NavWorld;

// The walkable ground of a scene for agents of one size. Recast makes a tiled Detour mesh from the
// enabled, solid, static colliders of the scene on the surface's layers; destroying the surface
// (unloading its scene) frees the mesh. A scene loaded by the SceneManager takes its mesh from the
// baked file beside it ("Desert.json" -> "Desert.nav") when that file was made from the same
// triangles and settings, and builds it at load otherwise; a surface made some other way is built
// when an agent first needs it.
class NavSurface : public Component {
public:
    static constexpr const char* TypeName = "NavSurface";

    struct Settings {
        float AgentRadius = 0.5f;        // m; the mesh keeps this far from walls
        float AgentHeight = 2.0f;        // m of headroom
        float AgentClimb = 0.4f;         // m of step
        float AgentSlope = 45.0f;        // degrees of walkable slope
        float CellSize = 0.25f;          // m across
        float CellHeight = 0.1f;         // m; agents stand up to this high above the ground
        float TileSize = 32.0f;          // m across a tile
        LayerMask Mask = ~LayerMask{0};  // the layers whose colliders make the ground
        // World box the mesh is built within; the colliders' own extent when none.
        std::optional<Vec3> BoundsCenter;
        Vec3 BoundsSize{0.0f};
    };

    explicit NavSurface(GameObject& owner);
    NavSurface(GameObject& owner, const Settings& settings);
    ~NavSurface() override;

    const Settings& GetSettings() const { return m_Settings; }
    void SetSettings(const Settings& settings);

    // Builds the mesh now from what the scene holds (again when built before). False, with a
    // warning, when there is nothing walkable.
    bool Build();
    bool IsBuilt() const { return m_Query != nullptr; }
    // A build was tried since the settings last changed (agents build a surface on first need, once).
    bool BuildTried() const { return m_Tried; }
    int TileCount() const { return m_TileCount; }

    // The triangles and solid boxes the mesh is made from and the settings it is made with, as one
    // number: a baked file headed by another number is stale.
    std::uint64_t SourceHash() const;
    // Writes the built mesh, headed by its source hash. False when there is none or on a write error.
    bool SaveBaked(const std::filesystem::path& file) const;
    enum class BakedLoad { Loaded, Missing, Stale, Unreadable };
    // Takes the mesh from the file when it is whole and headed by this surface's source hash;
    // anything else leaves the surface as it was.
    BakedLoad LoadBaked(const std::filesystem::path& file);
    // The mesh from the baked file, or, when that is missing, stale or unreadable, built now with
    // one line saying why.
    void LoadBakedOrBuild(const std::filesystem::path& file);
    // The baked file of the `index`-th surface of a scene file: beside it, ".nav" for the first,
    // ".<index>.nav" for the others.
    static std::filesystem::path BakedFileOf(const std::filesystem::path& sceneFile, int index);

    // The point of the mesh nearest to `p` within `reach` metres across and `reachUp` up and down;
    // nothing when none is.
    std::optional<Vec3> Nearest(const Vec3& p, float reach = 2.0f, float reachUp = 4.0f) const;

    dtNavMeshQuery* Query() const { return m_Query.get(); }

private:
    struct MeshDeleter {
        void operator()(dtNavMesh* m) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* q) const;
    };
    NavWorld& m_World;
    Settings m_Settings;
    std::unique_ptr<dtNavMesh, MeshDeleter> m_Mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> m_Query;
    int m_TileCount = 0;
    bool m_Tried = false;
};

}  // namespace eng
