#pragma once
#include <optional>
#include <vector>

#include "platform/engine/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int FingerId = 0;
    Vec2 Position{0.0f};
    Vec2 DeltaPosition{0.0f};
    TouchPhase Phase = TouchPhase::Began;
};

// Touches, look axes and the gyroscope of the current frame. Back ends and tests queue input;
// the engine makes it current in the input step of the next frame.
class Input {
public:
    void SetMultiTouchEnabled(bool enabled)
    {
        if (enabled != m_MultiTouch) m_Finger.reset();
        m_MultiTouch = enabled;
    }
    bool MultiTouchEnabled() const { return m_MultiTouch; }

    void QueueTouch(const Touch& t) { m_Queued.push_back(t); }
    // The look axes of the next frame, in the units of a drag: drawable pixels moved during the
    // frame times kLookAxisPerPixel (x to the right, y up). QueueAxes sets them, AddAxes adds to
    // what is queued (a back end with several motions in a frame).
    static constexpr float kLookAxisPerPixel = 0.1f;
    void QueueAxes(const Vec2& look) { m_QueuedAxes = look; }
    void AddAxes(const Vec2& delta) { m_QueuedAxes += delta; }
    // A held finger moved by `delta` drawable pixels to `position`: its Moved touch and the look
    // axes that move gives. Back ends and the test harness move a finger only through here.
    void QueueMove(int fingerId, const Vec2& position, const Vec2& delta)
    {
        QueueTouch({fingerId, position, delta, TouchPhase::Moved});
        AddAxes(delta * kLookAxisPerPixel);
    }
    // The gyroscope: whether the device has one, whether it is on (it stays off without one), how
    // often it reports, and the device's orientation (3 landscape left, 4 landscape right; 1 the
    // portrait default).
    static constexpr int kLandscapeLeft = 3;
    static constexpr int kLandscapeRight = 4;
    void SetGyroAvailable(bool available)
    {
        m_GyroAvailable = available;
        if (!available) m_GyroEnabled = false;
    }
    bool GyroAvailable() const { return m_GyroAvailable; }
    void SetGyroEnabled(bool on) { m_GyroEnabled = on && m_GyroAvailable; }
    bool GyroEnabled() const { return m_GyroEnabled; }
    void SetGyroUpdateInterval(float seconds) { m_GyroUpdateInterval = seconds; }
    float GyroUpdateInterval() const { return m_GyroUpdateInterval; }
    void SetDeviceOrientation(int orientation) { m_DeviceOrientation = orientation; }
    int DeviceOrientation() const { return m_DeviceOrientation; }
    void SetGyroGravity(const Vec3& g) { m_Gravity = g; }
    void SetGyroAttitude(const Quat& q) { m_Attitude = q; }

    // The touch events of the frame, in the order they came. With multi-touch off only one finger
    // is reported: the first to touch down, with every event of it (a quick tap brings its Began
    // and Ended in one frame), until it lifts; other fingers are not reported meanwhile.
    int TouchCount() const { return static_cast<int>(m_Touches.size()); }
    const Touch& GetTouch(int index) const { return m_Touches.at(static_cast<size_t>(index)); }
    Vec2 LookAxes() const { return m_Axes; }
    const Vec3& GyroGravity() const { return m_Gravity; }
    const Quat& GyroAttitude() const { return m_Attitude; }

    void BeginFrame();  // called by the engine

private:
    bool m_MultiTouch = true;
    std::optional<int> m_Finger;  // the one finger followed while multi-touch is off
    std::vector<Touch> m_Queued;
    std::vector<Touch> m_Touches;
    Vec2 m_QueuedAxes{0.0f};
    Vec2 m_Axes{0.0f};
    bool m_GyroAvailable = false;
    bool m_GyroEnabled = false;
    float m_GyroUpdateInterval = 0.0f;
    int m_DeviceOrientation = 1;
    Vec3 m_Gravity{0.0f, -1.0f, 0.0f};
    Quat m_Attitude{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace eng
