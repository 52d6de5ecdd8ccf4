#pragma once
// An animator's states, parameters and transitions, read from assets/animators/<name>.json:
//
//   {
//     "model": "models/Man.glb",              default model of the clips below
//     "parameters": [ {"name": "Speed", "type": "float", "default": 0},
//                     {"name": "Aim", "type": "bool"}, {"name": "Stance", "type": "int", "default": 2},
//                     {"name": "Fire", "type": "trigger"} ],
//     "states": [
//       {"name": "Idle", "clip": "Idle", "loop": true},
//       {"name": "Walk", "clip": {"model": "models/Other.glb", "name": "Walk"}, "speed": 1.2,
//        "speedParameter": "MoveSpeed", "events": [{"name": "Step", "time": 0.4}]},
//       {"name": "Aim", "blend": {"x": "AimYaw", "y": "AimPitch",
//                                 "clips": [{"clip": "AimLeft", "at": [-1, 0]}, {"clip": "AimRight", "at": [1, 0]}]}}
//     ],
//     "defaultState": "Idle",                 default: the first state
//     "transitions": [
//       {"from": "Idle", "to": "Walk", "duration": 0.25, "exitTime": 0.9, "offset": 0,
//        "conditions": [{"parameter": "Speed", "mode": "greater", "value": 0.1}]},
//       {"from": "any", "to": "Die", "conditions": [{"parameter": "Dead", "mode": "trigger"}]}
//     ],
//     "rootMotionNode": "Armature/Hips",      path below the animator's object; root motion moves it
//     "leftArm": ["Armature/Hips/Spine/LeftArm", "Armature/Hips/Spine/LeftArm/LeftForeArm",
//                 "Armature/Hips/Spine/LeftArm/LeftForeArm/LeftHand"]   upper arm, forearm, hand
//   }
//
// Modes: greater, less, equals, notEqual (float and int), true, false (bool), trigger (trigger).
// A state's events fire at a time in seconds of its clip (of its first clip for a blend). An
// exit time is a normalised time of the source state; a duration is in seconds; an offset is the
// normalised start time of the destination. Any other key is an error; every name must resolve.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace eng {

class AssetCache;
struct AnimationClip;

enum class ParameterType { Float, Int, Bool, Trigger };
enum class ConditionMode { Greater, Less, Equals, NotEqual, True, False, Trigger };

struct AnimatorParameter {
    std::string Name;
    ParameterType Type = ParameterType::Float;
    float Default = 0.0f;  // bools and triggers: 0 or 1
};

struct AnimatorEvent {
    std::string Name;
    float Time = 0.0f;  // seconds of the state's clip
};

struct BlendClip {
    std::shared_ptr<const AnimationClip> Clip;
    Vec2 At{0.0f};
};

struct AnimatorState {
    std::string Name;
    std::shared_ptr<const AnimationClip> Clip;  // a plain state
    std::vector<BlendClip> Blend;               // a blend state (Clip empty)
    int BlendX = -1, BlendY = -1;               // parameter indices; Y -1 for a blend over one float
    float Speed = 1.0f;
    int SpeedParameter = -1;
    bool Loop = true;
    std::vector<AnimatorEvent> Events;
};

struct AnimatorCondition {
    int Parameter = -1;
    ConditionMode Mode = ConditionMode::Greater;
    float Value = 0.0f;
};

struct AnimatorTransition {
    int From = -1;  // -1: any state
    int To = 0;
    float Duration = 0.0f;          // seconds
    std::optional<float> ExitTime;  // normalised time of the source
    float Offset = 0.0f;            // normalised start of the destination
    std::vector<AnimatorCondition> Conditions;
};

class AnimatorController {
public:
    // Nothing and a message when the text is not a controller in the form above; clips are looked
    // up through the cache's models.
    static std::shared_ptr<AnimatorController> Parse(std::string_view text, std::string_view source, AssetCache& cache,
                                                     std::string& error);

    std::string Name;
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> Transitions;
    int DefaultState = 0;
    std::string RootMotionNode;
    std::vector<std::string> LeftArm;  // empty or upper arm, forearm, hand

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    // The clip of that name among the states' clips, or nullptr.
    std::shared_ptr<const AnimationClip> FindClip(std::string_view name) const;
};

}  // namespace eng
