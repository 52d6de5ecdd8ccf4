#pragma once
// One run of a particle effect, free of any object: the particles, the clock of the run, its bursts
// and its random stream. The engine's ParticleEffect drives one from its object's transform; the UI
// drives one on a canvas. The settings' form is told in ParticleEffect.h.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Random.h"

namespace eng {

class AssetCache;
class Material;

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

class ParticleRun {
public:
    explicit ParticleRun(std::shared_ptr<const ParticleSettings> settings = nullptr);

    const std::shared_ptr<const ParticleSettings>& Settings() const { return m_Settings; }
    // Drops every particle and stops.
    void SetSettings(std::shared_ptr<const ParticleSettings> settings);

    // A fresh run from time 0 (the seed's own), or on from a pause; nothing without settings.
    void Play();
    void Pause();
    // Stops emitting; particles in the air live out their lives unless cleared.
    void Stop(bool clear);
    bool IsPlaying() const { return m_Playing && !m_Paused; }
    bool IsPaused() const { return m_Paused; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return m_Emitting || !m_Particles.empty(); }

    float PlaybackTime() const { return m_Time; }
    void SetPlaybackTime(float seconds);

    std::span<const Particle> Particles() const { return m_Particles; }

    // Moves the run on by dt seconds; new particles leave from origin, the shape turned by rotation.
    void Simulate(float dt, const Vec3& origin, const Quat& rotation);

private:
    void Emit(int count, const Vec3& origin, const Quat& rotation);

    std::shared_ptr<const ParticleSettings> m_Settings;
    std::vector<Particle> m_Particles;
    Random m_Random;
    bool m_Playing = false;
    bool m_Paused = false;
    bool m_Emitting = false;
    float m_Time = 0.0f;
    std::size_t m_NextBurst = 0;
};

}  // namespace eng
