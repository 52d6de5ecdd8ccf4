/*
 * Ties eight component classes to type names by handing the registry each class together with its
 * own TypeName constant.
 */
#include "game/level/PlayerComponentTypes.h"

#include "game/level/CustomCurve.h"
#include "game/level/DeferredNightVisionEffect.h"
#include "game/level/DrawScenePoint.h"
#include "game/level/KillTimeBlur.h"
#include "game/level/PlayerEntity.h"
#include "game/level/ProjectorShadow.h"
#include "game/level/RenderVis.h"
#include "game/level/SniperKill.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

// Runs before a prefab or scene that names one of these types is instantiated with this registry,
// because the registry is what turns a written name into a class.
void PlayerComponentTypes::Register(eng::ComponentRegistry& registry)
{
    registry.Register<PlayerEntity>(PlayerEntity::TypeName);
    registry.Register<SniperKill>(SniperKill::TypeName);
    registry.Register<KillTimeBlur>(KillTimeBlur::TypeName);
    registry.Register<ProjectorShadow>(ProjectorShadow::TypeName);
    registry.Register<DeferredNightVisionEffect>(DeferredNightVisionEffect::TypeName);
    registry.Register<RenderVis>(RenderVis::TypeName);
    registry.Register<DrawScenePoint>(DrawScenePoint::TypeName);
    registry.Register<CustomCurve>(CustomCurve::TypeName);
}

}  // namespace game
