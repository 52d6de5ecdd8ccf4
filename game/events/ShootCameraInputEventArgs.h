#pragma once
#include <any>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// Whether the player has stopped dragging the aim: false when a drag begins, true after a pause.
class ShootCameraInputEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<ShootCameraInputEventArgs>(); }

    ShootCameraInputEventArgs() = default;

    static fw::PoolPtr<ShootCameraInputEventArgs> Create(bool inputStopped);

    void Clear() override;
    int Id() const override { return EventId(); }

    bool InputStopped() const { return m_InputStopped; }
    const std::any& UserData() const { return m_UserData; }

private:
    bool m_InputStopped = false;
    std::any m_UserData;
};

}  // namespace game
