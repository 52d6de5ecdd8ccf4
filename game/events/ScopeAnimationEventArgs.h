#pragma once
#include <any>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// The camera played the recoil; the HUD plays the scope animation.
class ScopeAnimationEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<ScopeAnimationEventArgs>(); }

    ScopeAnimationEventArgs() = default;

    static fw::PoolPtr<ScopeAnimationEventArgs> Create();

    void Clear() override;
    int Id() const override { return EventId(); }

    const std::any& UserData() const { return m_UserData; }

private:
    std::any m_UserData;
};

}  // namespace game
