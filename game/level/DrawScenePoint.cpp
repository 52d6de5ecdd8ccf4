/*
 * Resolves a list of object paths to weak references while the scene is built, and later hands out
 * the transforms of those that still exist.
 */
#include "game/level/DrawScenePoint.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneBuildContext.h"

namespace game {

DrawScenePoint::DrawScenePoint(eng::GameObject& owner, const nlohmann::json& fields,
                               const eng::SceneBuildContext& context)
    : DrawScenePoint(owner)
{
    const eng::ComponentFields f(fields, {"m_Waypoints"});
    for (const std::string& path : f.Texts("m_Waypoints")) {
        eng::GameObject* point = context.FindObject(path);
        // One unknown path fails the component, so no point is dropped silently at load.
        if (!point) eng::ComponentFields::Fail("m_Waypoints", "names no object of the file: " + path);
        m_Waypoints.emplace_back(point);
    }
}

std::vector<eng::Transform*> DrawScenePoint::Waypoints() const
{
    // Destroyed points are skipped, so an index here can differ from the one in the fields: with
    // the second of three gone, the third comes at index 1.
    std::vector<eng::Transform*> out;
    for (const auto& ref : m_Waypoints)
        if (eng::GameObject* go = ref.Get()) out.push_back(&go->transform());
    return out;
}

}  // namespace game
