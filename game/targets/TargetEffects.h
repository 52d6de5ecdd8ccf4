#pragma once
// What the machine targets ask of the level when they blow up.
#include "game/data/tables/SoundId.h"
#include "game/targets/EntityTypeId.h"
#include "platform/engine/Math.h"

namespace game {

class TargetableEntity;

namespace TargetEffects {

// An explosion effect entity shown through the level at a point; nothing for the type None.
void ShowExplosion(const void* sender, EntityTypeId type, const eng::Vec3& position, const eng::Quat& rotation);
void PlaySound(SoundId id);
// The blast of the target's row over the live targets.
void BlastFromRow(const TargetableEntity& target);
// The level's set pieces react.
void ExcuteScene();

}  // namespace TargetEffects
}  // namespace game
