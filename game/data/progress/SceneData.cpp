/*
 * Turns the row's scene path into an asset name through AssetPaths.
 */
#include "game/data/progress/SceneData.h"

#include "game/core/AssetPaths.h"

namespace game {

std::string SceneData::GetScenePath() const { return AssetPaths::GetSceneAsset(m_Row.ScenePath()); }

}  // namespace game
