#pragma once
#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

class TargetSerializableData;

// The level session wants one target of the layout shown. The point belongs to the layout and is
// not dropped by Clear: a reused instance may still name the previous point until Create sets one.
class SpawnTargetEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<SpawnTargetEventArgs>(); }

    SpawnTargetEventArgs() = default;

    static fw::PoolPtr<SpawnTargetEventArgs> Create(int targetId, const TargetSerializableData* targetPoint);

    void Clear() override;
    int Id() const override { return EventId(); }

    int TargetId() const { return m_TargetId; }
    const TargetSerializableData* TargetPoint() const { return m_TargetPoint; }

private:
    int m_TargetId = -1;
    const TargetSerializableData* m_TargetPoint = nullptr;
};

}  // namespace game
