/*
 * Draws a character's left hand to a target object during the animator's IK pass. The JSON
 * constructor resolves the object and weights once, while OnIKPass reads the target's position and
 * rotation anew each time, so the hand keeps to a moving weapon. The target is held weakly, and a
 * pass without one leaves the animator untouched.
 */
#include "game/targets/IKController.h"

#include <string>

#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneBuildContext.h"

namespace game {

IKController::IKController(eng::GameObject& owner) : eng::Behaviour(owner) {}

IKController::IKController(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context)
    : eng::Behaviour(owner)
{
    const eng::ComponentFields f(fields, {"LeftHandIKTarget", "ikActive", "posWeightValue", "rotWeightValue"});
    const std::string path = f.Text("LeftHandIKTarget");
    // No path is allowed and leaves the target to SetLeftHandIKTarget; a path that finds nothing
    // is an error.
    if (!path.empty()) {
        m_LeftHandIKTarget = context.FindObject(path);
        if (!m_LeftHandIKTarget)
            eng::ComponentFields::Fail("LeftHandIKTarget", "names no object \"" + path + "\" of the file");
    }
    ikActive = f.Bool("ikActive", false);
    posWeightValue = f.Float("posWeightValue", 1.0f, 0.0f, 1.0f);
    rotWeightValue = f.Float("rotWeightValue", 1.0f, 0.0f, 1.0f);
}

IKController::~IKController() = default;

eng::Transform* IKController::LeftHandIKTarget() const
{
    eng::GameObject* go = m_LeftHandIKTarget.Get();
    return go != nullptr ? &go->transform() : nullptr;
}

void IKController::SetLeftHandIKTarget(eng::Transform* target)
{
    m_LeftHandIKTarget = target != nullptr ? &target->gameObject() : nullptr;
}

void IKController::Start() { m_Animator = gameObject().GetComponent<eng::Animator>(); }

void IKController::OnIKPass(eng::Animator& animator, int /*layer*/)
{
    // Covers a pass that comes before Start, or a Start that found no animator.
    if (!m_Animator) m_Animator = &animator;
    eng::Transform* target = LeftHandIKTarget();
    if (target == nullptr) return;
    if (ikActive) {
        animator.SetIKPositionWeight(eng::IKGoal::LeftHand, posWeightValue);
        animator.SetIKRotationWeight(eng::IKGoal::LeftHand, rotWeightValue);
        animator.SetIKPosition(eng::IKGoal::LeftHand, target->Position());
        animator.SetIKRotation(eng::IKGoal::LeftHand, target->Rotation());
    } else {
        // Zero weights are written, not just skipped, so the weights of the last active pass do
        // not go on holding the hand.
        animator.SetIKPositionWeight(eng::IKGoal::LeftHand, 0.0f);
        animator.SetIKRotationWeight(eng::IKGoal::LeftHand, 0.0f);
    }
}

}  // namespace game
