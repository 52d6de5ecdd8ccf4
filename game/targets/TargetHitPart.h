#pragma once
#include "game/targets/BodyColliderScript.h"

namespace eng {
class Transform;
}

namespace game {

class OutlineHighlight;

// A shootable part of a target of several parts (a helicopter's rotor, a car's tank). Once the part
// is spent its collider, hit-tip point and highlight are switched off by the target.
class TargetHitPart : public BodyColliderScript {
public:
    static constexpr const char* TypeName = "TargetHitPart";

    explicit TargetHitPart(eng::GameObject& owner);
    // The body fields, and "skinMeshIndex", "collider", "trans_hitFirePos", "m_FireScale",
    // "hitTip", "_Outline" (objects by path).
    TargetHitPart(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);
    ~TargetHitPart() override;

    // Not read by the game.
    int skinMeshIndex = 0;
    float m_FireScale = 1.0f;

    eng::Collider* collider() const;
    // Where the part's hit effect is attached; null when none.
    eng::Transform* trans_hitFirePos() const;
    // The part's hit-tip point; null when none.
    eng::Transform* hitTip() const;
    // The part's own highlight; null when none (or until the part has started or its target set up).
    OutlineHighlight* _Outline = nullptr;

    // Takes the highlight from the object named for it; its target does this when it sets up.
    void ResolveOutline();
    void Start() override;

private:
    eng::WeakRef<eng::GameObject> m_ColliderObject;
    eng::WeakRef<eng::GameObject> m_HitFirePos;
    eng::WeakRef<eng::GameObject> m_HitTip;
    eng::WeakRef<eng::GameObject> m_OutlineObject;
};

}  // namespace game
