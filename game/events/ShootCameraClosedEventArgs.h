#pragma once
#include <any>
#include <functional>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// The scope is closing. When animated, OnClosed runs once the HUD's close animation has finished.
class ShootCameraClosedEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<ShootCameraClosedEventArgs>(); }

    ShootCameraClosedEventArgs() = default;

    static fw::PoolPtr<ShootCameraClosedEventArgs> Create(std::function<void()> onClosed);

    void Clear() override;
    int Id() const override { return EventId(); }

    const std::any& UserData() const { return m_UserData; }
    const std::function<void()>& OnClosed() const { return m_OnClosed; }

private:
    std::any m_UserData;
    std::function<void()> m_OnClosed;
};

}  // namespace game
