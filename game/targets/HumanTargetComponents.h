#pragma once

namespace eng {
class ComponentRegistry;
}

namespace game {

// The logics of the people among the targets, by the names their prefabs give them.
void RegisterHumanTargetComponents(eng::ComponentRegistry& registry);

}  // namespace game
