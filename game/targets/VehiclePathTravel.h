#pragma once
// One travel along an authored smooth path, shared by everything that rides one: cars, enemy
// helicopters, boats, drones, the carrier helicopter and walking men.
//
// The travel runs from a start position to the path's end (or, reversed, from the end back to the
// start) by the path's ease over its AnimationTime. Positions are worked out in path units, whatever
// units the path itself is authored in, and written back to the path's m_Position in its own units,
// so every user of the path object sees where the traveller is.
//
// On an open path a travel ends on the step whose position reaches the end, or at the latest on the
// step whose time reaches AnimationTime; it then stands exactly on the end. That holds for every ease:
// an out-quad, whose value falls back below 1 past its time, still ends there. A looped path has no
// end: the traveller circles it for ever, unless the travel is told to end by its time.
#include "platform/engine/Math.h"

namespace eng {
class Transform;
}

namespace rig {
class SmoothPath;
}

namespace game {

class VehiclePathTravel {
public:
    struct Options {
        // Path units the forward travel starts from (a reversed travel always starts at the end).
        float StartPosition = 0.0f;
        bool Reverse = false;
        // The travel's time is held at AnimationTime, and on a looped path the travel ends by it.
        bool EndByTime = false;
    };

    VehiclePathTravel() = default;
    explicit VehiclePathTravel(Options options) : m_Options(options) {}

    // Starts again from no time travelled.
    void Restart(Options options);
    void Restart() { Restart(m_Options); }

    // Adds dt seconds, writes the path's m_Position and returns true on the step that ends the
    // travel (and on every step after it). A finished travel adds no more time.
    bool Advance(rig::SmoothPath& path, float dt);

    float Elapsed() const { return m_Elapsed; }
    bool IsFinished() const { return m_Finished; }
    // Where the last step stood, in path units.
    float PathPosition() const { return m_PathPosition; }
    const Options& GetOptions() const { return m_Options; }

private:
    Options m_Options;
    float m_Elapsed = 0.0f;
    float m_PathPosition = 0.0f;
    bool m_Finished = false;
};

// The share of a turn a frame makes: frame time x 5, at most the whole turn.
float PathTurnFactor(float frameSeconds);

// A rotation turned towards another by the factor, along the shorter arc.
eng::Quat TurnTowards(const eng::Quat& current, const eng::Quat& target, float factor);

// An Euler triple turned towards a yaw while keeping its own pitch and roll. The triple is
// interpolated as a vector (direction by angle, length linearly), so a turn across 0/360 degrees
// goes the long way round.
eng::Vec3 TurnYawAsVector(const eng::Vec3& currentEuler, float targetYaw, float factor);

// A vector interpolated by direction (the angle between them) and by length.
eng::Vec3 SlerpVector(const eng::Vec3& from, const eng::Vec3& to, float factor);

}  // namespace game
