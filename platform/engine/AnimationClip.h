#pragma once
// A clip of a model: keyframed translation, rotation and scale of nodes, each channel naming its
// node by path below the model's root ("Hips/Spine/Chest"), so a clip drives any object tree built
// from the model, or from another model with the same node names.
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace eng {

enum class KeyInterpolation { Step, Linear, CubicSpline };
enum class ChannelTarget { Translation, Rotation, Scale };

struct ClipChannel {
    std::string NodePath;
    ChannelTarget Target = ChannelTarget::Translation;
    KeyInterpolation Interpolation = KeyInterpolation::Linear;
    std::vector<float> Times;  // seconds, not decreasing
    // One value per key (x, y, z, w: rotations as quaternion x, y, z, w); cubic channels hold
    // in-tangent, value, out-tangent per key.
    std::vector<Vec4> Values;

    // The value at a time; before the first key the first value, after the last the last.
    Vec4 Sample(float time) const;
};

struct AnimationClip {
    std::string Name;
    float Length = 0.0f;  // the last key time of any channel
    std::vector<ClipChannel> Channels;
};

}  // namespace eng
