/*
 * A pooled event whose type alone is the message: handlers tell it apart by EventId and get no
 * details with it.
 */
#pragma once
#include <any>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// The fire control was pressed.
class FirePressEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<FirePressEventArgs>(); }

    FirePressEventArgs() = default;

    static fw::PoolPtr<FirePressEventArgs> Create();

    void Clear() override;
    int Id() const override { return EventId(); }

    const std::any& UserData() const { return m_UserData; }

private:
    // Nothing assigns this, so UserData() returns an empty std::any.
    std::any m_UserData;
};

}  // namespace game
