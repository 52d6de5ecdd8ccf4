#pragma once
#include <vector>

#include "game/targets/SceneSetPiece.h"

namespace game {

// The set pieces of one level layout, in their authored order.
class SceneSetPieceManager : public eng::Component {
public:
    using eng::Component::Component;

    void AddSetPiece(SceneSetPiece& piece) { m_SceneOrigins.push_back(&piece); }
    const std::vector<SceneSetPiece*>& SceneOrigins() const { return m_SceneOrigins; }

    void PrepareAll()
    {
        for (SceneSetPiece* piece : m_SceneOrigins) piece->Prepare();
    }
    void TriggerAll()
    {
        for (SceneSetPiece* piece : m_SceneOrigins) piece->Trigger();
    }
    void RestoreAll()
    {
        for (SceneSetPiece* piece : m_SceneOrigins) piece->Restore();
    }

private:
    std::vector<SceneSetPiece*> m_SceneOrigins;
};

}  // namespace game
