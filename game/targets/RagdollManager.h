#pragma once
// Switches a character's skeleton between its animator and physics. A light hit makes the hit
// limbs react for a moment with the legs pinned, a strong one (or a request) drops the whole body,
// and a blend takes the physics pose back into the animated one, with a get-up clip after a fall.
// Callers queue requests; ProcessRequests carries them out once a frame after the animators.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/targets/BodyPart.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"

namespace eng {
class Collider;
class ComponentFields;
class Joint;
class RigidBody;
class SceneBuildContext;
class Transform;
}  // namespace eng

namespace game {

enum class RagdollState : int { Ragdoll = 0, Blend = 1, GettingUpAnim = 2, Animated = 3 };
enum class HitIntervalMode : int { Always = 0, OnBlend = 1, OnGettingUp = 2, OnAnimated = 3, Timed = 4 };

std::optional<HitIntervalMode> ParseHitIntervalMode(std::string_view text);

using RagdollEventHandler = std::function<void()>;

// One bone of the ragdoll, as set up from its object.
struct RagdollBone {
    BodyPart bodyPart = BodyPart::None;
    int index = -1;
    eng::Transform* bone = nullptr;
    eng::Transform* initialParent = nullptr;
    std::vector<eng::Collider*> colliders;
    eng::RigidBody* body = nullptr;
    eng::Vec3 ragdollPosition{0.0f};
    eng::Quat ragdollRotation{1.0f, 0.0f, 0.0f, 0.0f};
    eng::Joint* pinJoint = nullptr;
    eng::Vec3 previousPosition{0.0f};
    eng::Vec3 velocity{0.0f};
};

class RagdollManager : public eng::Behaviour, public eng::AnimationEventHandler {
public:
    // The clip event that ends a get-up.
    static constexpr const char* GetUpEndEvent = "OnGetUpAnimationEnd";
    // How far down the ground is looked for under a fallen body.
    static constexpr float GroundRayLength = 20.0f;

    explicit RagdollManager(eng::GameObject& owner);
    ~RagdollManager() override;

    // Settings.
    std::string activeColLayerName = "BonePhysics";
    std::string inactiveColLayerName = "BoneAnimated";
    bool useJoints = true;
    float blendTime = 0.4f;
    float hitTimeInterval = 0.25f;
    float hitResistance = 2.0f;
    float hitReactionTolerance = 31.0f;
    float hitReactionTimeModifier = 240.0f;
    float velocityModifier = 0.5f;
    HitIntervalMode hitInterval = HitIntervalMode::Always;
    // The skeleton's physics bones; entry 0 is the root (hips).
    void SetRagdollBones(std::vector<eng::Transform*> bones);

    // Events: one slot each, empty by default.
    RagdollEventHandler OnHit;
    RagdollEventHandler OnStartTransition;
    RagdollEventHandler OnBlendEnd;
    RagdollEventHandler LastEvent;
    RagdollEventHandler OnGetUpFunc;
    RagdollEventHandler OnTimeEnd;

    // Requests, carried out by the next ProcessRequests.
    void StartRagdoll(std::vector<int> hitBones = {}, std::optional<eng::Vec3> hitForce = std::nullopt,
                      std::optional<eng::Vec3> overallVelocity = std::nullopt, bool forced = false);
    void StartHitReaction(std::vector<int> hitBones, const eng::Vec3& force, bool forced = false);
    void BlendToAnimation();

    // Once a frame after every update; public so an owner can apply its requests at once.
    void ProcessRequests();
    // At once: animated, every bone at its rest pose, nothing pending, no event.
    void ResetToAnimated();
    void OnGetUpAnimationEnd();

    // Set up once; later calls do nothing. Runs at the first frame, or earlier when an owner asks.
    virtual void Initialize();
    virtual int BoneCount() const;
    int BodyPartCount() const { return BoneCount(); }

