/*
 * Builds the rig's components from JSON, with one factory for each type name. Each factory reads
 * its fields through ComponentFields, resolves object paths with Find, and only then adds the
 * component and copies the values in. Reading before adding means that a rejected field leaves no
 * half-configured component on the owner. RegisterRigComponents ties the type names used in files
 * to the factories.
 */
#include "platform/rig/RigComponents.h"

#include "platform/engine/ComponentFields.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/rig/CameraBrain.h"
#include "platform/rig/PathFollower.h"
#include "platform/rig/SmoothPath.h"
#include "platform/rig/VirtualCamera.h"

namespace rig {

namespace {

using eng::ComponentFields;
using nlohmann::json;

// Resolves an object path held in a field. An absent or empty path is allowed and gives null; a
// path that matches no object is reported as an error under the field's key.
eng::GameObject* Find(const ComponentFields& f, const char* key, const eng::SceneBuildContext& context)
{
    const std::string path = f.Text(key);
    if (path.empty()) return nullptr;
    eng::GameObject* go = context.FindObject(path);
    if (!go) ComponentFields::Fail(key, "names no object \"" + path + "\" of the file");
    return go;
}

// Reads the waypoints, the animation settings and the tags of a path. Every field is optional:
// without waypoints the path is built empty.
eng::Component* MakePath(eng::GameObject& owner, const json& j, const eng::SceneBuildContext& context)
{
    // Names each key read below, so a new field has to be added in both places.
    const ComponentFields f(j, {"waypoints", "looped", "customAnim", "customCurve", "ease", "animationTime",
                                "startFollow", "follow", "position", "units", "areaId", "attackPosIndex", "kind"});
    std::vector<Waypoint> waypoints;
    if (const json* list = f.Raw("waypoints")) {
        if (!list->is_array()) ComponentFields::Fail("waypoints", "must be an array");
        for (const json& w : *list) {
            const ComponentFields wf(w, {"position", "rotation", "area"});
            // Missing parts of a waypoint fall back to the path's origin, no rotation and area 0.
            waypoints.push_back({wf.Vector3("position", eng::Vec3(0.0f)), wf.Vector3("rotation", eng::Vec3(0.0f)),
                                 wf.Int("area", 0, -1000000, 1000000)});
        }
    }
    eng::Curve curve;
    if (const json* c = f.Raw("customCurve")) {
        std::string error;
        auto read = eng::Curve::FromJson(*c, error);
        // The dereference below relies on Fail not returning.
        if (!read) ComponentFields::Fail("customCurve", error);
        curve = std::move(*read);
    }
    // The unary plus turns the lambda into a plain function pointer, the same form in which
    // ParseUnits and ParseKind are passed further down.
    const auto ease = f.Enum(
        "ease", tween::Ease::Linear, +[](std::string_view n) { return tween::ParseEase(n); });
    const bool looped = f.Bool("looped", false), custom = f.Bool("customAnim", false);
    const float time = f.Float("animationTime", 5.0f, 0.0f);
    const bool startFollow = f.Bool("startFollow", true);
    eng::GameObject* follow = Find(f, "follow", context);
    const float position = f.Float("position", 0.0f);
    const PositionUnits units = f.Enum("units", PositionUnits::PathUnits, SmoothPath::ParseUnits);
    const int area = f.Int("areaId", -1, -1000000, 1000000), attack = f.Int("attackPosIndex", 0, -1000000, 1000000);
    const PathKind kind = f.Enum("kind", PathKind::None, SmoothPath::ParseKind);

    auto& p = owner.AddComponent<SmoothPath>();
    // This and SetLooped each rebuild the length table, so it matches both settings once the two
    // calls are done.
    p.SetWaypoints(std::move(waypoints));
    p.SetLooped(looped);
    p.IsCustomAnim = custom;
    p.CustomCurve = std::move(curve);
    p.EaseType = ease;
    p.AnimationTime = time;
    p.IsStartFollow = startFollow;
    p.FollowTransform = follow;
    // Stored as written in the file, in the units set on the next line; it is standardised when
    // the path is evaluated.
    p.m_Position = position;
    p.Units = units;
    p.AreaId = area;
    p.AttackPosIndex = attack;
    p.Kind = kind;
    return &p;
}

// Hands over the object that carries the path, not the path component, so that component may be
// added after this follower. The follower looks it up on first use. No position is set here, so
// the object is not moved while the file loads.
eng::Component* MakeFollower(eng::GameObject& owner, const json& j, const eng::SceneBuildContext& context)
{
    const ComponentFields f(j, {"path", "units", "updateRotation"});
    eng::GameObject* path = Find(f, "path", context);
    const PositionUnits units = f.Enum("units", PositionUnits::PathUnits, SmoothPath::ParseUnits);
    const bool rotate = f.Bool("updateRotation", false);
    auto& p = owner.AddComponent<PathFollower>();
    p.SetPathObject(path);
    p.SetUnits(units);
    p.SetUpdateRotation(rotate);
    return &p;
}

// Creates a virtual camera; follow and lookAt may be left out and are then null.
eng::Component* MakeVirtualCamera(eng::GameObject& owner, const json& j, const eng::SceneBuildContext& context)
{
    const ComponentFields f(
        j, {"priority", "follow", "lookAt", "followOffset", "binding", "fieldOfView", "near", "far", "enabled"});
    const int priority = f.Int("priority", 10, -1000000, 1000000);
    eng::GameObject* follow = Find(f, "follow", context);
    eng::GameObject* look = Find(f, "lookAt", context);
    const eng::Vec3 offset = f.Vector3("followOffset", eng::Vec3(0.0f));
    const FollowBinding binding = f.Enum(
        "binding", FollowBinding::TargetFrame, +[](std::string_view n) {
            // An unknown name gives an empty optional rather than a default, which leaves it to
            // Enum to deal with the bad value.
            return n == "TargetFrame" ? std::optional(FollowBinding::TargetFrame)
                   : n == "World"     ? std::optional(FollowBinding::World)
                                      : std::nullopt;
        });
    Lens lens;
    // The defaults come from a fresh Lens, so they are kept in one place. The field of view is
    // bounded to 0.01 to 179 degrees, short of the flat angle at which a perspective projection
    // breaks down.
    lens.FieldOfView = f.Float("fieldOfView", lens.FieldOfView, 0.01f, 179.0f);
    lens.NearClipPlane = f.Float("near", lens.NearClipPlane, 1e-4f);
    lens.FarClipPlane = f.Float("far", lens.FarClipPlane, 1e-3f);
    const bool enabled = f.Bool("enabled", true);
    auto& v = owner.AddComponent<VirtualCamera>();
    v.SetPriority(priority);
    v.SetFollow(follow);
    v.SetLookAt(look);
    v.SetFollowOffset(offset);
    v.SetBinding(binding);
    v.SetLens(lens);
    v.SetEnabled(enabled);
    return &v;
}

// Needs no object lookup, so the context stays unnamed; the parameter is there because the
// factories share one signature. The blend time has a lower bound of 0, which means a cut.
eng::Component* MakeBrain(eng::GameObject& owner, const json& j, const eng::SceneBuildContext&)
{
    const ComponentFields f(j, {"blendTime", "ignoreTimeScale", "enabled"});
    const float blend = f.Float("blendTime", 2.0f, 0.0f);
    const bool ignore = f.Bool("ignoreTimeScale", false), enabled = f.Bool("enabled", true);
    auto& b = owner.AddComponent<CameraBrain>();
    b.SetBlendTime(blend);
    b.SetIgnoreTimeScale(ignore);
    b.SetEnabled(enabled);
    return &b;
}

}  // namespace

// These names are the type names scene and prefab files use, so renaming one breaks existing
// files.
void RegisterRigComponents(eng::ComponentRegistry& registry)
{
    registry.Register("SmoothPath", MakePath);
    registry.Register("PathFollower", MakeFollower);
    registry.Register("VirtualCamera", MakeVirtualCamera);
    registry.Register("CameraBrain", MakeBrain);
}

}  // namespace rig
