#pragma once
#include <any>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// An entity of the level is done: hide it now, or (RecordOnly) only note it among the hidden ones.
class HideEntityInLevelEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<HideEntityInLevelEventArgs>(); }

    HideEntityInLevelEventArgs() = default;

    // The user data is not kept.
    static fw::PoolPtr<HideEntityInLevelEventArgs> Create(int entityId, bool recordOnly, const std::any& userData = {});

    void Clear() override;
    int Id() const override { return EventId(); }

    int EntityId() const { return m_EntityId; }
    bool RecordOnly() const { return m_RecordOnly; }

private:
    int m_EntityId = -1;
    bool m_RecordOnly = false;
};

}  // namespace game
