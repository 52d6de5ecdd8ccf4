#pragma once
#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace eng {

class NavWorld;

// The walkable ground of a scene for agents of one size. When the scene is built (at the latest
// when an agent first needs it) Recast makes a tiled Detour mesh from the enabled, solid, static
// colliders of the scene on the surface's layers; destroying the surface (unloading its scene)
// frees the mesh.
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
