#pragma once
#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace eng {
class Collider;
class ComponentFields;
class SceneBuildContext;
}  // namespace eng

namespace game {

// A collider of a character's part that knows the character: a hit on the part is a hit on the
// object it names.
class ColliderScript : public eng::Behaviour {
public:
    static constexpr const char* TypeName = "ColliderScript";

    explicit ColliderScript(eng::GameObject& owner);
    // "ParentObject": the character's root by path; left empty, the root of the file the part is in.
    ColliderScript(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);
    ~ColliderScript() override;

    // The character's root object; null when none.
    eng::GameObject* ParentObject() const { return m_ParentObject.Get(); }
    void SetParentObject(eng::GameObject* parent);
    // The part's own collider: the one set, else the first collider on this object.
    eng::Collider* GetCollider() const;
    void SetCollider(eng::Collider* collider);

    void Start() override;

protected:
    // For kinds with fields of their own: reads "ParentObject" from fields that list it.
    void ReadColliderFields(const eng::ComponentFields& fields, const eng::SceneBuildContext& context);

private:
    eng::WeakRef<eng::GameObject> m_ParentObject;
    mutable eng::WeakRef<eng::Collider> m_Collider;
};

}  // namespace game
