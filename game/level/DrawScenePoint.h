#pragma once
// An authoring holder of a level scene: a list of points (objects of the scene, by path).
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace eng {
class SceneBuildContext;
}

namespace game {

class DrawScenePoint : public eng::Component {
public:
    static constexpr const char* TypeName = "DrawScenePoint";

    explicit DrawScenePoint(eng::GameObject& owner) : eng::Component(owner) {}
    // Fields: "m_Waypoints" (paths of objects of the file).
    DrawScenePoint(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);

    // The points still there, in their order.
    std::vector<eng::Transform*> Waypoints() const;

private:
    std::vector<eng::WeakRef<eng::GameObject>> m_Waypoints;
};

}  // namespace game
