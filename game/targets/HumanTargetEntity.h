#pragma once
// A person among the targets: the armed man and the hostage derive from it. It carries the parts of a
// character (animator, navigation agent, left-hand IK, humanoid ragdoll), what the character does now
// and did before, the force factors of its falls, and a fixed frame for its behaviour machine: the kind
// builds and starts the machine at the end of every show and destroys it on every hide, so a pooled
// man never carries a state, timer or ragdoll pose from his last show into the next.
#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/targets/HumanAction.h"
#include "game/targets/TargetType.h"
#include "game/targets/TargetableEntity.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"

namespace eng {
class Animator;
class Collider;
class ComponentFields;
class GameObject;
class NavAgent;
class PhysicsWorld;
class Random;
class SceneBuildContext;
struct RaycastHit;
}  // namespace eng

namespace game {

class DataLevel;
class DataTarget;
class IKController;
class RagdollManager;
class RagdollManagerHum;

class HumanTargetEntity : public TargetableEntity {
public:
    // Bounce factors of a new object.
    static constexpr float DEFAULT_HIT_BOUNCE = 50.0f;
    static constexpr float DEFAULT_UP_BOUNCE = 5.0f;
    static constexpr float DEFAULT_BACK_BOUNCE = 2.0f;
    static constexpr float DEFAULT_BOMB_BOUNCE = 48.0f;
    static constexpr float DEFAULT_BOMB_UP_BOUNCE = 2.0f;
    // The ragdoll bone a hit without a body tag throws.
    static constexpr int UNTAGGED_HIT_BONE = 1;

    explicit HumanTargetEntity(eng::GameObject& owner);
    ~HumanTargetEntity() override;

    void SetAction(HumanAction action);
    HumanAction CurrentAction() const { return m_CurrentAction; }
    HumanAction PreviousAction() const { return m_PreviousAction; }

    eng::NavAgent* NavAgent() const { return m_NavAgent.Get(); }
    void SetNavAgent(eng::NavAgent* agent);
    eng::Animator* BodyAnimator() const { return m_BodyAnimator.Get(); }
    void SetBodyAnimator(eng::Animator* animator);
    IKController* HandIK() const;
    void SetHandIK(IKController* ik);
    RagdollManagerHum* GetRagdollManager() const;
    TargetType GetHumanTargetType() const { return m_TargetType; }
    void SetHumanTargetType(TargetType type) { m_TargetType = type; }
    DataTarget* GetDataTarget() const { return m_DataTarget; }
    // The stream the behaviours draw from: the target model's.
    eng::Random& TargetRandom() const;
    DataLevel* GetDataLevel() const { return m_DataLevel; }

    // Blends the body back from the ragdoll to animation (the level hides a kept corpse at the
    // blend's end).
    void ResetRagdoll();
    // Drops the whole body into the ragdoll at once (a tower, falling cargo).
    void RagdollNow() override;
    // A fall has been thrown (or found nothing to throw) in this show.
    bool IsRagdolled() const { return m_IsRagdolled; }
    // The body lies in the ragdoll: dropped at once or thrown by a fall.
    bool IsRagdoll() const { return m_DroppedNow || m_Throw.has_value(); }
    bool CanRagdoll() const { return m_isCanRagDoll; }

    // How a fall throws the body: the bones pushed, the force on them, the whole body's velocity,
    // and whether the character's own manager or the hit bone's carries it out.
    struct RagdollThrow {
        std::vector<int> Bones;
        eng::Vec3 HitForce{0.0f};
        std::optional<eng::Vec3> OverallVelocity;
        RagdollManager* Manager = nullptr;  // the hit bone's manager; none: the character's own
    };
    // The fall thrown in this show.
    const std::optional<RagdollThrow>& LastThrow() const { return m_Throw; }

    void Die() override;
    void Pause() override;
    void Resume() override;

    float HitBounce() const { return m_HitBounce; }
    float UpBounce() const { return m_UpBounce; }
    float BackBounce() const { return m_BackBounce; }
    float BombBounce() const { return m_BombBounce; }
    float BombUpBounce() const { return m_BombUpBounce; }

    // The ground under a point of the walk mesh: where a walker's feet go.
    static eng::Vec3 GroundUnder(eng::PhysicsWorld& physics, const eng::Vec3& onMesh);

protected:
    // The kind reads its prefab entry and hands the fields every person has here: m_isCanRagDoll
    // and the five bounce factors.
    void ReadHumanFields(const eng::ComponentFields& fields);
    // The object a field of the kind names by its path; none, with a warning naming the kind, when
    // the file has no such object.
    static eng::GameObject* FieldObjectOrNone(const eng::ComponentFields& fields, const eng::SceneBuildContext& context,
                                              std::string_view key, const char* typeName);

    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

    // The machine frame of the kinds: BuildFsm ends every show, DestroyFsm runs on every hide.
    virtual void BuildFsm() {}
    virtual void CreateStates() {}
    virtual void StartFsm() {}
    virtual void DestroyFsm() {}
    // Pooled men of one kind share an object name; the show's serial id tells their machines apart.
    std::string FsmName() const;
    // Without the framework's machines the man stays still, and the log says so.
    void WarnIfNoMachines(const char* typeName) const;
    // Throws the body from the last bullet hit (the kinds add their own falls), once per show.
    virtual void FallFromHit();

    // Back under animation in this very frame, no blend and no get-up: a pooled man shown or hidden
    // must not lerp from his old corpse or replay a get-up.
    void SnapToAnimation();
    // The bullet fall: the hit bone along the shooter's forward, the body with it and upward. A hit
    // without a collider throws nothing; one without a body tag throws bone 1 through the own manager.
    void BulletFall();
    // Hands the fall to the ragdoll.
    void Throw(RagdollThrow fall);
    // Kept from the last bullet hit of this show; the collider reads null once it is gone.
    void RememberHit(const eng::RaycastHit& hit);
    bool HasLastHit() const { return m_LastHitCollider.Get() != nullptr; }
    eng::Vec3 ShooterForward() const;

    DataTarget* m_DataTarget = nullptr;
    DataLevel* m_DataLevel = nullptr;
    bool m_isCanRagDoll = true;
    bool m_IsRagdolled = false;
    float m_HitBounce = DEFAULT_HIT_BOUNCE;
    float m_UpBounce = DEFAULT_UP_BOUNCE;
    float m_BackBounce = DEFAULT_BACK_BOUNCE;
    float m_BombBounce = DEFAULT_BOMB_BOUNCE;
    float m_BombUpBounce = DEFAULT_BOMB_UP_BOUNCE;

private:
    // What the agent was doing when the level paused, given back at the resume.
    struct HeldWalk {
        bool stopped = false;
        eng::Vec3 velocity{0.0f};
    };

    eng::WeakRef<eng::NavAgent> m_NavAgent;
    std::optional<HeldWalk> m_HeldWalk;
    eng::WeakRef<eng::Animator> m_BodyAnimator;
    eng::WeakRef<IKController> m_HandIK;
    eng::WeakRef<RagdollManagerHum> m_RagdollManager;
    TargetType m_TargetType = TargetType::None;
    HumanAction m_CurrentAction = HumanAction::None;
    HumanAction m_PreviousAction = HumanAction::None;
    eng::WeakRef<eng::Collider> m_LastHitCollider;
    eng::Vec3 m_LastHitPoint{0.0f};
    // The daily kill steps count on the first death of a show only.
    bool m_DeathCounted = false;
    bool m_DroppedNow = false;
    std::optional<RagdollThrow> m_Throw;
};

}  // namespace game
