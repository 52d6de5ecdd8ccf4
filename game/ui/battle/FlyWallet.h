#pragma once
// A plain flying coin: a burst from the start in BURST_TIME, then a straight flight to the target
// taking FLIGHT_SECONDS_PER_PIXEL per pixel of distance; no shrink, no haptic. Every movement runs
// on real time.
#include <memory>

#include "game/ui/battle/FlyBaseWallet.h"
#include "game/ui/battle/FlyTweenData.h"

namespace game {

class FlyWalletObject;

class FlyWallet : public FlyBaseWallet {
public:
    static constexpr float BURST_TIME = 0.2f;
    static constexpr float FLIGHT_SECONDS_PER_PIXEL = 0.125f;

    ~FlyWallet() override;

    // Burst at the angle (degrees about the view axis), then the flight; reward coins credit the
    // payout as they land, battle coins only pulse the bar.
    virtual void FlyRewardCoin(float angle, std::shared_ptr<FlyTweenData> data);
    virtual void OnHidden() {}
    virtual void FlyBattleCoin(float angle, std::shared_ptr<FlyTweenData> data);
    // Stops the coin's tweens (a coin still in the air is lost to its launch), then hides it.
    void Hide() override;
    // A coin destroyed in the air is lost to its launch too.
    void OnDestroy() override;

    bool IsFlying() const { return m_Data != nullptr; }
    // The pool's item that holds this coin.
    FlyWalletObject* PoolObject() const { return m_PoolObject; }
    void SetPoolObject(FlyWalletObject* item) { m_PoolObject = item; }

    std::unique_ptr<ui::Component> Clone() const override { return CloneAs(*this); }

protected:
    // The burst's end point: Start + the up vector turned by the angle, times the distance.
    static glm::vec3 BurstPoint(const FlyTweenData& data, float angle, float distance);
    void Launch(std::shared_ptr<FlyTweenData> data) { m_Data = std::move(data); }
    const std::shared_ptr<FlyTweenData>& Data() const { return m_Data; }
    // Runs the launch's arrival, then hides the coin and gives it back to the pool.
    void Arrive();
    void KillTweens();

private:
    void FlyPlain(float angle, std::shared_ptr<FlyTweenData> data);

    std::shared_ptr<FlyTweenData> m_Data;
    FlyWalletObject* m_PoolObject = nullptr;
};

}  // namespace game
