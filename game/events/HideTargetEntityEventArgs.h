#pragma once
#include <any>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// A target died; the level controller counts it as removed.
class HideTargetEntityEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<HideTargetEntityEventArgs>(); }

    HideTargetEntityEventArgs() = default;

    // The user data is not kept.
    static fw::PoolPtr<HideTargetEntityEventArgs> Create(int entityId, const std::any& userData = {});

    void Clear() override;
    int Id() const override { return EventId(); }

    int EntityId() const { return m_EntityId; }

private:
    int m_EntityId = -1;
};

}  // namespace game
