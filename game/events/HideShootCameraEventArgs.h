#pragma once
#include <any>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// Close the scope, animated or at once, and optionally set off for the next area afterwards.
class HideShootCameraEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<HideShootCameraEventArgs>(); }

    HideShootCameraEventArgs() = default;

    // The user data is not kept.
    static fw::PoolPtr<HideShootCameraEventArgs> Create(bool animated, bool thenStartArea,
                                                        const std::any& userData = {});

    void Clear() override;
    int Id() const override { return EventId(); }

    const std::any& UserData() const { return m_UserData; }
    bool Animated() const { return m_Animated; }
    bool ThenStartArea() const { return m_ThenStartArea; }

private:
    std::any m_UserData;
    bool m_Animated = false;
    bool m_ThenStartArea = false;
};

}  // namespace game
