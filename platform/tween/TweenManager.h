#pragma once
// Owns every running tween and steps them once a frame, after the late updates: scaled tweens on
// the game's delta time, unscaled ones on real time. Tweens may be started, killed or completed
// from inside any tween callback during a step; new ones start moving with the next step.
//
// The value tweens read their start from a getter on their first frame and write through a setter
// every frame. Position, scale, size, colour, alpha and rotation tweens are these on the target's
// own accessors (vec3, vec3, vec2, vec4, float and quaternion); the engine and UI layers wrap them
// with the target set, so that KillTarget(object) stops "every tween of the object".
// New tweens ease with `kDefaultEase` (OutQuad) until told otherwise.
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace tween {

class TweenManager {
public:
    TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    // The manager made last, until it goes; nullptr when that one is gone.
    static TweenManager* Current();

    void Update(float scaledDt, float unscaledDt);

    // From the getter's value at the start to `end` over `duration` seconds.
    Tween ToFloat(Getter<float> get, Setter<float> set, float end, float duration);
    Tween ToVec2(Getter<glm::vec2> get, Setter<glm::vec2> set, glm::vec2 end, float duration);
    Tween ToVec3(Getter<glm::vec3> get, Setter<glm::vec3> set, glm::vec3 end, float duration);
    Tween ToVec4(Getter<glm::vec4> get, Setter<glm::vec4> set, glm::vec4 end, float duration);
    // Rotations by the shorter arc (spherical interpolation).
    Tween ToQuat(Getter<glm::quat> get, Setter<glm::quat> set, glm::quat end, float duration);

    // A plain value from `from` to `to`, handed to `onValue` every frame.
    Tween Value(float from, float to, float duration, Setter<float> onValue);
    Tween Value(glm::vec2 from, glm::vec2 to, float duration, Setter<glm::vec2> onValue);
    Tween Value(glm::vec3 from, glm::vec3 to, float duration, Setter<glm::vec3> onValue);
    Tween Value(glm::vec4 from, glm::vec4 to, float duration, Setter<glm::vec4> onValue);
    Tween Value(glm::quat from, glm::quat to, float duration, Setter<glm::quat> onValue);

    // A position from where it stands through `waypoints` at an even speed; `resolution` is the
    // number of samples per segment of a curved path.
    Tween ToPath(Getter<glm::vec3> get, Setter<glm::vec3> set, std::vector<glm::vec3> waypoints, float duration,
                 PathType type = PathType::Linear, int resolution = 10);

    // Shakes a position about where it stands and puts it back at the end. strength: largest
    // offset per axis (a zero z shakes in the plane); vibrato: jumps per second; randomness:
    // degrees each jump may stray from straight back (0 to 180); fadeOut: the jumps die down.
    // The seed makes the shake; callers draw it from their own random stream.
    Tween ShakeVec3(Getter<glm::vec3> get, Setter<glm::vec3> set, float duration, glm::vec3 strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true, std::uint32_t seed = 0);

    Sequence CreateSequence();

    // Every tween whose target (or, for a sequence, any member's target) is `target`; a null
    // target matches nothing. Answers how many tweens were stopped, paused or resumed.
    int KillTarget(const void* target, bool complete = false);
    int PauseTarget(const void* target);
    int PlayTarget(const void* target);
    bool IsTweening(const void* target) const;
    void KillAll(bool complete = false);

    // Tweens running on their own (a sequence counts once).
    std::size_t ActiveCount() const;

private:
    template <class T>
    Tween Make(std::unique_ptr<T> node);

    std::shared_ptr<detail::TweenCore> m_Core;
};

}  // namespace tween
