/*
 * Enters the person logics in the component registry, each under its own TypeName, so that a
 * prefab can name them.
 */
#include "game/targets/HumanTargetComponents.h"

#include "game/targets/HostageTarget.h"
#include "game/targets/TerroristTarget.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

void RegisterHumanTargetComponents(eng::ComponentRegistry& registry)
{
    registry.Register<TerroristTarget>(TerroristTarget::TypeName);
    registry.Register<HostageTarget>(HostageTarget::TypeName);
}

}  // namespace game
