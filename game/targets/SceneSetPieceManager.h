#pragma once
#include <vector>

#include "game/targets/SceneSetPiece.h"

namespace eng {
class GameObject;
}

namespace game {

// The set pieces of one level layout, in their authored order.
class SceneSetPieceManager : public eng::Component {
public:
    static constexpr const char* TypeName = "SceneSetPieceManager";
    using eng::Component::Component;

    void AddSetPiece(SceneSetPiece& piece) { m_SceneOrigins.push_back(&piece); }
    // Every set piece on the object joins the list when the list is first read (scene files add
    // the components of other objects after this one).
    void AddSetPieceObject(eng::GameObject& object) { m_PendingObjects.push_back(&object); }
    const std::vector<SceneSetPiece*>& SceneOrigins() const;

    void PrepareAll();
    void TriggerAll();
    void RestoreAll();

private:
    mutable std::vector<SceneSetPiece*> m_SceneOrigins;
    mutable std::vector<eng::GameObject*> m_PendingObjects;
};

}  // namespace game
