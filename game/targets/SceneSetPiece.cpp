/*
 * Derives the current wave from the running level's area index.
 */
#include "game/targets/SceneSetPiece.h"

#include "game/core/GameManager.h"
#include "game/models/LevelSession.h"
#include "game/models/DataLevel.h"
#include "platform/framework/data/DataComponent.h"

namespace game {

WaveNumber SceneSetPiece::CurrentWave()
{
    // Data, level and session may each be null; a gap anywhere in the chain yields
    // WaveNumber::None.
    const fw::DataComponent* data = GameManager::Data();
    const DataLevel* level = data != nullptr ? data->Get<DataLevel>() : nullptr;
    const LevelSession* session = level != nullptr ? level->CurrentLevel() : nullptr;
    return session != nullptr ? static_cast<WaveNumber>(session->AreaIndex()) : WaveNumber::None;
}

}  // namespace game
