#pragma once
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/rig/SmoothPath.h"

namespace rig {

// Puts its object at a position of a path (and, when asked, turns it along the path).
class PathFollower : public eng::Component {
public:
    explicit PathFollower(eng::GameObject& owner) : Component(owner) {}

    SmoothPath* Path() const;
    void SetPath(SmoothPath* path) { m_Path = path; }
    // The path on that object, looked up when first needed (a scene file may add it later).
    void SetPathObject(eng::GameObject* object) { m_PathObject = object; }
    PositionUnits Units() const { return m_Units; }
    void SetUnits(PositionUnits units) { m_Units = units; }
    bool UpdateRotation() const { return m_UpdateRotation; }
    void SetUpdateRotation(bool update) { m_UpdateRotation = update; }
    float Position() const { return m_Position; }
    // Stores the position (standardised) and moves the object there; without a path only stores it.
    void SetPosition(float position);

private:
    mutable eng::WeakRef<SmoothPath> m_Path;
    eng::WeakRef<eng::GameObject> m_PathObject;
    PositionUnits m_Units = PositionUnits::PathUnits;
    bool m_UpdateRotation = false;
    float m_Position = 0.0f;
};

}  // namespace rig
