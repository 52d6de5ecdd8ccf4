/*
 * Builds NavSurface and NavAgent components from scene-file JSON. The two factories share one
 * pattern: ComponentFields is given the accepted names, each value is read with a default and
 * mostly a range, and the component is added to the owner and returned. RegisterNavComponents ties
 * them to the component type names, so it has to run before a scene that uses those types is
 * loaded.
 */
#include "platform/engine/nav/NavComponents.h"

#include "platform/engine/ComponentFields.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/nav/NavAgent.h"
#include "platform/engine/nav/NavSurface.h"

namespace eng {

namespace {

using nlohmann::json;

Component* MakeSurface(GameObject& owner, const json& j, const SceneBuildContext&)
{
    const ComponentFields f(j, {"agentRadius", "agentHeight", "agentClimb", "agentSlope", "cellSize", "cellHeight",
                                "tileSize", "layers", "boundsCenter", "boundsSize"});
    NavSurface::Settings s;
    // The defaults come from a fresh Settings, so a field left out of the scene keeps the value
    // the struct declares.
    s.AgentRadius = f.Float("agentRadius", s.AgentRadius, 0.0f, 100.0f);
    s.AgentHeight = f.Float("agentHeight", s.AgentHeight, 0.01f, 100.0f);
    s.AgentClimb = f.Float("agentClimb", s.AgentClimb, 0.0f, 100.0f);
    s.AgentSlope = f.Float("agentSlope", s.AgentSlope, 0.0f, 89.0f);
    s.CellSize = f.Float("cellSize", s.CellSize, 0.05f, 10.0f);
    s.CellHeight = f.Float("cellHeight", s.CellHeight, 0.01f, 10.0f);
    s.TileSize = f.Float("tileSize", s.TileSize, 1.0f, 1000.0f);
    s.Mask = f.Mask("layers", s.Mask);
    // The two bounds fields go together or not at all. With only boundsCenter given, the failure
    // names boundsSize, the one that is absent.
    if (f.Has("boundsCenter") != f.Has("boundsSize"))
        ComponentFields::Fail(f.Has("boundsCenter") ? "boundsSize" : "boundsCenter", "must come with the other");
    if (f.Has("boundsCenter")) {
        s.BoundsCenter = f.Vector3("boundsCenter", Vec3(0.0f));
        s.BoundsSize = f.Vector3("boundsSize", Vec3(0.0f));
    }
    return &owner.AddComponent<NavSurface>(s);
}

Component* MakeAgent(GameObject& owner, const json& j, const SceneBuildContext&)
{
    const ComponentFields f(j, {"enabled", "speed", "acceleration", "angularSpeed", "stoppingDistance", "radius",
                                "height", "updatePosition", "updateRotation", "updateUpAxis"});
    // Every field is read before AddComponent, so the agent joins its owner only once all the
    // reads have returned.
    const bool enabled = f.Bool("enabled", true);
    const float speed = f.Float("speed", 3.5f, 0.0f);
    const float acceleration = f.Float("acceleration", 8.0f, 0.0f);
    const float angular = f.Float("angularSpeed", 120.0f, 0.0f);
    const float stopping = f.Float("stoppingDistance", 0.0f, 0.0f);
    const float radius = f.Float("radius", 0.5f, 0.0f);
    const float height = f.Float("height", 2.0f, 0.0f);
    const bool position = f.Bool("updatePosition", true);
    const bool rotation = f.Bool("updateRotation", true);
    const bool up = f.Bool("updateUpAxis", true);
    auto& a = owner.AddComponent<NavAgent>();
    a.SetEnabled(enabled);
    a.SetSpeed(speed);
    a.SetAcceleration(acceleration);
    a.SetAngularSpeed(angular);
    a.SetStoppingDistance(stopping);
    a.SetRadius(radius);
    a.SetHeight(height);
    a.SetUpdatePosition(position);
    a.SetUpdateRotation(rotation);
    a.SetUpdateUpAxis(up);
    return &a;
}

}  // namespace

void RegisterNavComponents(ComponentRegistry& registry)
{
    registry.Register(NavSurface::TypeName, MakeSurface);
    registry.Register(NavAgent::TypeName, MakeAgent);
}

}  // namespace eng
