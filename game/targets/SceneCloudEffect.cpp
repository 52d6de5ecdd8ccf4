/*
 * Switches its whole object off on prepare and on again on restore.
 */
#include "game/targets/SceneCloudEffect.h"

#include "platform/engine/GameObject.h"

namespace game {

void SceneCloudEffect::Prepare() { gameObject().SetActive(false); }

void SceneCloudEffect::Restore() { gameObject().SetActive(true); }

}  // namespace game
