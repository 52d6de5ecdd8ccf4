#pragma once
// The family of the moving car and the enemy helicopter: a vehicle that runs its three path states
// for every show, keeps the collider of its intact body on an object of its own and, on death,
// breaks into its loose parts thrown by an explosion force.
//
// The kind supplies what differs:
//   void BuildStates(), void StartStateMachine()   its own three states, the waiting one first
//   static constexpr float BREAK_FORCE, BREAK_RADIUS, BREAK_UPWARD; eng::Vec3 BREAK_TORQUE
//   static constexpr bool kOneKillingPart          every show kills on the first registered part
//   static constexpr bool kAnimatorOffFirst        the break stops the animator before the parts
//                                                  fly; otherwise after them
// It destroys its machine in its own destructor, while the states may still reach it.
#include <any>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/targets/SceneFieldRefs.h"
#include "game/targets/TargetStateMachine.h"
#include "game/targets/VehicleTargetEntity.h"

namespace game {

template <class TSelf>
class PathVehicleTarget : public VehicleTargetEntity {
public:
    explicit PathVehicleTarget(eng::GameObject& owner) : VehicleTargetEntity(owner) {}
    // The vehicle fields and "m_ColliderObj" (the object of the intact body's collider).
    PathVehicleTarget(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context)
        : VehicleTargetEntity(owner)
    {
        const eng::ComponentFields f(
            fields, {"m_Outline_SkinRenderer", "m_HitTip", "m_ExplodeEffect", "m_IsNeedExplode", "m_HitEffect",
                     "m_HitBodyScript", "m_isSameHitBody", "m_HitTimesExplode", "m_RigBody", "m_BodyCollider",
                     "m_ForcePos", "m_TargetPointArr", "m_ColliderObj"});
        ReadVehicleFields(f, context);
        m_ColliderObj = FieldObject(f, "m_ColliderObj", context);
    }

    void CreateStateMachine()
    {
        Self().BuildStates();
        // The object's name and the show's serial id: every machine has a name of its own.
        if (m_Machine.Create(gameObject().Name() + "#" + std::to_string(EntityId()), Self()))
            Self().StartStateMachine();
    }
    void DestroyStateMachine() { m_Machine.Destroy(); }
    fw::Fsm<TSelf>* GetFsm() const { return m_Machine.Fsm(); }

    void RestoreParts() override
    {
        VehicleTargetEntity::RestoreParts();
        SetAnimatorEnabled(true);
    }

    void BreakApart() override
    {
        if constexpr (TSelf::kAnimatorOffFirst) SetAnimatorEnabled(false);
        if (eng::GameObject* collider = m_ColliderObj.Get()) collider->SetActive(false);
        Pieces().Throw(transform(), TSelf::BREAK_FORCE, TSelf::BREAK_RADIUS, TSelf::BREAK_UPWARD, TSelf::BREAK_TORQUE);
        Pieces().SetCollidersEnabled(true);
        SetHitPartObjectsActive(false);
        if constexpr (!TSelf::kAnimatorOffFirst) SetAnimatorEnabled(false);
    }

    eng::WeakRef<eng::GameObject> m_ColliderObj;

protected:
    void OnShow(const std::any& userData) override
    {
        VehicleTargetEntity::OnShow(userData);
        // Whatever the asset says.
        if constexpr (TSelf::kOneKillingPart) m_HitTimesExplode = 1;
        SetAnimatorEnabled(true);
        CreateStateMachine();
        if (eng::GameObject* collider = m_ColliderObj.Get()) collider->SetActive(true);
    }
    void OnHide(bool isShutdown, const std::any& userData) override
    {
        VehicleTargetEntity::OnHide(isShutdown, userData);
        DestroyStateMachine();
    }

    TargetStateMachine<TSelf> m_Machine;

private:
    TSelf& Self() { return static_cast<TSelf&>(*this); }
};

}  // namespace game
