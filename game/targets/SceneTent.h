#pragma once
#include <vector>

#include "game/targets/SceneSetPiece.h"
#include "platform/engine/physics/Collision.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

namespace game {

class MovableSceneItem;

// A tent whose poles and cloth fall when a body lands in it: the first body (a ragdoll bone or a
// target's body box) that enters its trigger volume after a prepare sets it off, once, and only in
// its wave.
class SceneTent : public SceneSetPiece, public eng::PhysicsListener {
public:
    static constexpr const char* TypeName = "SceneTent";
    using SceneSetPiece::SceneSetPiece;

    void Prepare() override;
    void Trigger() override;
    void Restore() override;
    void OnOverlapBegin(const eng::Overlap& overlap) override;

    // Whether a collider on this layer sets the tent off.
    static bool IsBodyLayer(int layer);

    // The objects of the items (their MovableSceneItem is looked up when used).
    std::vector<eng::GameObject*> m_MoveObjItem;
    eng::Collider* TriggerCollider = nullptr;

    bool IsEntered() const { return entered; }
    bool IsTriggered() const { return triggered; }

private:
    std::vector<MovableSceneItem*> Items() const;

    bool entered = false;
    bool triggered = false;
};

}  // namespace game
