#pragma once
#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace eng {
class SceneBuildContext;
}

namespace game {

// Puts the character's left hand on a point (a weapon's grip) in every IK pass of its animator
// while switched on; off, the hand follows the animation.
class IKController : public eng::Behaviour, public eng::IKPassHandler {
public:
    static constexpr const char* TypeName = "IKController";

    explicit IKController(eng::GameObject& owner);
    // "LeftHandIKTarget" (object path), "ikActive", "posWeightValue", "rotWeightValue".
    IKController(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);
    ~IKController() override;

    bool ikActive = false;
    float posWeightValue = 1.0f;
    float rotWeightValue = 1.0f;

    void SetIKActive(bool active) { ikActive = active; }
    eng::Transform* LeftHandIKTarget() const;
    void SetLeftHandIKTarget(eng::Transform* target);

    void Start() override;
    void OnIKPass(eng::Animator& animator, int layer) override;

private:
    eng::WeakRef<eng::GameObject> m_LeftHandIKTarget;
    eng::WeakRef<eng::Animator> m_Animator;
};

}  // namespace game
