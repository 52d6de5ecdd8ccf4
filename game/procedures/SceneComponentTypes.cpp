/*
 * Fills the engine's component registry with the game's types along two routes: single types are
 * registered here under their own TypeName, and families of types through a helper declared beside
 * them. The registry is only borrowed for the call.
 */
#include "game/procedures/SceneComponentTypes.h"

#include "game/level/BulletEntity.h"
#include "game/level/CameraRig.h"
#include "game/level/GunModelComponent.h"
#include "game/level/PlayerComponentTypes.h"
#include "game/targets/TargetBulletEntity.h"
#include "game/models/SceneSerializationData.h"
#include "game/targets/HumanTargetComponents.h"
#include "game/targets/MachineComponents.h"
#include "game/targets/SceneLighting.h"
#include "game/targets/TargetComponents.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/rig/RigComponents.h"

namespace game {

void RegisterSceneComponentTypes(eng::ComponentRegistry& registry)
{
    registry.Register<SceneSerializationData>(SceneSerializationData::TypeName);
    registry.Register<SceneLighting>(SceneLighting::TypeName);
    registry.Register<CameraRig>(CameraRig::TypeName);
    registry.Register<BulletEntity>(BulletEntity::TypeName);
    registry.Register<TargetBulletEntity>(TargetBulletEntity::TypeName);
    // From here on each call stands for a group, so a type added to one of these groups belongs in
    // its helper, not in this list.
    PlayerComponentTypes::Register(registry);
    RegisterMachineComponents(registry);
    rig::RegisterRigComponents(registry);
    RegisterTargetComponents(registry);
    RegisterHumanTargetComponents(registry);
    GunModelComponent::RegisterComponents(registry);
}

}  // namespace game
