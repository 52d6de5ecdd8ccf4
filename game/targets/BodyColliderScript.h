#pragma once
#include "game/targets/BodyPart.h"
#include "game/targets/ColliderScript.h"

namespace game {

class RagdollManager;

// The tag on every ragdoll bone: which body part the bone is (the shot reads Head as a head hit)
// and its place in its ragdoll manager's bone list.
class BodyColliderScript : public ColliderScript {
public:
    static constexpr const char* TypeName = "BodyColliderScript";

    explicit BodyColliderScript(eng::GameObject& owner);
    // "ParentObject", "critical", "bodyPart" (value or name), "index".
    BodyColliderScript(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);
    ~BodyColliderScript() override;

    // No behaviour depends on it.
    bool critical = false;
    BodyPart bodyPart = BodyPart::None;
    int index = -1;
    // Set by the manager that owns the bone when it sets up.
    RagdollManager* m_ParentRagdollManager = nullptr;

protected:
    // For kinds with fields of their own: reads the fields above from fields that list them.
    void ReadBodyFields(const eng::ComponentFields& fields, const eng::SceneBuildContext& context);
};

}  // namespace game
