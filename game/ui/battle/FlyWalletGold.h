#pragma once
// The gold coin, the template of every payout: it turns on its frame animation, bursts in
// BURST_TIME, then shrinks to LANDED_SCALE while it flies to the target at the launch's speed,
// give or take FLIGHT_JITTER seconds. A reward coin gives one medium haptic pulse as it lands.
#include <memory>

#include "game/ui/battle/FlyWallet.h"
#include "platform/ui/WeakRef.h"

namespace game {

class SpriteAnimation;

class FlyWalletGold : public FlyWallet {
public:
    static constexpr float BURST_TIME = 0.5f;
    static constexpr float MIN_BURST = 2.0f;
    static constexpr float FLIGHT_JITTER = 0.3f;
    static constexpr float LANDED_SCALE = 0.8f;

    void CacheTransform() override;
    void FlyRewardCoin(float angle, std::shared_ptr<FlyTweenData> data) override;
    void FlyBattleCoin(float angle, std::shared_ptr<FlyTweenData> data) override;
    void Hide() override;
    void OnHidden() override {}

    std::unique_ptr<ui::Component> Clone() const override { return CloneAs(*this); }

private:
    void Fly(float angle, std::shared_ptr<FlyTweenData> data, bool reward);
    void FlyToBar(bool reward);

    ui::WeakRef<SpriteAnimation> m_Animation;
};

}  // namespace game
