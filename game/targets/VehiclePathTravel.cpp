/*
 * Turns elapsed time into a position on a path, and holds the turning helpers for those who follow
 * it. Advance adds the time, eases it, converts the result to path units and decides whether the
 * travel is over; Restart must be called before the same object can travel again. The helpers keep
 * no state.
 */
#include "game/targets/VehiclePathTravel.h"

#include <algorithm>
#include <cmath>

#include "platform/rig/SmoothPath.h"
#include "platform/tween/Ease.h"

namespace game {

void VehiclePathTravel::Restart(Options options)
{
    m_Options = options;
    m_Elapsed = 0.0f;
    m_PathPosition = options.Reverse ? 0.0f : options.StartPosition;
    m_Finished = false;
}

bool VehiclePathTravel::Advance(rig::SmoothPath& path, float dt)
{
    if (m_Finished) return true;
    const float duration = path.AnimationTime;
    m_Elapsed += dt;
    // Holding the time at the duration keeps the ease from being evaluated past its end.
    if (m_Options.EndByTime) m_Elapsed = std::min(m_Elapsed, std::max(duration, 0.0f));
    const bool timeUp = m_Elapsed >= duration;

    const float max = path.MaxPosition();
    const float start = m_Options.Reverse ? 0.0f : m_Options.StartPosition;
    const float f = tween::Evaluate(path.EaseType, m_Elapsed, duration);
    // The ease is scaled by the whole path, not by the rest of it: from 1 on a path of 4, an eased
    // value of 0.5 gives 3, and 0.75 already reaches the end. Reversed, 0.5 gives 4 - 2 = 2.
    const float along = path.StandardizeUnit(start + f * max, rig::PositionUnits::PathUnits);
    float position = m_Options.Reverse ? max - along : along;

    if (path.Looped()) {
        m_Finished = m_Options.EndByTime && timeUp;
    } else {
        const bool reached = m_Options.Reverse ? position <= 0.0f : position >= max;
        m_Finished = reached || timeUp;
        // However the ease ends, the traveller stops on the end itself.
        if (m_Finished) position = m_Options.Reverse ? 0.0f : max;
    }
    m_PathPosition = position;
    path.m_Position = path.FromPathUnits(position, path.Units);
    return m_Finished;
}

// A frame of 0.02 s makes a tenth of the turn; from 0.2 s on it is the whole turn.
float PathTurnFactor(float frameSeconds) { return std::clamp(frameSeconds * 5.0f, 0.0f, 1.0f); }

eng::Quat TurnTowards(const eng::Quat& current, const eng::Quat& target, float factor)
{
    return glm::normalize(glm::slerp(current, target, std::clamp(factor, 0.0f, 1.0f)));
}

eng::Vec3 SlerpVector(const eng::Vec3& from, const eng::Vec3& to, float factor)
{
    const float t = std::clamp(factor, 0.0f, 1.0f);
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    // A vector of almost no length has no direction to turn, so the two are blended linearly.
    if (fromLength < 1e-6f || toLength < 1e-6f) return from + (to - from) * t;
    const eng::Vec3 a = from / fromLength;
    const eng::Vec3 b = to / toLength;
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    const float length = fromLength + (toLength - fromLength) * t;
    // Nearly parallel vectors give no usable cross product for an axis.
    if (angle < 1e-5f) return glm::normalize(a + (b - a) * t) * length;
    eng::Vec3 axis = glm::cross(a, b);
    if (glm::length(axis) < 1e-6f) {
        // Opposite directions: any axis at right angles will do.
        axis = glm::cross(a, std::abs(a.x) < 0.9f ? eng::Vec3(1, 0, 0) : eng::Vec3(0, 1, 0));
    }
    const eng::Quat turn = glm::angleAxis(angle * t, glm::normalize(axis));
    // From (1,0,0) to (0,3,0) at factor 0.5 the direction turns 45 degrees and the length is 2.
    return (turn * a) * length;
}

// With zero pitch and roll, going from yaw 350 to 10 stands at 180 at factor 0.5.
eng::Vec3 TurnYawAsVector(const eng::Vec3& currentEuler, float targetYaw, float factor)
{
    return SlerpVector(currentEuler, eng::Vec3(currentEuler.x, targetYaw, currentEuler.z), factor);
}

}  // namespace game
