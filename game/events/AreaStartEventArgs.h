#pragma once
#include <any>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// The player sets off for the next area.
class AreaStartEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<AreaStartEventArgs>(); }

    AreaStartEventArgs() = default;

    // The user data is not kept.
    static fw::PoolPtr<AreaStartEventArgs> Create(const std::any& userData = {});

    void Clear() override;
    int Id() const override { return EventId(); }

    const std::any& UserData() const { return m_UserData; }

private:
    std::any m_UserData;
};

}  // namespace game
