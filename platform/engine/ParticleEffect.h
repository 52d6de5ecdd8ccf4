#pragma once
// A particle effect: emits short-lived billboards from its object by rate and bursts, moves them
// by their speed and gravity and fades their colour over their life. The look comes from a
// settings asset, assets/particles/<name>.json:
//   {
//     "duration": 1.0,             seconds of one run (> 0)
//     "loop": false,               a run repeats (bursts and all) until stopped
//     "lifetime": [0.5, 1.0],      seconds, a number or [min, max]
//     "speed": [1, 3],             metres a second, a number or [min, max]
//     "size": 0.2,                 metres, a number or [min, max]
//     "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 0],
//     "gravity": 1.0,              times the 9.81 m/s2 of the world
//     "rate": 20,                  particles a second while a run lasts
//     "bursts": [{"time": 0, "count": 30}],
//     "shape": {"kind": "Cone", "angle": 25, "radius": 0.1},   or Sphere (radius), Box (size [3]), Point
//     "material": "materials/Spark.json",
//     "unscaled": false,           runs on real time
//     "playOnShow": true,          plays each time the object becomes active
//     "seed": 1,                   the same seed makes the same run
//     "maxParticles": 1000
//   }
// Any other key is an error. Playing, pausing and stopping reach the effects of the children too
// when asked. The engine steps effects after the tweens, before the render.
#include <memory>
#include <span>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleRun.h"

namespace eng {

struct Time;

class ParticleEffect : public Behaviour {
public:
    explicit ParticleEffect(GameObject& owner, std::shared_ptr<const ParticleSettings> settings = nullptr);
    ~ParticleEffect() override;

    const std::shared_ptr<const ParticleSettings>& Settings() const { return m_Run.Settings(); }
    void SetSettings(std::shared_ptr<const ParticleSettings> settings);

    // A fresh run from time 0 (the seed's own), or on from a pause.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Stops emitting; particles in the air live out their lives unless cleared.
    void Stop(bool withChildren = true, bool clear = false);
    bool IsPlaying() const { return m_Run.IsPlaying(); }
    bool IsPaused() const { return m_Run.IsPaused(); }
    // Emitting, or particles still alive.
    bool IsAlive() const { return m_Run.IsAlive(); }

    // Seconds into the current run.
    float PlaybackTime() const { return m_Run.PlaybackTime(); }
    void SetPlaybackTime(float seconds) { m_Run.SetPlaybackTime(seconds); }
    float Duration() const { return Settings() ? Settings()->Duration : 0.0f; }
    bool Unscaled() const { return m_Unscaled; }
    void SetUnscaled(bool unscaled) { m_Unscaled = unscaled; }

    std::span<const Particle> Particles() const { return m_Run.Particles(); }
    std::size_t ParticleCount() const { return m_Run.Particles().size(); }
    const std::shared_ptr<Material>& GetMaterial() const;

    void OnEnable() override;
    // The engine's step: picks the clock by the unscaled switch.
    void Step(const Time& time);
    void Simulate(float dt);

private:
    ParticleRun m_Run;
    bool m_Unscaled = false;
};

}  // namespace eng
