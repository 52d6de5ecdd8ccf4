/*
 * Declares a pooled event that carries one flag from Create to its handlers, which read it through
 * Opened.
 */
#pragma once
#include <any>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// The HUD opened the scope.
class OpenShootCameraEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<OpenShootCameraEventArgs>(); }

    OpenShootCameraEventArgs() = default;

    static fw::PoolPtr<OpenShootCameraEventArgs> Create(bool opened);

    void Clear() override;
    int Id() const override { return EventId(); }

    const std::any& UserData() const { return m_UserData; }
    bool Opened() const { return m_Opened; }

private:
    // Create takes no user data and nothing else here writes this, so UserData() yields an empty
    // any.
    std::any m_UserData;
    bool m_Opened = false;
};

}  // namespace game
