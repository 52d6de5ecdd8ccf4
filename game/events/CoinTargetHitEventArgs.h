#pragma once
#include "platform/engine/Math.h"
#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// A coin box died: its position on the HUD, its coins and the flight parameter.
class CoinTargetHitEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<CoinTargetHitEventArgs>(); }

    CoinTargetHitEventArgs() = default;

    static fw::PoolPtr<CoinTargetHitEventArgs> Create(const eng::Vec3& position, double amount, float flyParam);

    void Clear() override;
    int Id() const override { return EventId(); }

    const eng::Vec3& Position() const { return m_Position; }
    double Amount() const { return m_Amount; }
    float FlyParam() const { return m_FlyParam; }

private:
    eng::Vec3 m_Position{0.0f};
    double m_Amount = 0.0;
    float m_FlyParam = 0.0f;
};

}  // namespace game
