/*
 * Simulates one run of an effect: it emits particles by rate and by bursts, ages and moves them,
 * and ends the run once emission is over and the last particle is gone. Play seeds the random
 * stream and resets the clock; each Simulate call then moves the old particles, drops the expired
 * ones and emits new ones. Playing and emitting are separate states, so a stopped run can go on
 * until its particles die. The burst index relies on bursts sorted by time.
 */
#include "platform/engine/ParticleRun.h"

#include <algorithm>
#include <cmath>

namespace eng {

ParticleRun::ParticleRun(std::shared_ptr<const ParticleSettings> settings) { SetSettings(std::move(settings)); }

// Leaves the run stopped, with the clock and burst index back at the start; the new settings take
// effect visibly at the next Play.
void ParticleRun::SetSettings(std::shared_ptr<const ParticleSettings> settings)
{
    m_Settings = std::move(settings);
    m_Particles.clear();
    m_Playing = m_Paused = m_Emitting = false;
    m_Time = 0.0f;
    m_NextBurst = 0;
}

void ParticleRun::Play()
{
    if (!m_Settings) return;
    // Resuming keeps particles, clock and random stream. Any other Play restarts, even in the
    // middle of a run, and reseeds so that the random draws repeat.
    if (m_Paused) {
        m_Paused = false;
        return;
    }
    m_Particles.clear();
    m_Random.Seed(m_Settings->Seed);
    m_Time = 0.0f;
    m_NextBurst = 0;
    m_Playing = m_Emitting = true;
}

void ParticleRun::Pause()
{
    // Only a playing run can be paused, so Play never resumes a run that was not started.
    if (m_Playing) m_Paused = true;
}

void ParticleRun::Stop(bool clear)
{
    m_Emitting = false;
    // Lifts a pause, so particles still in the air go on moving. Without clear, m_Playing stays
    // set until Simulate finds none left.
    m_Paused = false;
    if (clear) {
        m_Particles.clear();
        m_Playing = false;
    }
}

void ParticleRun::SetPlaybackTime(float seconds)
{
    m_Time = std::max(0.0f, seconds);
    // Bursts before the new time count as done.
    m_NextBurst = 0;
    // A burst exactly at the new time is still to come: with bursts at 0, 0.5 and 1, a jump to 0.5
    // leaves the index at 1. Living particles are not touched.
    if (m_Settings)
        while (m_NextBurst < m_Settings->Bursts.size() && m_Settings->Bursts[m_NextBurst].Time < m_Time) ++m_NextBurst;
}

void ParticleRun::Emit(int count, const Vec3& origin, const Quat& rotation)
{
    const ParticleSettings& s = *m_Settings;
    // Particles beyond MaxParticles are dropped, not queued for later. The number and order of
    // random draws below decide what a seed looks like, so changing either changes existing
    // effects.
    for (int i = 0; i < count && int(m_Particles.size()) < s.MaxParticles; ++i) {
        Particle p;
        Vec3 offset(0.0f), direction(0, 0, 1);
        switch (s.Shape) {
        case EmitShape::Point: {
            const float z = m_Random.Range(-1.0f, 1.0f), a = m_Random.Range(0.0f, glm::two_pi<float>());
            // An even z and an even angle give directions spread evenly over the sphere; z = 0.6
            // gives r = 0.8. The max guards the root against a rounding result below 0.
            const float r = std::sqrt(std::max(0.0f, 1 - z * z));
            direction = {r * std::cos(a), r * std::sin(a), z};
            break;
        }
        case EmitShape::Sphere: {
            const float z = m_Random.Range(-1.0f, 1.0f), a = m_Random.Range(0.0f, glm::two_pi<float>());
            const float r = std::sqrt(std::max(0.0f, 1 - z * z));
            direction = {r * std::cos(a), r * std::sin(a), z};
            // The cube root fills the volume evenly instead of crowding the centre: a draw of
            // 0.125 gives half the radius, which encloses one eighth of the volume.
            offset = direction * s.Radius * std::cbrt(m_Random.Value());
            break;
        }
        case EmitShape::Cone: {
            // The square root keeps directions from bunching at the axis: at 25 degrees, a draw of
            // 0.25 gives 12.5. The same angle a places the start on the base disc, so particles
            // lean outwards.
            const float spread = glm::radians(s.Angle) * std::sqrt(m_Random.Value());
            const float a = m_Random.Range(0.0f, glm::two_pi<float>());
            direction = {std::sin(spread) * std::cos(a), std::sin(spread) * std::sin(a), std::cos(spread)};
            offset = Vec3(std::cos(a), std::sin(a), 0.0f) * s.Radius * std::sqrt(m_Random.Value());
            break;
        }
        case EmitShape::Box:
            // BoxSize holds full edge lengths, so 2 spans -1 to 1. The direction stays local +z.
            offset = {m_Random.Range(-0.5f, 0.5f) * s.BoxSize.x, m_Random.Range(-0.5f, 0.5f) * s.BoxSize.y,
                      m_Random.Range(-0.5f, 0.5f) * s.BoxSize.z};
            break;
        }
        p.Position = origin + rotation * offset;
        p.Velocity = rotation * direction * m_Random.Range(s.Speed.x, s.Speed.y);
        p.Size = m_Random.Range(s.Size.x, s.Size.y);
        p.Lifetime = m_Random.Range(s.Lifetime.x, s.Lifetime.y);
        p.Color = s.StartColor;
        m_Particles.push_back(p);
    }
}

void ParticleRun::Simulate(float dt, const Vec3& origin, const Quat& rotation)
{
    if (!m_Settings || !m_Playing || m_Paused || dt <= 0.0f) return;
    const ParticleSettings& s = *m_Settings;
    for (Particle& p : m_Particles) {
        p.Age += dt;
        // Velocity changes before position: with gravity 1 and dt 0.1, a particle at rest gains
        // -0.981 and moves -0.0981 in this same step.
        p.Velocity.y -= s.Gravity * 9.81f * dt;
        p.Position += p.Velocity * dt;
        // A zero lifetime counts as fully aged, which avoids dividing by zero.
        const float life = p.Lifetime > 0.0f ? std::min(p.Age / p.Lifetime, 1.0f) : 1.0f;
        p.Color = glm::mix(s.StartColor, s.EndColor, life);
    }
    std::erase_if(m_Particles, [](const Particle& p) { return p.Age >= p.Lifetime; });
    if (m_Emitting) {
        float left = dt;
        while (left > 0.0f && m_Emitting) {
            // A step ends at the end of the run at the latest. With duration 1, time 0.9 and dt
            // 0.25, a looping run does 0.1, wraps, then does 0.15.
            const float step = std::min(left, s.Duration - m_Time);
            const float end = m_Time + step;
            // The inclusive test fires a burst at time 0 on the first step.
            while (m_NextBurst < s.Bursts.size() && s.Bursts[m_NextBurst].Time <= end)
                Emit(s.Bursts[m_NextBurst++].Count, origin, rotation);
            // By the count due since the run began, so rounding never loses one.
            const auto due = [&](float t) { return static_cast<long long>(std::floor(double(s.Rate) * t + 1e-4)); };
            // At rate 10, going from 0.096 to 0.112 raises the count from 0 to 1 and emits one
            // particle. The clock must move only after this, as it marks the start of the step.
            Emit(int(due(end) - due(m_Time)), origin, rotation);
            m_Time = end;
            left -= step;
            if (m_Time >= s.Duration) {
                if (s.Loop) {
                    m_Time = 0.0f;  // a run repeats, bursts and all
                    m_NextBurst = 0;
                    // Reached when SetPlaybackTime put the clock at or past the end: the run
                    // wraps, and emission goes on at the next call.
                    if (step <= 0.0f && left > 0.0f) break;
                } else {
                    m_Emitting = false;
                }
            }
        }
    } else if (m_Time < s.Duration) {
        // After a stop the clock still runs, up to the duration, while the remaining particles
        // live out.
        m_Time = std::min(m_Time + dt, s.Duration);
    }
    if (!m_Emitting && m_Particles.empty()) m_Playing = false;
}

}  // namespace eng
