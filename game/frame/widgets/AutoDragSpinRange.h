#pragma once
#include "game/frame/widgets/AutoDragSpin.h"
#include "platform/engine/Math.h"

namespace game {

enum class RotateAxis { X = 0, Y = 1, Z = 2 };

// A drag spin whose own motion swings back and forth within angleRange degrees of the identity
// rotation about one local axis, at angleRange x mSpinTempo degrees per second of game time.
class AutoDragSpinRange : public AutoDragSpin {
public:
    using AutoDragSpin::AutoDragSpin;

    float AngleRange() const { return angleRange; }
    void SetAngleRange(float degrees) { angleRange = degrees; }
    RotateAxis RotateDir() const { return m_RotateDir; }
    void SetRotateDir(RotateAxis axis) { m_RotateDir = axis; }
    int SwingSign() const { return m_SwingSign; }
    float LastAngle() const { return m_LastAngle; }
    const eng::Vec3& LastAxis() const { return m_LastAxis; }

protected:
    void AutoSpin() override;

private:
    float angleRange = 0.0f;
    int m_SwingSign = 1;
    float m_LastAngle = 0.0f;
    eng::Vec3 m_LastAxis{0.0f, 1.0f, 0.0f};
    RotateAxis m_RotateDir = RotateAxis::Y;
};

}  // namespace game
