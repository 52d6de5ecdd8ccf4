/*
 * Takes a skeleton from Animated to Ragdoll to Blend and, after a fall, through GettingUpAnim
 * before it is Animated again. Update measures how fast the bones move; LateUpdate then works off
 * the stored hit, fall and blend requests in that order, so a falling body can carry on with the
 * speed its clip gave it. Set-up has to succeed first: until then m_Bones is empty and requests
 * change nothing. The two derived kinds differ in how they find the knees to pin, and the humanoid
 * also picks a get-up clip and turns the root to suit the lying body.
 */
#include "game/targets/RagdollManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/core/GameLog.h"
#include "game/targets/BodyColliderScript.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Ray.h"
#include "platform/engine/SceneBuildContext.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Joint.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/RigidBody.h"

namespace game {

namespace {

using Motion = eng::Joint::Motion;

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

bool IsLayerInMask(unsigned mask, int layer)
{
    // A shift by a negative count or by 32 and more is undefined for a 32-bit value, so such
    // layers are turned away first.
    if (layer < 0 || layer >= 32) return false;
    // Adding a bit that is already set leaves the mask as it was. With mask 6, layer 1 gives 6 | 2
    // = 6, which is true; layer 0 gives 6 | 1 = 7, which is false.
    return (mask | (1u << static_cast<unsigned>(layer))) == mask;
}

std::optional<HitIntervalMode> ParseHitIntervalMode(std::string_view text)
{
    // The position in this list is cast straight to the enum, so the order must match the values
    // of HitIntervalMode: "Timed" stands at 4 and Timed is 4.
    static constexpr std::array<std::string_view, 5> Names{"Always", "OnBlend", "OnGettingUp", "OnAnimated", "Timed"};
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == text) return static_cast<HitIntervalMode>(i);
    return std::nullopt;
}

RagdollManager::RagdollManager(eng::GameObject& owner) : eng::Behaviour(owner) {}

RagdollManager::~RagdollManager() = default;

void RagdollManager::ReadRagdollFields(const eng::ComponentFields& f, const eng::SceneBuildContext& context)
{
    m_RagdollBoneObjects.clear();
    for (const std::string& path : f.Texts("RagdollBones")) {
        eng::GameObject* go = context.FindObject(path);
        if (go == nullptr) eng::ComponentFields::Fail("RagdollBones", "names no object \"" + path + "\" of the file");
        m_RagdollBoneObjects.emplace_back(go);
    }
    activeColLayerName = f.Text("activeColLayerName", activeColLayerName);
    inactiveColLayerName = f.Text("inactiveColLayerName", inactiveColLayerName);
    useJoints = f.Bool("useJoints", useJoints);
    blendTime = f.Float("blendTime", blendTime, 0.0f);
    hitTimeInterval = f.Float("hitTimeInterval", hitTimeInterval, 0.0f);
    hitResistance = f.Float("hitResistance", hitResistance);
    hitReactionTolerance = f.Float("hitReactionTolerance", hitReactionTolerance);
    // ApplyHit divides the force by this value to get the length of a reaction, so it must stay
    // above zero.
    hitReactionTimeModifier = f.Float("hitReactionTimeModifier", hitReactionTimeModifier, 1e-6f);
    velocityModifier = f.Float("velocityModifier", velocityModifier);
    hitInterval = f.Enum("hitInterval", hitInterval, ParseHitIntervalMode);
}

// Only stores references; SetUpBones turns them into bones, so a call after a successful set-up
// does not alter m_Bones. A null entry keeps its place, so the later indices do not shift, and
// SetUpBones then refuses the whole list.
void RagdollManager::SetRagdollBones(std::vector<eng::Transform*> bones)
{
    m_RagdollBoneObjects.clear();
    for (eng::Transform* bone : bones)
        m_RagdollBoneObjects.emplace_back(bone != nullptr ? &bone->gameObject() : nullptr);
}

int RagdollManager::BoneCount() const { return static_cast<int>(m_Bones.size()); }

RagdollBone* RagdollManager::GetBone(int index)
{
    if (index < 0 || index >= static_cast<int>(m_Bones.size())) return nullptr;
    return &m_Bones[static_cast<std::size_t>(index)];
}

// The object this component sits on counts as the character's root. PlaceRootOnGround moves it,
// and limbs are hung under it when joints are not used.
eng::Transform& RagdollManager::CharacterRoot() const { return const_cast<eng::Transform&>(transform()); }

void RagdollManager::Fire(const RagdollEventHandler& handler) const
{
    // A handler may clear or replace its own slot.
    if (RagdollEventHandler copy = handler) copy();
}

// Must run while the animator still has its own settings: a blend overwrites the update mode and
// root motion, and UpdateBlend, OnGetUpAnimationEnd and ResetToAnimated put back what is saved
// here.
void RagdollManager::ReadAnimatorSettings()
{
    if (eng::Animator* animator = m_Animator.Get()) {
        m_SavedUpdateMode = animator->UpdateMode();
        m_SavedApplyRootMotion = animator->ApplyRootMotion();
    }
    m_RootBone = m_Bones.empty() ? nullptr : m_Bones[0].bone;
}

// Returns true just once, when all bones are ready; the kind's Initialize then adds its joints and
// calls FinishSetUp. After a failure m_Initialized stays false, so a later call tries again.
bool RagdollManager::SetUpBones()
{
    if (m_Initialized) return false;
    m_ActiveLayer = eng::Layers::NameToLayer(activeColLayerName);
    if (m_ActiveLayer < 0) {
        GameLog::LogError("ragdoll of '{}': no layer is named '{}'", gameObject().Name(), activeColLayerName);
        // An unknown layer falls back to 0 and set-up goes on. PlaceRootOnGround shifts a bit by
        // this number, so it must not stay negative.
        m_ActiveLayer = 0;
    }
    m_InactiveLayer = eng::Layers::NameToLayer(inactiveColLayerName);
    if (m_InactiveLayer < 0) {
        GameLog::LogError("ragdoll of '{}': no layer is named '{}'", gameObject().Name(), inactiveColLayerName);
        m_InactiveLayer = 0;
    }
    m_Animator = gameObject().GetComponentInChildren<eng::Animator>();
    if (!m_Animator) {
        GameLog::LogError("ragdoll of '{}' has no animator; it stays animated", gameObject().Name());
        return false;
    }
    if (m_RagdollBoneObjects.empty()) {
        GameLog::LogError("ragdoll of '{}' has no bones; it stays animated", gameObject().Name());
        return false;
    }
    // Bones are gathered in a local list and handed over only when every one is good. A bad bone
    // halfway thus leaves m_Bones empty, which the other methods read as "not set up", instead of
    // half a skeleton.
    std::vector<RagdollBone> bones;
    for (std::size_t i = 0; i < m_RagdollBoneObjects.size(); ++i) {
        eng::GameObject* go = m_RagdollBoneObjects[i].Get();
        auto* body = go != nullptr ? go->GetComponent<eng::RigidBody>() : nullptr;
        auto* tag = go != nullptr ? go->GetComponent<BodyColliderScript>() : nullptr;
        if (body == nullptr || tag == nullptr) {
            GameLog::LogError("ragdoll of '{}': bone {} has no {}; it stays animated", gameObject().Name(), i,
                              body == nullptr ? "rigid body" : "body tag");
            return false;
        }
        RagdollBone bone;
        bone.bone = &go->transform();
        bone.initialParent = go->transform().Parent();
        // A bone may carry several colliders, and all of them must change between solid and
        // trigger together.
        for (const auto& c : go->Components())
            if (auto* collider = dynamic_cast<eng::Collider*>(c.get())) bone.colliders.push_back(collider);
        bone.body = body;
        bone.bodyPart = tag->bodyPart;
        bone.index = tag->index;
        bone.previousPosition = body->Position();
        tag->m_ParentRagdollManager = this;
        bones.push_back(std::move(bone));
    }
    m_Bones = std::move(bones);
    m_AnimatedRotations.assign(m_Bones.size(), eng::Quat{1.0f, 0.0f, 0.0f, 0.0f});
    m_RestLocalPositions.clear();
    m_RestLocalRotations.clear();
    for (const RagdollBone& b : m_Bones) {
        // The local pose at this moment becomes the rest pose: UpdateBlend draws the limb
        // positions back to it and ResetToAnimated restores it whole.
        m_RestLocalPositions.push_back(b.bone->LocalPosition());
        m_RestLocalRotations.push_back(b.bone->LocalRotation());
    }
    ReadAnimatorSettings();
    // Starts the timer full, so that in Timed mode the very first hit is accepted without waiting.
    m_HitIntervalTimer = hitTimeInterval;
    return true;
}

void RagdollManager::FinishSetUp()
{
    m_Initialized = true;
    // m_PhysicsActive starts out true, so this first call is not skipped and really makes the
    // bodies kinematic and moves the bones to the inactive layer.
    DisablePhysics(false);
}

void RagdollManager::Initialize()
{
    if (!SetUpBones()) return;
    FinishSetUp();
}

// Replaces the pinned bones, given as positions in m_Bones. The list is kept even without joints,
// since ApplyHit uses it to tell whether both legs were hit and PinJointedBonesExcept makes those
// bodies kinematic instead.
void RagdollManager::CreatePinJoints(std::vector<int> boneIndices)
{
    // Walks the old list, so it has to come before the new one is moved in; otherwise the old
    // joints would stay on their bones.
    for (const int i : m_JointedBones) {
        RagdollBone* b = GetBone(i);
        if (b != nullptr && b->pinJoint != nullptr) {
            b->bone->gameObject().DestroyComponent(*b->pinJoint);
            b->pinJoint = nullptr;
        }
    }
    m_JointedBones = std::move(boneIndices);
    if (!useJoints) return;
    for (const int i : m_JointedBones) {
        RagdollBone* b = GetBone(i);
        if (b == nullptr) continue;
        eng::Joint& joint = b->bone->gameObject().AddComponent<eng::Joint>();
        // No connected body ties the joint to the world. With all motions free it holds nothing
        // until PinJointedBonesExcept locks it.
        joint.SetConnectedBody(nullptr);
        joint.SetAutoConfigureConnectedAnchor(false);
        joint.SetAnchor(eng::Vec3{0.0f});
        joint.SetConnectedAnchor(eng::Vec3{0.0f});
        joint.SetLinearLimit(0.0f);
        joint.SetLinearMotions(Motion::Free, Motion::Free, Motion::Free);
        joint.SetAngularMotions(Motion::Free, Motion::Free, Motion::Free);
        joint.SetConfiguredInWorldSpace(true);
        b->pinJoint = &joint;
    }
}

// Does nothing when physics is already on, so a fall that follows a hit reaction keeps the bodies
// as they are and leaves the gravity setting alone.
void RagdollManager::EnablePhysics(bool useGravity)
{
    if (m_PhysicsActive) return;
    for (RagdollBone& b : m_Bones) {
        for (eng::Collider* c : b.colliders) c->SetTrigger(false);
        b.body->SetUseGravity(useGravity);
        b.body->SetKinematic(false);
        b.bone->gameObject().SetLayer(m_ActiveLayer);
    }
    m_BlendTimer = 0.0f;
    m_PhysicsActive = true;
}

// The counterpart of EnablePhysics. The colliders become triggers only on request; otherwise they
// stay solid on kinematic bodies.
void RagdollManager::DisablePhysics(bool makeTriggers)
{
    if (!m_PhysicsActive) return;
    for (RagdollBone& b : m_Bones) {
        if (makeTriggers)
            for (eng::Collider* c : b.colliders) c->SetTrigger(true);
        b.body->SetUseGravity(false);
        b.body->SetKinematic(true);
        b.bone->gameObject().SetLayer(m_InactiveLayer);
    }
    m_PhysicsActive = false;
}

// Stores the request and restarts the fall's timeout. There is one set of request data for falls
// and hits, so a second request before the next ProcessRequests replaces the bones, force and
// forced flag of the first.
void RagdollManager::StartRagdoll(std::vector<int> hitBones, std::optional<eng::Vec3> hitForce,
                                  std::optional<eng::Vec3> overallVelocity, bool forced)
{
    m_RagdollTimer = 0.0f;
    m_HitWhileDown = false;
    m_HitBones = std::move(hitBones);
    m_HitForce = hitForce;
    m_OverallVelocity = overallVelocity;
    m_ForceRequest = forced;
    m_RagdollRequested = true;
}

void RagdollManager::StartHitReaction(std::vector<int> hitBones, const eng::Vec3& force, bool forced)
{
    m_HitBones = std::move(hitBones);
    m_HitForce = force;
    m_ForceRequest = forced;
    m_HitRequested = true;
}

void RagdollManager::BlendToAnimation()
{
    if (!m_Bones.empty()) m_BlendRequested = true;
}

void RagdollManager::DropRequestData()
{
    m_HitBones.clear();
    m_HitForce.reset();
    m_OverallVelocity.reset();
    m_ForceRequest = false;
}

// Tells whether the current state lets a new hit or fall through. OnBlend opens as soon as the
// blend starts, OnGettingUp once the blend is over, and OnAnimated only when the character is
// fully back. Timed looks at the time since the last accepted hit instead.
bool RagdollManager::HitGate() const
{
    switch (hitInterval) {
    case HitIntervalMode::OnBlend: return m_State != RagdollState::Ragdoll;
    case HitIntervalMode::OnGettingUp: return m_State != RagdollState::Ragdoll && m_State != RagdollState::Blend;
    case HitIntervalMode::OnAnimated: return m_State == RagdollState::Animated;
    case HitIntervalMode::Timed: return m_HitIntervalTimer >= hitTimeInterval;
    case HitIntervalMode::Always: break;
    }
    return true;
}

void RagdollManager::ProcessRequests()
{
    const float dt = eng::GetTime().DeltaTime;
    // Decided once, before any request is carried out. ApplyHit sets the state to Ragdoll and
    // clears the timer, so asking again in EnterRagdoll would refuse the very fall that this hit
    // has caused.
    m_HitsAccepted = HitGate();
    m_HitIntervalTimer += dt;
    if (m_HitRequested) {
        ApplyHit();
        m_HitRequested = false;
    }
    // Comes after the hit, so a fall asked for in the same frame wins over a light reaction, and
    // before the blend, because an accepted fall cancels a waiting blend.
    if (m_RagdollRequested) {
        EnterRagdoll();
        m_RagdollRequested = false;
    }
    if (m_BlendRequested) {
        BeginBlendBack();
        m_BlendRequested = false;
    }
    if (m_Bones.empty()) return;
    if (m_State == RagdollState::Blend)
        UpdateBlend(dt);
    else if (m_State == RagdollState::Ragdoll)
        UpdateRagdoll(dt);
}

void RagdollManager::ApplyHit()
{
    // A dropped hit keeps nothing: a later fall must not carry its force.
    if (m_Bones.empty() || m_HitBones.empty() || (!m_HitsAccepted && !m_ForceRequest)) {
        DropRequestData();
        return;
    }
    // The animator has already written its pose for this frame. Blending again with no time added
    // restores the mixed pose, so physics takes over from there and the body does not jump.
    if (m_State == RagdollState::Blend) UpdateBlend(0.0f);
    const eng::Vec3 force = m_HitForce.value_or(eng::Vec3{0.0f});
    if (m_State != RagdollState::Ragdoll) {
        const eng::Vec3 v = force / std::max(1.0f, hitResistance);
        // Too weak to show. With the default resistance of 2, a force of length 1.8 gives a speed
        // of 0.9 and is dropped, while one of length 2 gives 1 and passes.
        if (glm::length(v) < 1.0f) {
            DropRequestData();
            return;
        }
        m_FullRagdoll = false;
        // Remembers that the hit came before a get-up was finished. The blend after the reaction
        // then leaves the root where it is and does not start the get-up clip again. A full fall
        // clears this in EnterRagdoll.
        m_HitWhileDown = m_Fallen;
        if (eng::Animator* animator = m_Animator.Get()) animator->SetEnabled(false);
        m_State = RagdollState::Ragdoll;
        m_HitReactionTimer = 0.0f;
        m_HitIntervalTimer = 0.0f;
        // With every pinned bone hit there is no leg left to stand on, so the body falls. The
        // check for an empty list matters because all_of is true for one, and then each hit would
        // be a fall.
        const bool bothLegs = !m_JointedBones.empty() && std::all_of(m_JointedBones.begin(), m_JointedBones.end(),
                                                                     [this](int j) { return Contains(m_HitBones, j); });
        if (bothLegs) {
            m_RagdollTimer = 0.0f;
            EnterRagdoll();
            return;
        }
        // A force above the tolerance knocks the whole body down. With the default of 31, a force
        // of length 40 makes him fall and half of it, 20, becomes the speed of all bones; 30 stays
        // a light reaction.
        m_FullRagdoll = m_HitForce.has_value() && glm::length(*m_HitForce) > hitReactionTolerance;
        if (m_FullRagdoll) {
            m_RagdollTimer = 0.0f;
            m_OverallVelocity = *m_HitForce * 0.5f;
            EnterRagdoll();
            return;
        }
        if (!useJoints) ReparentLimbsTo(&CharacterRoot());
        // A stronger hit lasts longer: a force of length 30 with the default modifier of 240 gives
        // 0.125 seconds.
        m_HitReactionDuration = glm::length(force) / hitReactionTimeModifier;
        m_InHitReaction = true;
        EnablePhysics(true);
        for (const int i : m_HitBones) PinJointedBonesExcept(i);
        if (m_HitForce)
            for (const int i : m_HitBones)
                if (RagdollBone* b = GetBone(i)) b->body->SetVelocity(v);
        m_ForceRequest = false;
        m_HitForce.reset();
        m_OverallVelocity.reset();
    } else {
        // Already limp: the bones are slowed to a share of their measured speed, or take the
        // requested one, and then the hit bones get the full force, which hitResistance does not
        // reduce here.
        for (RagdollBone& b : m_Bones) b.body->SetVelocity(m_OverallVelocity.value_or(velocityModifier * b.velocity));
        if (m_HitForce)
            for (const int i : m_HitBones)
                if (RagdollBone* b = GetBone(i)) b->body->SetVelocity(*m_HitForce);
        m_HitForce.reset();
        m_ForceRequest = false;
        m_OverallVelocity.reset();
    }
    m_HitBones.clear();
    Fire(OnHit);
}

// Holds the legs that were not hit, so the body stays up while the hit limb swings, and sets what
// is to happen when the reaction is over.
void RagdollManager::PinJointedBonesExcept(int boneIndex)
{
    for (const int j : m_JointedBones) {
        if (j == boneIndex) continue;
        RagdollBone* b = GetBone(j);
        if (b == nullptr) continue;
        if (useJoints && b->pinJoint != nullptr) {
            const std::vector<eng::Transform*>& children = b->bone->Children();
            // The joint grips at the first child, the lower end of the bone, or at the bone's own
            // origin when it has no child.
            const eng::Vec3 anchor = children.empty() ? eng::Vec3{0.0f} : children.front()->LocalPosition();
            b->pinJoint->SetLinearMotions(Motion::Locked, Motion::Locked, Motion::Locked);
            b->pinJoint->SetAnchor(anchor);
            // The anchor stays where it is in the world.
            b->pinJoint->SetAutoConfigureConnectedAnchor(true);
        } else if (!useJoints) {
            b->body->SetKinematic(true);
        }
    }
    m_HitReactionEnd = [this] { OnHitReactionEnd(); };
}

// The blend is only requested here and starts at the next ProcessRequests. Clearing m_GetUpAllowed
// keeps the humanoid from playing a get-up clip after a mere reaction; BeginBlendBack sets it
// again.
void RagdollManager::OnHitReactionEnd()
{
    m_GetUpAllowed = false;
    m_BlendRequested = true;
    m_HitReactionEnd = nullptr;
}

void RagdollManager::FreePinJoints()
{
    for (const int j : m_JointedBones)
        if (RagdollBone* b = GetBone(j); b != nullptr && b->pinJoint != nullptr) {
            b->pinJoint->SetAutoConfigureConnectedAnchor(false);
            b->pinJoint->SetLinearMotions(Motion::Free, Motion::Free, Motion::Free);
        }
}

void RagdollManager::ReparentLimbsTo(eng::Transform* parent)
{
    // Entry 0, the hips, keeps its parent. Both limits are needed because the humanoid's BoneCount
    // is a fixed number that does not depend on how many bones were set up.
    for (int i = 1; i < BoneCount() && i < static_cast<int>(m_Bones.size()); ++i) {
        eng::Transform* bone = m_Bones[static_cast<std::size_t>(i)].bone;
        const eng::Vec3 at = bone->Position();
        const eng::Quat turn = bone->Rotation();
        bone->SetParent(parent);
        // Written back after the parent has changed, so the bone does not move in the world
        // whatever the new parent's position is.
        bone->SetPosition(at);
        bone->SetRotation(turn);
    }
}

void RagdollManager::ReparentLimbsBack()
{
    for (int i = 1; i < BoneCount() && i < static_cast<int>(m_Bones.size()); ++i) {
        RagdollBone& b = m_Bones[static_cast<std::size_t>(i)];
        const eng::Vec3 at = b.bone->Position();
        const eng::Quat turn = b.bone->Rotation();
        b.bone->SetParent(b.initialParent);
        b.bone->SetPosition(at);
        b.bone->SetRotation(turn);
    }
}

// The full fall, reached from a request, from a hard hit or at once through RagdollNow. A refused
// fall drops its data too, so that a later one does not pick it up.
void RagdollManager::EnterRagdoll()
{
    if (m_Bones.empty() || (!m_HitsAccepted && !m_ForceRequest)) {
        DropRequestData();
        return;
    }
    EnablePhysics(true);
    if (eng::Animator* animator = m_Animator.Get()) animator->SetEnabled(false);
    m_HitWhileDown = false;
    m_State = RagdollState::Ragdoll;
    m_FullRagdoll = true;
    m_HitIntervalTimer = 0.0f;
    // Without this, a blend left over from a finished reaction would lift the body again right as
    // it falls.
    m_BlendRequested = false;
    // A reaction has pinned or rehung the limbs. That is undone first, or the legs would stay
    // fixed in the world during the fall.
    if (m_InHitReaction) {
        if (useJoints)
            FreePinJoints();
        else
            ReparentLimbsBack();
        m_InHitReaction = false;
    }
    if (!useJoints) ReparentLimbsTo(&CharacterRoot());
    // Without a requested velocity each bone goes on at the speed Update measured for it. The hit
    // bones are set afterwards, so the force overrides this for them.
    for (RagdollBone& b : m_Bones) b.body->SetVelocity(m_OverallVelocity.value_or(b.velocity));
    if (!m_HitBones.empty() && m_HitForce)
        for (const int i : m_HitBones)
            if (RagdollBone* b = GetBone(i)) b->body->SetVelocity(*m_HitForce);
    m_HitForce.reset();
    m_ForceRequest = false;
    m_OverallVelocity.reset();
    m_Fallen = true;
    Fire(OnHit);
    // Cleared after the event, so an OnHit handler can still read the hit bones of a fall; the
    // force is already gone by then.
    m_HitBones.clear();
}

void RagdollManager::UpdateRagdoll(float dt)
{
    if (m_InHitReaction) {
        m_HitReactionTimer += dt;
        if (m_HitReactionTimer >= m_HitReactionDuration) {
            m_InHitReaction = false;
            // Calls a copy, because OnHitReactionEnd empties m_HitReactionEnd and would otherwise
            // destroy the function while it runs.
            if (auto end = m_HitReactionEnd) end();
        }
        return;
    }
    // Counts only in a full fall. Past the timeout OnTimeEnd fires on every frame until the state
    // changes, so its handler must cope with repeated calls.
    m_RagdollTimer += dt;
    if (m_RagdollTimer >= m_RagdollTimeout) Fire(OnTimeEnd);
}

void RagdollManager::PlaceRootOnGround(const eng::Vec3& p)
{
    unsigned mask = ~0u;
    mask &= ~(1u << static_cast<unsigned>(m_ActiveLayer));
    mask &= ~(1u << static_cast<unsigned>(m_InactiveLayer));
    eng::Vec3 ground = p;
    // Starts a centimetre above p, so a floor exactly at that height is still met.
    const eng::Ray ray{p + eng::Vec3{0.0f, 0.01f, 0.0f}, eng::Vec3{0.0f, -1.0f, 0.0f}};
    if (auto hit = gameObject().engine().Physics().CastRay(ray, GroundRayLength, mask, eng::Triggers::Ignore))
        ground = hit->Point;
    CharacterRoot().SetPosition(ground);
}

// Starts the return to the animator, and does nothing unless the body is limp.
void RagdollManager::BeginBlendBack()
{
    if (m_State != RagdollState::Ragdoll) return;
    DisablePhysics(false);
    if (useJoints)
        FreePinJoints();
    else
        ReparentLimbsBack();
    const eng::Vec3 p = m_RootBone->Position();
    // The world pose is saved before the animator wakes up and before the root is moved, as
    // UpdateBlend starts from it.
    for (RagdollBone& b : m_Bones) {
        b.ragdollRotation = b.bone->Rotation();
        b.ragdollPosition = b.bone->Position();
    }
    m_BlendTimer = 0.0f;
    if (eng::Animator* animator = m_Animator.Get()) {
        animator->SetEnabled(true);
        animator->SetUpdateMode(eng::AnimatorUpdateMode::Normal);
        animator->SetApplyRootMotion(true);
    }
    m_State = RagdollState::Blend;
    if (m_Fallen && !m_HitWhileDown) {
        if (eng::Animator* animator = m_Animator.Get()) animator->SetApplyRootMotion(false);
        PlaceRootOnGround(p);
    }
    m_GetUpAllowed = true;
    Fire(OnStartTransition);
}

void RagdollManager::UpdateBlend(float dt)
{
    m_BlendTimer += dt;
    // With a blendTime of 0.4, 0.1 seconds give t = 0.25. A blendTime of zero goes straight to the
    // animated pose.
    const float t = blendTime > 0.0f ? std::clamp(m_BlendTimer / blendTime, 0.0f, 1.0f) : 1.0f;
    m_AnimatedRootPosition = m_RootBone->Position();
    // All animated rotations are read before any bone is written, since turning a parent would
    // also turn its children and spoil their values.
    for (std::size_t i = 0; i < m_Bones.size(); ++i) m_AnimatedRotations[i] = m_Bones[i].bone->Rotation();
    RagdollBone& root = m_Bones[0];
    root.bone->SetPosition(glm::mix(root.ragdollPosition, m_AnimatedRootPosition, t));
    root.bone->SetRotation(glm::slerp(root.ragdollRotation, m_AnimatedRotations[0], t));
    for (std::size_t k = 1; k < m_Bones.size(); ++k) {
        RagdollBone& b = m_Bones[k];
        // Limbs are blended in local space towards the rest pose, so their bones regain their
        // proper lengths; the animated world position is used just for the root.
        b.bone->SetLocalPosition(glm::mix(b.bone->LocalPosition(), m_RestLocalPositions[k], t));
        b.bone->SetRotation(glm::slerp(b.ragdollRotation, m_AnimatedRotations[k], t));
    }
    if (m_BlendTimer < blendTime) return;
    if (eng::Animator* animator = m_Animator.Get()) {
        animator->SetUpdateMode(m_SavedUpdateMode);
        animator->SetApplyRootMotion(m_SavedApplyRootMotion);
    }
    if (m_Fallen) {
        // The blend is over but he is still on the ground. m_Fallen and this state last until the
        // clip's end event calls OnGetUpAnimationEnd, and LastEvent waits until then.
        m_State = RagdollState::GettingUpAnim;
    } else {
        // Fires before the state changes, so a handler of LastEvent still sees Blend here, whereas
        // after a get-up it sees Animated.
        Fire(LastEvent);
        m_State = RagdollState::Animated;
        m_HitWhileDown = false;
    }
    Fire(OnBlendEnd);
}

void RagdollManager::OnGetUpAnimationEnd()
{
    m_Fallen = false;
    if (eng::Animator* animator = m_Animator.Get()) {
        animator->SetUpdateMode(m_SavedUpdateMode);
        animator->SetApplyRootMotion(m_SavedApplyRootMotion);
    }
    m_State = RagdollState::Animated;
    m_HitWhileDown = false;
    Fire(OnGetUpFunc);
    Fire(LastEvent);
}

void RagdollManager::ResetToAnimated()
{
    m_HitRequested = m_RagdollRequested = m_BlendRequested = false;
    DropRequestData();
    m_HitReactionEnd = nullptr;
    // Without bones there is no pose to restore, and only the flags and the state are put back.
    if (m_Bones.empty()) {
        m_State = RagdollState::Animated;
        m_Fallen = m_HitWhileDown = m_InHitReaction = false;
        return;
    }
    DisablePhysics(false);
    if (useJoints)
        FreePinJoints();
    else
        ReparentLimbsBack();
    for (std::size_t i = 0; i < m_Bones.size(); ++i) {
        RagdollBone& b = m_Bones[i];
        if (b.bone->Parent() != b.initialParent) b.bone->SetParent(b.initialParent);
        b.bone->SetLocalPosition(m_RestLocalPositions[i]);
        b.bone->SetLocalRotation(m_RestLocalRotations[i]);
        b.body->SetVelocity(eng::Vec3{0.0f});
        b.velocity = eng::Vec3{0.0f};
        // Measuring starts anew from the body's present position, so that the jump to the rest
        // pose is not taken for speed.
        b.previousPosition = b.body->Position();
    }
    if (eng::Animator* animator = m_Animator.Get()) {
        animator->SetEnabled(true);
        animator->SetUpdateMode(m_SavedUpdateMode);
        animator->SetApplyRootMotion(m_SavedApplyRootMotion);
    }
    m_Fallen = m_HitWhileDown = m_InHitReaction = false;
    m_FullRagdoll = false;
    m_State = RagdollState::Animated;
}

void RagdollManager::Start() { Initialize(); }

void RagdollManager::Update()
{
    const float dt = eng::GetTime().DeltaTime;
    // With time stopped the division would fail, so the last measured speeds are kept. Otherwise
    // 0.03 units in 0.02 seconds give a speed of 1.5.
    if (dt <= 0.0f || m_Bones.empty()) return;
    for (RagdollBone& b : m_Bones) {
        const eng::Vec3 at = b.body->Position();
        b.velocity = (at - b.previousPosition) / dt;
        b.previousPosition = at;
    }
}

void RagdollManager::LateUpdate() { ProcessRequests(); }

void RagdollManager::OnAnimationEvent(std::string_view name)
{
    if (name == GetUpEndEvent) OnGetUpAnimationEnd();
}

// The humanoid.

RagdollManagerHum::RagdollManagerHum(eng::GameObject& owner) : RagdollManager(owner) {}

RagdollManagerHum::RagdollManagerHum(eng::GameObject& owner, const nlohmann::json& fields,
                                     const eng::SceneBuildContext& context)
    : RagdollManager(owner)
{
    const eng::ComponentFields all(
        fields,
        {"RagdollBones", "activeColLayerName", "inactiveColLayerName", "useJoints", "blendTime", "hitTimeInterval",
         "hitResistance", "hitReactionTolerance", "hitReactionTimeModifier", "velocityModifier", "hitInterval",
         "enableGetUpAnimation", "nameOfGetUpFromBackState", "nameOfGetUpFromFrontState"});
    ReadRagdollFields(all, context);
    enableGetUpAnimation = all.Bool("enableGetUpAnimation", true);
    nameOfGetUpFromBackState = all.Text("nameOfGetUpFromBackState", nameOfGetUpFromBackState);
    nameOfGetUpFromFrontState = all.Text("nameOfGetUpFromFrontState", nameOfGetUpFromFrontState);
}

RagdollManagerHum::~RagdollManagerHum() = default;

int RagdollManagerHum::BoneCount() const { return static_cast<int>(BodyPart::BODY_PART_COUNT); }

eng::Transform* RagdollManagerHum::FacingReference() const
{
    eng::GameObject* go = m_FacingReference.Get();
    return go != nullptr ? &go->transform() : nullptr;
}

void RagdollManagerHum::Initialize()
{
    if (!SetUpBones()) return;
    eng::GameObject& reference = gameObject().engine().CreateGameObject("FacingReference", gameObject().SceneName());
    // Hangs on the hips but starts with the character's own rotation, so its axes later show which
    // way the lying body faces, however the hip bone itself is oriented.
    reference.transform().SetParent(m_Bones[0].bone);
    reference.transform().SetPosition(m_Bones[0].bone->Position());
    reference.transform().SetRotation(transform().Rotation());
    m_FacingReference = &reference;
    ReadAnimatorSettings();
    // Body part values serve directly as bone indices here, so the bone list must follow the order
    // of BodyPart.
    CreatePinJoints({static_cast<int>(BodyPart::LeftKnee), static_cast<int>(BodyPart::RightKnee)});
    FinishSetUp();
}

void RagdollManagerHum::StartRagdollByParts(const std::vector<BodyPart>& parts, std::optional<eng::Vec3> hitForce,
                                            std::optional<eng::Vec3> overallVelocity, bool forced)
{
    std::vector<int> bones;
    for (const BodyPart part : parts) bones.push_back(static_cast<int>(part));
    StartRagdoll(std::move(bones), hitForce, overallVelocity, forced);
}

void RagdollManagerHum::StartHitReactionByParts(const std::vector<BodyPart>& parts, const eng::Vec3& force, bool forced)
{
    std::vector<int> bones;
    for (const BodyPart part : parts) bones.push_back(static_cast<int>(part));
    StartHitReaction(std::move(bones), force, forced);
}

// Skips the queue but not the gate: it uses the answer of the last ProcessRequests, or the pending
// forced flag.
void RagdollManagerHum::RagdollNow() { EnterRagdoll(); }

RagdollBone* RagdollManagerHum::GetBoneByPart(BodyPart part)
{
    if (static_cast<int>(part) > static_cast<int>(BodyPart::RightKnee)) return nullptr;
    return GetBone(static_cast<int>(part));
}

void RagdollManagerHum::BeginBlendBack()
{
    if (m_State != RagdollState::Ragdoll) return;
    DisablePhysics(false);
    if (useJoints)
        FreePinJoints();
    else
        ReparentLimbsBack();
    eng::Transform* reference = FacingReference();
    const eng::Vec3 p = reference != nullptr ? reference->Position() : m_RootBone->Position();
    for (RagdollBone& b : m_Bones) {
        b.ragdollRotation = b.bone->Rotation();
        b.ragdollPosition = b.bone->Position();
    }
    eng::Animator* animator = GetAnimator();
    if (animator != nullptr) {
        animator->SetEnabled(true);
        animator->SetUpdateMode(eng::AnimatorUpdateMode::Normal);
        animator->SetApplyRootMotion(true);
    }
    m_State = RagdollState::Blend;
    if (m_Fallen && !m_HitWhileDown) {
        // Root motion from the get-up clip would carry the root away from the ground point set
        // below.
        if (animator != nullptr) animator->SetApplyRootMotion(false);
        if (m_GetUpAllowed && enableGetUpAnimation && reference != nullptr) {
            // His forward points up when he lies on his back: the front state, turning to his feet.
            const bool faceDown = reference->Forward().y > 0.0f;
            // Up runs from the hips towards the head, so its negative points to the feet. Both are
            // read before the root turns, because the reference turns with it.
            eng::Vec3 facing = faceDown ? -reference->Up() : reference->Up();
            facing.y = 0.0f;
            if (animator != nullptr)
                animator->Play(faceDown ? nameOfGetUpFromFrontState : nameOfGetUpFromBackState, 0, 0.0f);
            // An upright body has no horizontal part left to face along, and the root then keeps
            // its rotation.
            if (glm::length(facing) > 1e-6f) {
                // The angle from +Z towards +X: a facing of (1, 0, 0) gives 90 degrees, which
                // turns the root's forward to +X.
                const float yaw = std::atan2(facing.x, facing.z);
                // The bones keep their world pose; only the root turns.
                transform().SetRotation(glm::angleAxis(yaw, eng::Vec3{0.0f, 1.0f, 0.0f}));
            }
        }
        PlaceRootOnGround(p);
    }
    m_GetUpAllowed = true;
    Fire(OnStartTransition);
}

// Any rig.

RagdollManagerGen::RagdollManagerGen(eng::GameObject& owner) : RagdollManager(owner) {}

RagdollManagerGen::RagdollManagerGen(eng::GameObject& owner, const nlohmann::json& fields,
                                     const eng::SceneBuildContext& context)
    : RagdollManager(owner)
{
    const eng::ComponentFields all(fields, {"RagdollBones", "activeColLayerName", "inactiveColLayerName", "useJoints",
                                            "blendTime", "hitTimeInterval", "hitResistance", "hitReactionTolerance",
                                            "hitReactionTimeModifier", "velocityModifier", "hitInterval"});
    ReadRagdollFields(all, context);
}

RagdollManagerGen::~RagdollManagerGen() = default;

int RagdollManagerGen::BoneCount() const { return static_cast<int>(m_Bones.size()); }

void RagdollManagerGen::Initialize()
{
    if (!SetUpBones()) return;
    std::vector<int> knees;
    // The knees are found by tag, but GetBone looks bones up by position, so a tag's index must
    // equal its bone's place in the list. A rig without knee tags pins nothing.
    for (const RagdollBone& b : m_Bones)
        if (b.bodyPart == BodyPart::LeftKnee || b.bodyPart == BodyPart::RightKnee) knees.push_back(b.index);
    CreatePinJoints(std::move(knees));
    FinishSetUp();
}

}  // namespace game
