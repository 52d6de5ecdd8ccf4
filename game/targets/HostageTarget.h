#pragma once
// The hostage: a person the player must not shoot. He kneels where the layout places him (or sits on
// a hostage boat), now and then calls for help with a bubble that faces the camera, and dies like any
// person; his death during play loses the level at once, without a revive offer. One machine of two
// states per show: idle, then death, which hands the body to the level.
#include <any>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/targets/HumanTargetEntity.h"
#include "game/targets/TargetStateMachine.h"
#include "platform/engine/WeakRef.h"
#include "platform/framework/procedure/Fsm.h"

namespace eng {
class SceneBuildContext;
class Transform;
}  // namespace eng

namespace game {

class HostageTarget : public HumanTargetEntity {
public:
    static constexpr const char* TypeName = "HostageTarget";

    static constexpr float BUBBLE_GROW_TIME = 0.1f;     // game seconds, to full size
    static constexpr float BUBBLE_HOLD_TIME = 5.0f;     // game seconds at full size
    static constexpr float BUBBLE_SHRINK_TIME = 0.05f;  // to nothing; real seconds when hidden

    explicit HostageTarget(eng::GameObject& owner);
    // The prefab's fields: the person's, and the paths of the bubble and of its parent.
    HostageTarget(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);
    ~HostageTarget() override;

    void TakeBulletDamage(float damage, const eng::RaycastHit& hit) override;
    void Die() override;

    bool IsHostage() const override { return true; }
    // A call for help: the bubble grows from the size it has, holds, then shrinks. A hidden hostage
    // does not call.
    void ShowHelpBubble() override;
    // The bubble closes on real time, so it also closes during slow motion and pause.
    void HideHelpBubble() override;
    // Between a call and its bubble's shrink (or a hide).
    bool IsHelpBubbleShown() const { return m_HelpBubbleShown; }
    float BubbleScale() const;

    fw::Fsm<HostageTarget>* Fsm() const { return m_Machine.Fsm(); }
    eng::Transform* HelpBubble() const;
    eng::Transform* HelpBubbleParent() const;

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void BuildFsm() override;
    void CreateStates() override;
    void StartFsm() override;
    void DestroyFsm() override;

private:
    void StopBubbleTweens();
    void SetBubbleScale(float scale);

    TargetStateMachine<HostageTarget> m_Machine;
    eng::WeakRef<eng::GameObject> m_trans_help;
    eng::WeakRef<eng::GameObject> m_trans_help_parent;
    bool m_HelpBubbleShown = false;
    // Between this logic's show and hide.
    bool m_Shown = false;
};

}  // namespace game
