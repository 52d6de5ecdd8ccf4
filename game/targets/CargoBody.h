#pragma once
#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/engine/physics/Collision.h"

namespace eng {
class SceneBuildContext;
}

namespace game {

class CargoTarget;

// On the falling cargo: a man whose bones it strikes falls at once and is crushed by its target.
class CargoBody : public eng::Behaviour, public eng::PhysicsListener {
public:
    static constexpr const char* TypeName = "CargoBody";

    explicit CargoBody(eng::GameObject& owner);
    // "m_PerentTarget": the object carrying the cargo target.
    CargoBody(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);

    void OnContactBegin(const eng::Collision& collision) override;
    // What a contact with this collider's object does (the contact callbacks' body).
    void Strike(eng::GameObject& other);

    CargoTarget* PerentTarget() const;
    eng::WeakRef<eng::GameObject> m_PerentTarget;
};

}  // namespace game
