/*
 * Carries a bullet count and a refill flag to the event's handlers; Create is the one place that
 * sets them.
 */
#pragma once
#include <any>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// Bullets left after a shot, or the refilled count after a revive (Refilled).
class BulletCountChangeEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<BulletCountChangeEventArgs>(); }

    BulletCountChangeEventArgs() = default;

    static fw::PoolPtr<BulletCountChangeEventArgs> Create(int bulletCount, bool refilled);

    void Clear() override;
    int Id() const override { return EventId(); }

    // Stays empty: Create takes no user data.
    const std::any& UserData() const { return m_UserData; }
    int BulletCount() const { return m_BulletCount; }
    bool Refilled() const { return m_Refilled; }

private:
    std::any m_UserData;
    // Keeps its last value through Clear, so it is meaningful only once Create has filled the
    // event.
    int m_BulletCount = 0;
    bool m_Refilled = false;
};

}  // namespace game
