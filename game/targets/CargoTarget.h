#pragma once
#include <nlohmann/json_fwd.hpp>
#include <set>

#include "game/targets/TargetableEntity.h"

namespace eng {
class Animator;
class Collider;
class RigidBody;
}  // namespace eng

namespace game {

class HumanTargetEntity;

// Cargo hanging from a rig: any hit on its box lets it go, and it crushes the men it lands on,
// each once a drop. It hangs again at every show.
class CargoTarget : public TargetableEntity {
public:
    static constexpr const char* TypeName = "CargoTarget";
    // The push that starts the fall, straight down.
    static constexpr float DROP_FORCE = 50.0f;

    explicit CargoTarget(eng::GameObject& owner);
    // The base's fields and "m_SelfBox", "m_Anim", "m_RigCargo", "m_BoxCargo", "m_TransCargo" (objects).
    CargoTarget(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);

    bool RegisterHitPart(TargetHitPart* part) override;
    void OnDrop();
    // The falling cargo struck a man.
    void OnCargoHit(HumanTargetEntity& human);
    // A man of this show's drop was already crushed.
    bool HasCrushed(const HumanTargetEntity& human) const;

    // The objects of the parts (their components are looked up when used).
    eng::WeakRef<eng::GameObject> m_SelfBox;
    eng::WeakRef<eng::GameObject> m_Anim;
    eng::WeakRef<eng::GameObject> m_RigCargo;
    eng::WeakRef<eng::GameObject> m_BoxCargo;
    eng::WeakRef<eng::GameObject> m_TransCargo;

protected:
    void OnShow(const std::any& userData) override;

private:
    eng::Collider* SelfBox() const;
    eng::Collider* BoxCargo() const;
    eng::RigidBody* RigCargo() const;
    eng::Animator* Anim() const;

    std::set<int> m_Crushed;
    bool m_HasDropped = false;
};

}  // namespace game
