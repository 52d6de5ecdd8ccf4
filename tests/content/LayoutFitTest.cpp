// The shipped layouts fit their scenes as physics and navigation see them: the player stands on a
// roof behind cover he sees over, every target stands where its kind can (on the mesh, the ground,
// the water or in the air), every target of an area is in view from its hide point within the
// look limits and the far clip, every path keeps to the ground, the water or the air, and the
// player's walk from one hide point to the next takes the short way.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/tables/DRScene.h"
#include "game/data/tables/DRTarget.h"
#include "game/models/LevelLayoutText.h"
#include "game/targets/HelicopterFollowPoints.h"
#include "game/targets/MachineComponents.h"
#include "game/targets/SceneSetPieceManager.h"
#include "game/targets/SceneTower.h"
#include "game/targets/SceneTowerTrigger.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/nav/NavAgent.h"
#include "platform/engine/nav/NavComponents.h"
#include "platform/engine/nav/NavSurface.h"
#include "platform/engine/nav/NavWorld.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/PhysicsComponents.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/rig/RigComponents.h"
#include "platform/rig/SmoothPath.h"
#include "platform/rig/VirtualCamera.h"
#include "tests/content/ContentSupport.h"
#include "tools/contentgen/Levels.h"

namespace {

using namespace content_test;
using namespace game;
using eng::Vec3;

// Both limits are in metres. The first bounds how far a target or a ground route may be from the
// surface it belongs to, the second how low a flying route may pass over land.
constexpr float kMaxOffGround = 0.5f;
constexpr float kMinAboveLand = 10.0f;
// Water is not among the solid layers, so a look down over the sea finds the bed, which is how a
// boat's depth is measured.
const eng::LayerMask kSolid = eng::Layers::MaskOf(eng::Layers::kScenery) | eng::Layers::MaskOf(eng::Layers::kNoShadow);
const eng::LayerMask kWater = eng::Layers::MaskOf(eng::Layers::kWater);

enum class Moves { Ground, Water, Air };

// A kind not named here counts as walking on the ground, so a new boat or aircraft has to be added
// or its route is held to the land. Hung cargo falls under Ground too and is excused where targets
// are placed.
Moves HowItMoves(TargetType t)
{
    switch (t) {
    case TargetType::TargetBoat1:
    case TargetType::TargetBoat2: return Moves::Water;
    case TargetType::TargetHelicopter:
    case TargetType::TargetHelicopterOneHit:
    case TargetType::TargetHelicopterOneHitTake:
    case TargetType::TargetUAV: return Moves::Air;
    default: return Moves::Ground;
    }
}

// Three checks rest on this list: the height aimed at on a target, whose health a falling tower
// must beat, and who may ride a helicopter. A kind left out is aimed at 1 m above its point.
bool IsHumanKind(TargetType t)
{
    switch (t) {
    case TargetType::Target1:
    case TargetType::Target2:
    case TargetType::Target3:
    case TargetType::TargetDefent:
    case TargetType::TargetArmsdealer:
    case TargetType::TargetBrask:
    case TargetType::TargetTattooGuy:
    case TargetType::TargetHostage: return true;
    default: return false;
    }
}

// One scene kind loaded into an engine of its own, with the lookups and ray casts the tests ask of
// it. Nothing here ticks the engine, so the checks see the scene as it was built. The warning sink
// holds this object's address, so it must not be moved.
class LevelScene {
public:
    explicit LevelScene(const std::string& kind) : m_Kind(kind)
    {
        // Of the game's own types only the set pieces and markers are built here: a fault in one of
        // those is kept, the others' "unknown type" notes are not.
        m_Registry.SetWarningSink([this](std::string_view w) {
            // The choice goes by the wording of the registry's messages: one that says "skipped"
            // is a fault unless it also says "unknown component type". Rewording those messages
            // would change what is kept here.
            if (w.find("skipped") != std::string_view::npos &&
                w.find("unknown component type") == std::string_view::npos)
                m_Faults.emplace_back(w);
        });
        m_Engine.Assets().AddRoot(kAssets);
        eng::RegisterPhysicsComponents(m_Registry);
        eng::RegisterNavComponents(m_Registry);
        rig::RegisterRigComponents(m_Registry);
        RegisterMachineComponents(m_Registry);
        std::string error;
        const auto doc = eng::SceneLoader::ReadAsset(kAssets, "scenes/Levels/" + kind + ".json", error);
        EXPECT_TRUE(doc) << error;
        // When the scene cannot be read the failure is recorded and the object stays usable but
        // empty, so a later Find gives null.
        if (doc) eng::SceneLoader::Build(*doc, m_Engine, m_Registry, kind);
    }

