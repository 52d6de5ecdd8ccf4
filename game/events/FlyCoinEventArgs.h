#pragma once
#include <string>
#include <utility>

#include "platform/engine/Math.h"
#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// Start a coin flight of Amount from From towards the coin bar under TargetKey. FollowUp is an
// unfired event that the flight fires when it ends; the flight takes it over with TakeFollowUp.
// Clear leaves From as it was.
class FlyCoinEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<FlyCoinEventArgs>(); }

    FlyCoinEventArgs() = default;

    static fw::PoolPtr<FlyCoinEventArgs> Create(double amount, const eng::Vec3& from, std::string targetKey,
                                                fw::PoolPtr<fw::EventArgs> followUp);

    void Clear() override;
    int Id() const override { return EventId(); }

    double Amount() const { return m_Amount; }
    const eng::Vec3& From() const { return m_From; }
    const std::string& TargetKey() const { return m_TargetKey; }
    bool HasFollowUp() const { return m_FollowUp != nullptr; }
    // Hands the follow-up over to the coin flight, which fires it when the flight ends.
    fw::PoolPtr<fw::EventArgs> TakeFollowUp() const { return std::move(m_FollowUp); }

private:
    double m_Amount = 0.0;
    eng::Vec3 m_From{0.0f};
    std::string m_TargetKey;
    // Mutable so the handler, which sees the event as const, can take it over.
    mutable fw::PoolPtr<fw::EventArgs> m_FollowUp;
};

}  // namespace game
