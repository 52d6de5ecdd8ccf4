#pragma once
#include <memory>
#include <vector>

#include "game/targets/KillKind.h"
#include "game/targets/TargetType.h"
#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// A target with an icon was killed. The kill-kind list is the target's own, so the HUD reads it as
// it stands at delivery.
class TargetKilledEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<TargetKilledEventArgs>(); }

    TargetKilledEventArgs() = default;

    static fw::PoolPtr<TargetKilledEventArgs> Create(TargetType killedType,
                                                     std::shared_ptr<const std::vector<KillKind>> killKinds);

    void Clear() override;
    int Id() const override { return EventId(); }

    TargetType KilledType() const { return m_KilledType; }
    const std::shared_ptr<const std::vector<KillKind>>& KillKinds() const { return m_KillKinds; }

private:
    TargetType m_KilledType = TargetType::None;
    std::shared_ptr<const std::vector<KillKind>> m_KillKinds;
};

}  // namespace game