    const std::vector<std::string>& Faults() const { return m_Faults; }
    template <class T>
    std::vector<T*> All()
    {
        // An object adds at most one entry, since GetComponent gives a single component.
        std::vector<T*> out;
        for (eng::GameObject* go : m_Engine.ObjectsInScene(m_Kind))
            if (T* c = go->GetComponent<T>()) out.push_back(c);
        return out;
    }

    eng::Transform* Find(const std::string& path)
    {
        // "CameraRig/FollowCamera" is split at its first slash: a root object named CameraRig is
        // looked for, and the rest is left to its transform. A path with no slash gives the root
        // itself. The first root of that name decides, so root names need to be unique.
        const auto slash = path.find('/');
        for (eng::GameObject* go : m_Engine.ObjectsInScene(m_Kind))
            if (!go->transform().Parent() && go->Name() == path.substr(0, slash))
                return slash == std::string::npos ? &go->transform() : go->transform().Find(path.substr(slash + 1));
        return nullptr;
    }
    eng::NavSurface* Surface()
    {
        // A scene has to hold exactly one navigation surface; none or several give null. The mesh
        // is built on the first call, which the layout test makes before it measures any walk.
        auto& surfaces = m_Engine.Navigation().Surfaces();
        if (surfaces.size() != 1) return nullptr;
        if (!surfaces[0]->IsBuilt()) surfaces[0]->Build();
        return surfaces[0];
    }
    // The length of the way an agent of the player's size walks between two points; none when
    // there is no way.
    std::optional<float> WayLength(const Vec3& from, const Vec3& to)
    {
        // One agent is made on first use and placed anew for each question. It becomes an object
        // of the scene, so All and Find go over it too from then on.
        if (m_Walker == nullptr) m_Walker = &m_Engine.CreateGameObject("Walker", m_Kind).AddComponent<eng::NavAgent>();
        if (!m_Walker->PlaceAt(from) || !m_Walker->GoTo(to)) return std::nullopt;
        // Read before the agent has taken a step, what remains is the whole way.
        return m_Walker->RemainingDistance();
    }
    // The scope's aim cast meets triggers on its layers too (a tower's trigger), so the sight checks
    // ask for them.
    std::optional<eng::RaycastHit> Cast(const Vec3& from, const Vec3& to, eng::LayerMask mask,
                                        eng::Triggers triggers = eng::Triggers::Ignore)
    {
        // The ray covers just the stretch between the two points, so anything beyond the second is
        // not met. The points must differ, because the direction is the difference divided by its
        // length.
        const Vec3 d = to - from;
        const float length = glm::length(d);
        return m_Engine.Physics().CastRay({from, d / length}, length, mask, triggers);
    }
    // Height of what is solid under the point, looking down from 50 m above it.
    std::optional<float> SolidBelow(const Vec3& p)
    {
        // For a point at height 10 the ray runs from 60 down to -190 and stops at the first solid
        // thing. Under a roof that is the roof and not the floor, so a point that is covered from
        // above fails the height checks.
        const auto hit = Cast(p + Vec3(0, 50, 0), p - Vec3(0, 200, 0), kSolid);
        if (!hit) return std::nullopt;
        return hit->Point.y;
    }

private:
    std::string m_Kind;
    eng::Engine m_Engine;
    eng::ComponentRegistry m_Registry;
    std::vector<std::string> m_Faults;
    // Owned by the engine through its game object; this is only a way back to it.
    eng::NavAgent* m_Walker = nullptr;
};

// A path's world points every metre along it, ends included.
std::vector<Vec3> Samples(const rig::SmoothPath& path)
{
    // A path of 2.5 m gives points at 0, 1, 2 and 2.5. The end is added apart from the loop, so a
    // path of no length still gives one point.
    std::vector<Vec3> out;
    const float length = path.PathLength();
    for (float d = 0.0f; d < length; d += 1.0f) out.push_back(path.EvaluatePosition(d, rig::PositionUnits::Distance));
    out.push_back(path.EvaluatePosition(length, rig::PositionUnits::Distance));
    return out;
}

// Brings an angle into -180 to 180, both ends included: 350 becomes -10. It is needed because the
// difference of two headings can come near a full turn either way.
float Wrap(float degrees)
{
    while (degrees > 180.0f) degrees -= 360.0f;
    while (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}

// The parameter is the scene kind, which names the Scene row, the scene file and the layout file
// alike.
class LayoutFit : public ::testing::TestWithParam<std::string> {};

// The areas of a level have to be visited in order, because the last hide point walked to and the
// place where a carrier hovers pass from one area to the next. Each area settles the player's eye
// first, and the targets are then judged from that eye.
TEST_P(LayoutFit, HidePointsTargetsSightAndPathsFitTheScene)
{
    const std::string kind = GetParam();
    const auto scenes = LoadTable<DRScene>("Scene");
    const DRScene* row = scenes->FindDataRow([&](const DRScene& s) { return s.EnumName() == kind; });
    ASSERT_NE(row, nullptr);
    const float farClip = static_cast<float>(row->ShootFarClipPlane());

    LevelScene scene(kind);
    eng::NavSurface* surface = scene.Surface();
    ASSERT_NE(surface, nullptr);
    const auto text = LevelLayoutText::Read(ReadFile(kAssets / AssetPaths::GetLevelDataAsset(kind)));
    ASSERT_TRUE(text.Ok());
    // Each scene kind has ten levels.
    ASSERT_EQ(text.Entries.size(), 10u);
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the faults themselves.
    EXPECT_EQ(scene.Faults(), std::vector<std::string>{});
    // Riders sit in their helicopter, so they stand where it does.
    std::map<eng::GameObject*, eng::GameObject*> rides;
    // Turns each group round into a lookup from rider to helicopter point, so that a target can be
    // recognised as a rider when its turn comes.
    for (const HelicopterFollowPoints* group : scene.All<HelicopterFollowPoints>())
        for (eng::GameObject* rider : group->FollowTargetPoints) rides[rider] = group->HelicopterPoint;

    eng::Transform* followCamera = scene.Find("CameraRig/FollowCamera");
    ASSERT_NE(followCamera, nullptr);
    // Only this camera's offset is used. It is turned by each hide point's rotation below, which
    // gives the place the camera would have behind the player there.
    const auto* follow = followCamera->gameObject().GetComponent<rig::VirtualCamera>();
    ASSERT_NE(follow, nullptr);

    for (const LevelSerializationEntry& entry : text.Entries) {
        ASSERT_TRUE(entry.LevelData);
        // Both are declared inside the level's loop, so nothing carries over from one level to the
        // next.
        std::optional<Vec3> hover;
        std::optional<Vec3> walkedFrom;  // the last hide point the player walked to
        for (const SceneSerializationAreaData& area : entry.LevelData->m_ScenesAreaDatas) {
            const std::string where =
                kind + " level " + std::to_string(entry.LevelId) + " area " + std::to_string(area.m_AreaId);
            SCOPED_TRACE(where);
            const PlayerPointData& player = area.m_PlayerPointData;
            eng::Transform* hide = scene.Find(player.m_PlayerHidePointTransform);
            ASSERT_NE(hide, nullptr) << player.m_PlayerHidePointTransform;
            const Vec3 feet = hide->Position();
            const Vec3 forward = hide->Forward();
            // The height comes from the generator's own function, so a change of stance height
            // there moves the eye in this check as well.
            const float eyeHeight = contentgen::StanceEyeHeight(static_cast<int>(player.m_BlindageType));
            const Vec3 eye = feet + Vec3(0, eyeHeight, 0);

            // There are three cases: the player walks to the hide point, a carrier flies him there
            // along a path, or he is still aboard a carrier that an earlier area brought.
            if (player.m_CarrierType == CarrierType::None) {
                if (walkedFrom) {
                    // The walk from the last hide point takes the short way, not around the roofs.
                    const float straight = glm::length(feet - *walkedFrom);
                    const auto way = scene.WayLength(*walkedFrom, feet);
                    ASSERT_TRUE(way) << "no way from the last hide point";
                    // The way may be twice the straight line plus 4 m: 10 m apart allows a walk of
                    // 24 m. The fixed part keeps short walks from failing over one small detour.
                    EXPECT_LE(*way, 2.0f * straight + 4.0f) << "a walk of " << *way << " m for " << straight << " m";
                }
                walkedFrom = feet;
                const auto under = scene.SolidBelow(feet + Vec3(0, 0.2f, 0));
                ASSERT_TRUE(under);
                // The hide point is held to 5 cm, far closer than the half metre allowed to
                // targets.
                EXPECT_NEAR(*under, feet.y, 0.05f) << "the hide point does not stand on a surface";
                // The third-person view before the scope opens: clear of land and scenery, on the player.
                const Vec3 camera = feet + hide->Rotation() * follow->FollowOffset();
                // No ground at all under the camera is accepted. The look down begins 50 m above
                // it, so a roof overhead also fails: with the camera at 5 and a roof at 8, the
                // height found is not below 4.5.
                const auto ground = scene.SolidBelow(camera);
                EXPECT_TRUE(!ground || *ground < camera.y - 0.5f) << "the follow camera stands in something";
                // The ray ends 1 m above the feet, on the player's body, so the surface he stands
                // on does not count as being in the way.
                const auto between = scene.Cast(camera, feet + Vec3(0, 1.0f, 0), kSolid);
                EXPECT_FALSE(between) << (between && between->GetCollider()
                                              ? between->GetCollider()->gameObject().Name()
                                              : "")
                                      << " stands between the follow camera and the player";
                // Area 0 is excused from having cover.
                if (area.m_AreaId > 0) {
                    // Cover within reach in front, low enough to see over.
                    const Vec3 flat = glm::normalize(Vec3(forward.x, 0, forward.z));
                    // The low ray must strike something within 2 m and the one at eye height must
                    // not, so the top of the cover has to lie between the two. Both run level,
                    // whatever the slope of the hide point's forward.
                    const Vec3 low = eye - Vec3(0, contentgen::kCoverBelowEye + 0.1f, 0);
                    EXPECT_TRUE(scene.Cast(low, low + flat * 2.0f, kSolid)) << "no cover in front";
                    EXPECT_FALSE(scene.Cast(eye, eye + flat * 2.0f, kSolid)) << "the cover hides the view";
                }
            } else if (!player.VehiclePath.empty()) {
                // Once the player is carried, his last walked hide point no longer tells where he
                // comes from, so the next walk is not measured from it.
                walkedFrom.reset();
                // The carrier flies once, from the level's start to where it hovers.
                EXPECT_EQ(area.m_AreaId, 0) << "a carrier flies from the level's start";
                eng::Transform* flight = scene.Find(player.VehiclePath);
                ASSERT_NE(flight, nullptr) << player.VehiclePath;
                const auto* path = flight->gameObject().GetComponent<rig::SmoothPath>();
                ASSERT_NE(path, nullptr);
                ASSERT_FALSE(path->Waypoints().empty());
                EXPECT_LT(glm::length(path->WaypointPosition(0) - feet), 3.0f) << "the flight starts elsewhere";
                // The last waypoint is where the carrier stays, and later areas without a path are
                // compared with it. The check for waypoints above keeps the index from being -1.
                hover = path->WaypointPosition(static_cast<int>(path->Waypoints().size()) - 1);
            } else {
                // Later areas only arrive: they are fought from where it hovers.
                ASSERT_TRUE(hover) << "carried with no flight before";
                // The carrier does not move between areas, so a later hide point has to be at the
                // same spot to within 5 cm.
                EXPECT_LT(glm::length(*hover - feet), 0.05f) << "not where the carrier hovers";
            }

            for (const TargetSerializableData& point : area.m_TargetPointDatas) {
                SCOPED_TRACE(point.m_TargetPointTransform);
                eng::Transform* at = scene.Find(point.m_TargetPointTransform);
                ASSERT_NE(at, nullptr);
                const Vec3 p = at->Position();
                const Moves moves = HowItMoves(point.m_EnumTargetType);
                const bool hung = point.m_EnumTargetType == TargetType::TargetCargo;

                // Riders are tested first because they sit in the air although their kind walks;
                // the ground checks below would fail them.
                if (rides.contains(&at->gameObject())) {
                    ASSERT_NE(rides[&at->gameObject()], nullptr);
                    EXPECT_LT(glm::length(rides[&at->gameObject()]->transform().Position() - p), 0.05f)
                        << "a rider away from his helicopter";
                } else if (point.IsUseNav) {
                    const auto on = surface->Nearest(p, kMaxOffGround, kMaxOffGround);
                    ASSERT_TRUE(on) << "off the navigation mesh";
                    // Nearest is given two separate bounds, so the straight distance to the point
                    // it finds is held to half a metre as well.
                    EXPECT_LE(glm::length(*on - p), kMaxOffGround);
                } else if (moves == Moves::Ground && !hung) {
                    // Boats, aircraft and hung cargo that do not use navigation get no check of
                    // height here. For those with a patrol path, the route is checked below.
                    const auto under = scene.SolidBelow(p + Vec3(0, 0.3f, 0));
                    ASSERT_TRUE(under);
                    EXPECT_NEAR(*under, p.y, kMaxOffGround) << "not on the ground";
                }

                // The target must be in view from where it starts and from every waypoint of its
                // patrol. Sight is not tested between waypoints, while the height of the route is
                // tested at every metre.
                std::vector<Vec3> seen{p};
                if (!point.TargetPatrolPath.empty()) {
                    eng::Transform* route = scene.Find(point.TargetPatrolPath);
                    ASSERT_NE(route, nullptr) << point.TargetPatrolPath;
                    const auto* path = route->gameObject().GetComponent<rig::SmoothPath>();
                    ASSERT_NE(path, nullptr);
                    EXPECT_LT(glm::length(path->WaypointPosition(0) - p), 0.05f) << "the route starts elsewhere";
                    for (const Vec3& s : Samples(*path)) {
                        const auto land = scene.SolidBelow(s + Vec3(0, 0.3f, 0));
                        ASSERT_TRUE(land);
                        switch (moves) {
                        case Moves::Ground:
                            EXPECT_NEAR(*land, s.y, kMaxOffGround) << "the route leaves the ground";
                            break;
                        case Moves::Water:
                            EXPECT_TRUE(scene.Cast(s + Vec3(0, 1, 0), s - Vec3(0, 1, 0), kWater)) << "not on the water";
                            // Solid ground must be more than 1 m under the route: with the boat at
                            // height 0, a bed at -1.5 passes and one at -0.8 does not.
                            EXPECT_LT(*land, s.y - 1.0f) << "the boat runs aground";
                            break;
                        case Moves::Air: EXPECT_GE(s.y - *land, kMinAboveLand) << "too low over the land"; break;
                        }
                    }
                    for (int w = 0; w < static_cast<int>(path->Waypoints().size()); ++w)
                        seen.push_back(path->WaypointPosition(w));
                }

                // A man is aimed at by the head, whose height depends on his posture; anything
                // else is aimed at 1 m above its point.
                const float head = moves == Moves::Ground && IsHumanKind(point.m_EnumTargetType)
                                       ? contentgen::PostureHeadHeight(static_cast<int>(point.m_EnumTargetAttackType))
                                       : 1.0f;
                for (const Vec3& s : seen) {
                    const Vec3 aim = s + Vec3(0, head, 0);
                    const Vec3 to = aim - eye;
                    const float distance = glm::length(to);
                    EXPECT_LT(distance, farClip) << "beyond the far clip";
                    // The heading is measured from the hide point's forward, because the look
                    // limits are too. With forward at 170 degrees and the target at -170, the
                    // difference of -340 wraps to 20.
                    const float yaw = Wrap(glm::degrees(std::atan2(to.x, to.z) - std::atan2(forward.x, forward.z)));
                    // Pitch grows downwards and is measured from the horizon: a target 10 m below
                    // and 10 m away gives 45.
                    const float pitch = glm::degrees(std::atan2(-to.y, std::hypot(to.x, to.z)));
                    const LevelCameraParams& limits = area.m_LevelCameraSerializeData;
                    EXPECT_TRUE(yaw >= limits.m_xLimit.x && yaw <= limits.m_xLimit.y) << "yaw " << yaw;
                    EXPECT_TRUE(pitch >= limits.m_yLimit.x && pitch <= limits.m_yLimit.y) << "pitch " << pitch;
                    // The ray stops 0.3 m short of the aim point, so a wall right behind or
                    // touching the target does not count as hiding it.
                    const auto blocked =
                        scene.Cast(eye, aim - glm::normalize(to) * 0.3f, kSolid, eng::Triggers::Include);
                    EXPECT_FALSE(blocked)
                        << (blocked && blocked->GetCollider() ? blocked->GetCollider()->gameObject().Name() : "")
                        << " hides it at " << (blocked ? blocked->Distance : 0.0f) << " of " << distance << " m";
                }
            }
        }
    }
}

// Each level's set pieces: its manager lists them, each is bound to a wave the level has, a tower's
// trigger is in view from the hide point of its wave, and a helicopter's riders are that area's men.
TEST_P(LayoutFit, SetPiecesBelongToTheirLevelsAndWaves)
{
    const std::string kind = GetParam();
    LevelScene scene(kind);
    const auto targets = LoadTable<DRTarget>("Target");
    const auto text = LevelLayoutText::Read(ReadFile(kAssets / AssetPaths::GetLevelDataAsset(kind)));
    ASSERT_TRUE(text.Ok());
    for (const LevelSerializationEntry& entry : text.Entries) {
        ASSERT_TRUE(entry.LevelData);
        const LevelSerializationData& layout = *entry.LevelData;
        SCOPED_TRACE(kind + " level " + std::to_string(entry.LevelId));
        // The path stored in the layout ties a level to its own manager, so each level's pieces
        // are reached through that manager and not by a search of the whole scene.
        eng::Transform* holder = scene.Find(layout.m_SceneOriginMgr);
        ASSERT_NE(holder, nullptr) << layout.m_SceneOriginMgr;
        auto* manager = holder->gameObject().GetComponent<SceneSetPieceManager>();
        ASSERT_NE(manager, nullptr);
        const auto& areas = layout.m_ScenesAreaDatas;
        for (SceneSetPiece* piece : manager->SceneOrigins()) {
            SCOPED_TRACE(piece->gameObject().Name());
            // The wave number serves as the index into the level's areas: with three areas, 0 to 2
            // are allowed. Towers and helicopter groups must also be at least 1, which is checked
            // before they index the list.
            const int wave = static_cast<int>(piece->m_ExcuteWaveNum);
            ASSERT_LT(wave, static_cast<int>(areas.size())) << "a wave the level does not have";
            // A piece that is neither a tower nor a helicopter group is checked for its wave
            // number only.
            if (auto* tower = dynamic_cast<SceneTower*>(piece)) {
                ASSERT_GE(wave, 1);
                ASSERT_NE(tower->TowerTrigger, nullptr);
                const SceneSerializationAreaData& area = areas[static_cast<std::size_t>(wave)];
                eng::Transform* hide = scene.Find(area.m_PlayerPointData.m_PlayerHidePointTransform);
                ASSERT_NE(hide, nullptr);
                const Vec3 eye =
                    hide->Position() +
                    Vec3(0, contentgen::StanceEyeHeight(static_cast<int>(area.m_PlayerPointData.m_BlindageType)), 0);
                const Vec3 trigger = tower->TowerTrigger->gameObject().transform().Position();
                // Triggers have to be included, or the ray would pass through the one it is
                // looking for. The first thing met must be the trigger itself, so a wall or
                // another trigger in front fails.
                const auto hit = scene.Cast(eye, trigger, kSolid, eng::Triggers::Include);
                ASSERT_TRUE(hit);
                ASSERT_NE(hit->GetCollider(), nullptr);
                EXPECT_EQ(&hit->GetCollider()->gameObject(), &tower->TowerTrigger->gameObject())
                    << hit->GetCollider()->gameObject().Name() << " stands before the trigger";
                // Its fall kills the men of its wave; stronger ones would get up again.
                for (const TargetSerializableData& point : area.m_TargetPointDatas) {
                    const DRTarget* row = targets->GetDataRow(static_cast<int>(point.m_EnumTargetType));
                    ASSERT_NE(row, nullptr);
                    // Vehicles, and men who do not count for passing the level, may be stronger
                    // than the fall.
                    if (IsHumanKind(point.m_EnumTargetType) && row->IsPassTarget()) {
                        EXPECT_LE(row->Health(), SceneTowerTrigger::CRUSH_DAMAGE) << point.m_TargetPointTransform;
                    }
                }
            }
            if (auto* group = dynamic_cast<HelicopterFollowPoints*>(piece)) {
                EXPECT_EQ(group->gameObject().Name(), std::to_string(wave)) << "named for another area";
                ASSERT_GE(wave, 1);
                // Gathers the targets of this wave's area by scene object. A point whose path
                // finds nothing is left out, so a helicopter or rider that relies on it fails the
                // checks below.
                std::map<eng::GameObject*, TargetType> kinds;
                for (const TargetSerializableData& point : areas[static_cast<std::size_t>(wave)].m_TargetPointDatas)
                    if (eng::Transform* at = scene.Find(point.m_TargetPointTransform))
                        kinds[&at->gameObject()] = point.m_EnumTargetType;
                // This comes before the lookup by index, which would otherwise add the missing
                // object with a default kind.
                ASSERT_TRUE(kinds.contains(group->HelicopterPoint)) << "the helicopter is not of its area";
                EXPECT_EQ(HowItMoves(kinds[group->HelicopterPoint]), Moves::Air);
                EXPECT_FALSE(group->FollowTargetPoints.empty());
                for (eng::GameObject* rider : group->FollowTargetPoints) {
                    ASSERT_TRUE(kinds.contains(rider)) << "a rider of another area";
                    EXPECT_TRUE(IsHumanKind(kinds[rider]));
                }
            }
        }
    }
}

// Across the scenes every kind of set piece is placed.
TEST(LayoutFitAll, EverySetPieceKindIsPlaced)
{
    std::set<std::string> placed;
    // Goes through the scene's text, not a built scene, so a component counts even if no registry
    // knows its type. An object without components or children is read as having empty lists,
    // which ends the descent.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& o) {
        for (const auto& c : o.value("components", nlohmann::json::array())) placed.insert(c.value("type", ""));
        for (const auto& child : o.value("children", nlohmann::json::array())) walk(child);
    };
    for (const std::string& kind : contentgen::ChapterKinds()) {
        const auto doc = nlohmann::json::parse(ReadFile(kAssets / ("scenes/Levels/" + kind + ".json")));
        for (const auto& o : doc["objects"]) walk(o);
    }
    // One scene with the piece is enough; a kind need not appear in each of them.
    for (const char* type : {"SceneTower", "SceneTent", "SceneContainerStack", "SceneBoatDebris", "SceneCloudEffect",
                             "HelicopterFollowPoints"})
        EXPECT_TRUE(placed.contains(type)) << type << " is placed in no scene";
}

// Where each level's first fought area puts the player, by scene kind and level number.
std::map<std::string, std::map<int, Vec3>> FirstHidePoints()
{
    // Looks for Points, then a level, then Area1, then HidePoint in each scene file. A level
    // without that chain is simply absent from the result.
    std::map<std::string, std::map<int, Vec3>> out;
    for (const std::string& kind : contentgen::ChapterKinds()) {
        const auto doc = nlohmann::json::parse(ReadFile(kAssets / ("scenes/Levels/" + kind + ".json")));
        for (const auto& root : doc["objects"]) {
            if (root.value("name", "") != "Points") continue;
            for (const auto& level : root["children"]) {
                // Dropping the first five letters turns "Level12" into 12. The children of Points
                // have to be named this way, since stoi throws when no number follows.
                const int k = std::stoi(level.value("name", "Level0").substr(5));
                for (const auto& area : level["children"]) {
                    if (area.value("name", "") != "Area1") continue;
                    for (const auto& point : area["children"])
                        if (point.value("name", "") == "HidePoint") {
                            const auto& p = point["position"];
                            // This is the position written on the point itself; nothing is added
                            // from the objects above it.
                            out[kind][k] = Vec3(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
                        }
                }
            }
        }
    }
    return out;
}

// A player who reaches a new scene kind sees a new place: its first level opens far from every
// other kind's first, and a night kind, on the land of its day twin, never stands where any of
// the day's levels stood.
TEST(LayoutFitAll, EachSceneKindOpensAtItsOwnPlace)
{
    // Metres over the ground: the distance leaves height out, so two places one above the other
    // count as the same.
    constexpr float kApart = 30.0f;
    const auto hides = FirstHidePoints();
    // A kind in which no level has such a hide point would be missing from the map, and the count
    // catches it before the comparisons pass for want of data.
    ASSERT_EQ(hides.size(), 8u);
    const auto apart = [](const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); };
    for (const auto& [kind, levels] : hides) {
        ASSERT_TRUE(levels.contains(1)) << kind;
        for (const auto& [other, theirs] : hides) {
            if (other == kind) continue;
            EXPECT_GT(apart(levels.at(1), theirs.at(1)), kApart) << kind << " opens where " << other << " does";
            // Only the day twin goes further: for "Desert_Night" that is "Desert". Every night
            // level is then compared with every day level, not just with the one of the same
            // number.
            if (other + "_Night" != kind) continue;
            for (const auto& [k, hide] : levels)
                for (const auto& [dayK, dayHide] : theirs)
                    EXPECT_GT(apart(hide, dayHide), kApart)
                        << kind << " level " << k << " stands where " << other << " level " << dayK << " did";
        }
    }
}

// A new scene kind has to be added here to be tested, and the count of eight in the test above has
// to follow.
INSTANTIATE_TEST_SUITE_P(EveryKind, LayoutFit,
                         ::testing::Values("Desert", "Island", "Snow", "Valley", "Desert_Night", "Island_Night",
                                           "Snow_Night", "Valley_Night"));

}  // namespace
