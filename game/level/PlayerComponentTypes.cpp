#include "game/level/PlayerComponentTypes.h"

#include "game/level/DeferredNightVisionEffect.h"
#include "game/level/KillTimeBlur.h"
#include "game/level/PlayerEntity.h"
#include "game/level/ProjectorShadow.h"
#include "game/level/SniperKill.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

void PlayerComponentTypes::Register(eng::ComponentRegistry& registry)
{
    registry.Register<PlayerEntity>(PlayerEntity::TypeName);
    registry.Register<SniperKill>(SniperKill::TypeName);
    registry.Register<KillTimeBlur>(KillTimeBlur::TypeName);
    registry.Register<ProjectorShadow>(ProjectorShadow::TypeName);
    registry.Register<DeferredNightVisionEffect>(DeferredNightVisionEffect::TypeName);
}

}  // namespace game
