/*
 * Fills the registry that turns type names into target components. Each call pairs a class, given
 * as the template argument, with the name it is looked up by, and nothing is kept here besides.
 * The names come from constants on the classes, so changing such a constant also changes what
 * prefabs must write.
 */
#include "game/targets/TargetComponents.h"

#include "game/targets/AutoHideParticleEntity.h"
#include "game/targets/BodyColliderScript.h"
#include "game/targets/ColliderScript.h"
#include "game/targets/HumanOutlineHighlight.h"
#include "game/targets/IKController.h"
#include "game/targets/ObjectOutlineHighlight.h"
#include "game/targets/OutlineRenderer.h"
#include "game/targets/ParticleEntity.h"
#include "game/targets/RagdollManager.h"
#include "game/targets/TargetHitPart.h"
#include "game/targets/TargetableEntity.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

// A new target component that prefabs should be able to name needs its own line here.
void RegisterTargetComponents(eng::ComponentRegistry& registry)
{
    registry.Register<ColliderScript>(ColliderScript::TypeName);
    registry.Register<BodyColliderScript>(BodyColliderScript::TypeName);
    registry.Register<TargetHitPart>(TargetHitPart::TypeName);
    registry.Register<TargetableEntity>(TargetableEntity::TypeName);
    registry.Register<ParticleEntity>(ParticleEntity::TypeName);
    registry.Register<OutlineRenderer>(OutlineRenderer::TypeName);
    registry.Register<OutlineHighlight>(OutlineHighlight::TypeName);
    registry.Register<HumanOutlineHighlight>(HumanOutlineHighlight::TypeName);
    registry.Register<ObjectOutlineHighlight>(ObjectOutlineHighlight::TypeName);
    registry.Register<RagdollManagerHum>(RagdollManagerHum::TypeName);
    registry.Register<RagdollManagerGen>(RagdollManagerGen::TypeName);
    registry.Register<IKController>(IKController::TypeName);
    registry.Register<AutoHideParticleEntity>(AutoHideParticleEntity::TypeName);
    // The same class is registered under a second name, so prefabs may use either one and get the
    // same behaviour.
    registry.Register<AutoHideParticleEntity>(AutoHideParticleEntity::PrefabTypeName);
}

}  // namespace game