    RagdollState State() const { return m_State; }
    bool IsInitialized() const { return m_Initialized; }
    eng::Transform* RootBone() const { return m_RootBone; }
    float RagdollTimeout() const { return m_RagdollTimeout; }
    void SetRagdollTimeout(float seconds) { m_RagdollTimeout = seconds; }
    // Null when out of range or not set up.
    RagdollBone* GetBone(int index);
    const std::vector<RagdollBone>& RagdollBones() const { return m_Bones; }
    const std::vector<int>& JointedBones() const { return m_JointedBones; }
    bool IsFallen() const { return m_Fallen; }
    bool InHitReaction() const { return m_InHitReaction; }
    bool IsFullRagdoll() const { return m_FullRagdoll; }
    bool PhysicsActive() const { return m_PhysicsActive; }
    float HitReactionDuration() const { return m_HitReactionDuration; }
    // What a request left stored (nothing once carried out or dropped).
    const std::vector<int>& StoredHitBones() const { return m_HitBones; }
    const std::optional<eng::Vec3>& StoredHitForce() const { return m_HitForce; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnAnimationEvent(std::string_view name) override;

protected:
    // For the kinds: reads the base settings from fields that list them.
    void ReadRagdollFields(const eng::ComponentFields& fields, const eng::SceneBuildContext& context);

    virtual void BeginBlendBack();
    virtual void DisablePhysics(bool makeTriggers);
    virtual void EnablePhysics(bool useGravity);

    // Both set-up halves: the shared steps, then the kind's own (pin joints and the like).
    bool SetUpBones();
    void FinishSetUp();
    void CreatePinJoints(std::vector<int> boneIndices);
    void EnterRagdoll();
    void Fire(const RagdollEventHandler& handler) const;
    // The character's root, the animator and the saved animator settings.
    eng::Transform& CharacterRoot() const;
    eng::Animator* GetAnimator() const { return m_Animator.Get(); }
    void ReadAnimatorSettings();
    // Puts the character's root at the ground under p, or at p; the ray leaves out the bone layers.
    void PlaceRootOnGround(const eng::Vec3& p);
    void ReparentLimbsTo(eng::Transform* parent);
    void ReparentLimbsBack();
    void FreePinJoints();

    bool m_Fallen = false;
    bool m_HitWhileDown = false;
    bool m_GetUpAllowed = true;
    RagdollState m_State = RagdollState::Animated;
    eng::Transform* m_RootBone = nullptr;
    std::vector<RagdollBone> m_Bones;

private:
    void ApplyHit();
    void UpdateRagdoll(float dt);
    void UpdateBlend(float dt);
    void PinJointedBonesExcept(int boneIndex);
    void OnHitReactionEnd();
    void DropRequestData();
    bool HitGate() const;

    std::vector<eng::WeakRef<eng::GameObject>> m_RagdollBoneObjects;
    float m_RagdollTimeout = 6.0f;
    float m_HitIntervalTimer = 0.0f;
    float m_BlendTimer = 0.0f;
    eng::WeakRef<eng::Animator> m_Animator;
    bool m_PhysicsActive = true;
    eng::AnimatorUpdateMode m_SavedUpdateMode = eng::AnimatorUpdateMode::Normal;
    bool m_SavedApplyRootMotion = false;
    bool m_HitRequested = false;
    std::optional<eng::Vec3> m_HitForce;
    bool m_BlendRequested = false;
    bool m_RagdollRequested = false;
    std::optional<eng::Vec3> m_OverallVelocity;
    bool m_FullRagdoll = false;
    float m_RagdollTimer = 0.0f;
    bool m_Initialized = false;
    int m_ActiveLayer = 0;
    int m_InactiveLayer = 0;
    std::vector<int> m_JointedBones;
    std::function<void()> m_HitReactionEnd;
    eng::Vec3 m_AnimatedRootPosition{0.0f};
    std::vector<eng::Quat> m_AnimatedRotations;
    float m_HitReactionTimer = 0.0f;
    float m_HitReactionDuration = 0.0f;
    bool m_InHitReaction = false;
    bool m_HitsAccepted = true;
    bool m_ForceRequest = false;
    std::vector<int> m_HitBones;
    std::vector<eng::Vec3> m_RestLocalPositions;
    std::vector<eng::Quat> m_RestLocalRotations;
};

// Every human target's ragdoll: eleven bones ordered by body part, both knees pinned in a hit
// reaction, and a get-up clip chosen by how the body lies.
class RagdollManagerHum : public RagdollManager {
public:
    static constexpr const char* TypeName = "RagdollManagerHum";

    explicit RagdollManagerHum(eng::GameObject& owner);
    RagdollManagerHum(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);
    ~RagdollManagerHum() override;

    bool enableGetUpAnimation = true;
    std::string nameOfGetUpFromBackState = "GetUpBack";
    std::string nameOfGetUpFromFrontState = "GetUpFront";

    void StartRagdollByParts(const std::vector<BodyPart>& parts, std::optional<eng::Vec3> hitForce = std::nullopt,
                             std::optional<eng::Vec3> overallVelocity = std::nullopt, bool forced = false);
    void StartHitReactionByParts(const std::vector<BodyPart>& parts, const eng::Vec3& force, bool forced = false);
    // Falls at once with whatever request data is pending.
    void RagdollNow();
    // Null for parts after RightKnee.
    RagdollBone* GetBoneByPart(BodyPart part);
    eng::Transform* FacingReference() const;

    void Initialize() override;
    int BoneCount() const override;

protected:
    void BeginBlendBack() override;

private:
    eng::WeakRef<eng::GameObject> m_FacingReference;
};

// A ragdoll of any rig: its knees, by their tags, are pinned in a hit reaction; no get-up clip.
class RagdollManagerGen : public RagdollManager {
public:
    static constexpr const char* TypeName = "RagdollManagerGen";

    explicit RagdollManagerGen(eng::GameObject& owner);
    RagdollManagerGen(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);
    ~RagdollManagerGen() override;

    void Initialize() override;
    int BoneCount() const override;
};

// The mask includes the layer.
bool IsLayerInMask(unsigned mask, int layer);

}  // namespace game
