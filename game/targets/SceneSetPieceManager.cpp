/*
 * Passes prepare, trigger and restore on to a layout's set pieces. Each pass goes through
 * SceneOrigins, which first turns the waiting objects into pieces.
 */
#include "game/targets/SceneSetPieceManager.h"

#include "platform/engine/GameObject.h"

namespace game {

const std::vector<SceneSetPiece*>& SceneSetPieceManager::SceneOrigins() const
{
    for (eng::GameObject* object : m_PendingObjects) {
        const std::vector<SceneSetPiece*> pieces = object->GetComponentsInChildren<SceneSetPiece>(true);
        for (SceneSetPiece* piece : pieces) {
            // The search also returns pieces on child objects; keeping only the object's own
            // avoids listing a child twice when it was added itself.
            if (&piece->gameObject() == object) m_SceneOrigins.push_back(piece);
        }
    }
    // Emptied so that the next read does not add the same pieces again.
    m_PendingObjects.clear();
    return m_SceneOrigins;
}

void SceneSetPieceManager::PrepareAll()
{
    for (SceneSetPiece* piece : SceneOrigins()) piece->Prepare();
}

void SceneSetPieceManager::TriggerAll()
{
    // A trigger may set off more set pieces (a tower crushing a drum): walk a copy.
    const std::vector<SceneSetPiece*> pieces = SceneOrigins();
    for (SceneSetPiece* piece : pieces) piece->Trigger();
}

void SceneSetPieceManager::RestoreAll()
{
    for (SceneSetPiece* piece : SceneOrigins()) piece->Restore();
}

}  // namespace game
