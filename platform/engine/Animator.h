#pragma once
// Plays an animator controller on the object's node tree (a model's nodes below the object).
//
// Each frame in the animation stage, an enabled animator on an active object: advances its time by
// dt x speed x the state's speed (dt of game time, or of real time in UpdateMode::UnscaledTime);
// takes the first transition whose conditions hold (any-state transitions first, then those of
// the current state, in file order; a trigger is used up by the transition that takes it; while a
// transition runs no other one starts, only Play and CrossFade interrupt it); samples the clips
// and blends them into the bones; moves the root (root motion, below); runs the IK pass; and
// sends OnAnimationEvent for every event whose time a playing clip crossed, once per crossing,
// for both states of a transition. A disabled animator poses nothing, fires nothing and keeps its
// state and time.
//
// Root motion (SetApplyRootMotion): the root-motion node's travel in the ground plane (its parent's
// x and z) leaves the pose. A behaviour on the object that is a RootMotionHandler gets it (the
// transform stays); without one, the object's transform moves by it. Turns stay in the pose.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AnimationClip.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"

namespace eng {

class Animator;
struct Time;

struct RootMotion {
    Vec3 DeltaPosition{0.0f};  // world space, this frame
    Quat DeltaRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 Velocity{0.0f};  // DeltaPosition / dt
};

// Implemented by behaviours on an animator's object that take its root motion themselves.
class RootMotionHandler {
public:
    virtual void OnRootMotion(Animator& animator, const RootMotion& motion) = 0;

protected:
    ~RootMotionHandler() = default;
};

// Implemented by behaviours that set IK goals; called after the pose, before the solve.
class IKPassHandler {
public:
    virtual void OnIKPass(Animator& animator, int layer) = 0;

protected:
    ~IKPassHandler() = default;
};

class AnimationEventHandler {
public:
    virtual void OnAnimationEvent(std::string_view name) = 0;

protected:
    ~AnimationEventHandler() = default;
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };
enum class IKGoal { LeftHand };

struct AnimatorStateInfo {
    std::string Name;
    float NormalizedTime = 0.0f;  // whole loops count: 2.5 is half way through the third pass
    float Length = 0.0f;          // seconds of one pass
};

class Animator : public Behaviour {
public:
    explicit Animator(GameObject& owner, std::shared_ptr<const AnimatorController> controller = nullptr);
    ~Animator() override;

    const std::shared_ptr<const AnimatorController>& Controller() const { return m_Controller; }
    // Starts the default state; parameters take their defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    bool ApplyRootMotion() const { return m_RootMotion; }
    void SetApplyRootMotion(bool apply) { m_RootMotion = apply; }
    AnimatorUpdateMode UpdateMode() const { return m_UpdateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { m_UpdateMode = mode; }
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    // An unknown name or one of another type is logged once and changes nothing.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ClearTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    // Makes the state current at once at a normalised time, ending any transition. Only layer 0.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
    // Blends from the pose now to the state over `seconds`, the state starting at `offset`
    // (normalised). 0 seconds makes it current at once.
    void CrossFade(std::string_view state, float seconds, int layer = 0, float offset = 0.0f);
    bool InTransition(int layer) const;
    AnimatorStateInfo CurrentState(int layer = 0) const;
    // The destination of a running transition; empty name when there is none.
    AnimatorStateInfo NextState(int layer = 0) const;
    // The length in seconds of a clip of the controller by name; nothing when there is none.
    std::optional<float> ClipLength(std::string_view clip) const;

    // IK goals, for this frame's pass (set them from OnIKPass); weights go back to 0 after it.
    void SetIKPosition(IKGoal goal, const Vec3& world);
    void SetIKRotation(IKGoal goal, const Quat& world);
    void SetIKPositionWeight(IKGoal goal, float weight);
    void SetIKRotationWeight(IKGoal goal, float weight);

    // One frame of the animation stage with this step of its clock (the engine passes dt).
    void Update(float dt);
    // The stage's step: picks the clock by the update mode.
    void Step(const Time& time);

private:
    struct Playing {
        int state = -1;
        double time = 0.0;      // seconds since the state began, speeds applied
        double previous = 0.0;  // before this frame's advance
        bool fresh = true;      // events at the start time fire on the first advance
        Vec3 rootDelta{0.0f};   // this frame's root travel, in the root's parent space
    };
    struct Bound {
        WeakRef<GameObject> node;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale;
    };
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    int Param(std::string_view name, ParameterType type) const;
    void Bind();
    float StateLength(int state) const;
    float StateSpeed(int state) const;
    void Advance(Playing& p, float dt);
    bool Conditions(const AnimatorTransition& t, const Playing& from) const;
    void StartTransition(int to, float duration, float offset);
    void CheckTransitions();
    struct Weighted {
        const AnimationClip* clip;
        float weight;
    };
    void StateClips(int state, std::vector<Weighted>& out) const;
    Vec3 RootOffset(int state, double time) const;
    void Sample(const Playing& p, std::vector<Pose>& out);
    void ApplyPose(float dt);
    void Fire(const std::string& name);
    void SolveIK();

    std::shared_ptr<const AnimatorController> m_Controller;
    std::vector<float> m_Values;  // per parameter
    std::vector<Weighted> m_Weights;
    mutable std::set<std::string, std::less<>> m_Warned;
    bool m_RootMotion = false;
    AnimatorUpdateMode m_UpdateMode = AnimatorUpdateMode::Normal;
    float m_Speed = 1.0f;

    Playing m_Current;
    Playing m_Next;  // state -1 when no transition runs
    float m_TransitionDuration = 0.0f;
    float m_TransitionElapsed = 0.0f;
    // Pose being faded from by a CrossFade: the bones as they stood when it was called.
    std::vector<Pose> m_FadeFrom;
    bool m_FadeFromPose = false;

    std::vector<Bound> m_Bones;                                    // every node a clip of the controller drives
    std::map<const AnimationClip*, std::vector<int>> m_ClipBones;  // per clip, per channel: bone or -1
    int m_RootBone = -1;                                           // index into m_Bones
    std::vector<Pose> m_PoseA, m_PoseB, m_Scratch;
    std::vector<std::pair<double, std::string>> m_PendingEvents;
    bool m_SkipAdvance = false;  // Play or CrossFade: pose the new state where it starts

    struct Goal {
        Vec3 position{0.0f};
        Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float positionWeight = 0.0f, rotationWeight = 0.0f;
    } m_LeftHand;
    std::vector<WeakRef<GameObject>> m_Arm;  // upper arm, forearm, hand
};

}  // namespace eng
