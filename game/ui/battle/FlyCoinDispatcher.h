#pragma once
// Shows payouts and coin-box coins flying to the coin bar. The coin bar form and the battle HUD
// each hold one for the life of the form; the batches in flight are one registry for the run,
// by payout key.
//
// A payout reaches a dispatcher already credited (FlyWalletComponent): its landings credit
// nothing. Each landed coin advances its batch's shown part and pulses the bar; the last coin of
// a batch fires the payer's follow-up, and the last open batch of a key the settled
// CoinChangedEventArgs. A batch that loses a coin before it lands (hidden, destroyed) ends at
// once, so a payer never waits for a coin that will not come.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/framework/base/ReferencePool.h"
#include "platform/framework/events/EventArgs.h"

namespace game {

class FlyCoinBatch;

class FlyCoinDispatcher {
public:
    static constexpr double MAX_COINS = 30.0;
    static constexpr float REWARD_SPREAD = 450.0f;
    static constexpr float REWARD_SPEED = 1500.0f;
    static constexpr float BATTLE_SPREAD = 300.0f;
    // A coin box's speed factor times this is the flight speed.
    static constexpr float BATTLE_SPEED_UNIT = 150.0f;
    // Coin-box coins start this far above the hit point.
    static constexpr float BATTLE_START_RISE = 350.0f;

    // Flies ⌊min(amount, 30)⌋ coins of amount / count each from the start (a point of the coin
    // layer) to the open coin bar; amounts below one coin fly nothing.
    void FlyCoins(double amount, glm::vec3 start, const std::string& key, fw::PoolPtr<fw::EventArgs> followUp);
    // Decorative coins of a coin box from its hit point; the amount is not used.
    void FlyBattleCoins(double amount, int count, glm::vec3 point, float speedFactor);

    // What of every open batch has not landed yet: the bar shows the balance less this.
    static double UnlandedAmount();
    static std::size_t OpenBatchCount(const std::string& key);
    // Forgets every batch (the run starts or ends).
    static void ResetRegistry();

private:
    using Batches = std::map<std::string, std::vector<std::shared_ptr<FlyCoinBatch>>>;
    struct Payout;

    static Batches& Registry();
    static void OnRewardCoinArrived(const std::shared_ptr<Payout>& payout);
    static void EndBatch(const std::shared_ptr<Payout>& payout);
};

}  // namespace game
