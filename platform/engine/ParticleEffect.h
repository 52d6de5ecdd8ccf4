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
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"

namespace eng {

class AssetCache;
class Material;
struct Time;

enum class EmitShape { Point, Sphere, Cone, Box };

struct ParticleSettings {
    float Duration = 1.0f;
    bool Loop = false;
    Vec2 Lifetime{1.0f, 1.0f};
    Vec2 Speed{1.0f, 1.0f};
    Vec2 Size{0.1f, 0.1f};
    Vec4 StartColor{1.0f};
    Vec4 EndColor{1.0f};
    float Gravity = 0.0f;
    float Rate = 10.0f;
    struct Burst {
        float Time = 0.0f;
        int Count = 0;
    };
    std::vector<Burst> Bursts;
    EmitShape Shape = EmitShape::Point;
    float Radius = 0.0f;
    float Angle = 25.0f;  // cone half angle, degrees
    Vec3 BoxSize{1.0f};
    std::shared_ptr<Material> ParticleMaterial;
    bool Unscaled = false;
    bool PlayOnShow = true;
    std::uint64_t Seed = 1;
    int MaxParticles = 1000;

    // Nothing and a message when the text is not a settings file in the form above.
    static std::shared_ptr<ParticleSettings> Parse(std::string_view text, std::string_view source, AssetCache& cache,
                                                   std::string& error);
};

struct Particle {
    Vec3 Position{0.0f};
    Vec3 Velocity{0.0f};
    float Size = 0.1f;
    Vec4 Color{1.0f};
    float Age = 0.0f;
    float Lifetime = 1.0f;
};

class ParticleEffect : public Behaviour {
public:
    explicit ParticleEffect(GameObject& owner, std::shared_ptr<const ParticleSettings> settings = nullptr);
    ~ParticleEffect() override;

    const std::shared_ptr<const ParticleSettings>& Settings() const { return m_Settings; }
    void SetSettings(std::shared_ptr<const ParticleSettings> settings);

    // A fresh run from time 0 (the seed's own), or on from a pause.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Stops emitting; particles in the air live out their lives unless cleared.
    void Stop(bool withChildren = true, bool clear = false);
    bool IsPlaying() const { return m_Playing && !m_Paused; }
    bool IsPaused() const { return m_Paused; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return m_Emitting || !m_Particles.empty(); }

    // Seconds into the current run.
    float PlaybackTime() const { return m_Time; }
    void SetPlaybackTime(float seconds);
    float Duration() const { return m_Settings ? m_Settings->Duration : 0.0f; }
    bool Unscaled() const { return m_Unscaled; }
    void SetUnscaled(bool unscaled) { m_Unscaled = unscaled; }

    std::span<const Particle> Particles() const { return m_Particles; }
    std::size_t ParticleCount() const { return m_Particles.size(); }
    const std::shared_ptr<Material>& GetMaterial() const;

    void OnEnable() override;
    // The engine's step: picks the clock by the unscaled switch.
    void Step(const Time& time);
    void Simulate(float dt);

private:
    void Emit(int count);

    std::shared_ptr<const ParticleSettings> m_Settings;
    std::vector<Particle> m_Particles;
    Random m_Random;
    bool m_Playing = false;
    bool m_Paused = false;
    bool m_Emitting = false;
    bool m_Unscaled = false;
    float m_Time = 0.0f;
    std::size_t m_NextBurst = 0;
};

}  // namespace eng
