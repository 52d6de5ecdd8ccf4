/*
 * Flies coins to the top bar and tracks, by key, what has not landed yet. FlyCoins registers a
 * batch and gives the wallet callbacks that share one Payout; each landing takes a share off the
 * batch, and EndBatch closes it and sends the follow-up event. FlyBattleCoins is for show only: it
 * registers no batch and leaves its amount unused. The registry is static, so it is common to all
 * callers.
 */
#include "game/ui/battle/FlyCoinDispatcher.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/core/GameManager.h"
#include "game/data/tables/UIFormId.h"
#include "game/data/tables/UISoundId.h"
#include "game/events/CoinChangedEventArgs.h"
#include "game/events/CoinViewRefreshEventArgs.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/UIExtension.h"
#include "game/ui/battle/FlyCoinBatch.h"
#include "game/ui/battle/FlyTweenData.h"
#include "game/ui/battle/FlyWalletComponent.h"
#include "game/ui/battle/TopCoinBar.h"
#include "game/ui/battle/UITopCoinForm.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/sound/SoundComponent.h"
#include "platform/ui/Node.h"

namespace game {

namespace {

// Takes ownership of the event; an empty one is dropped, so callers may pass a follow-up that was
// not given.
void Fire(fw::PoolPtr<fw::EventArgs> e)
{
    if (fw::EventComponent* events = GameManager::Event(); events != nullptr && e) events->Fire(nullptr, std::move(e));
}

void PlayLandingSound()
{
    if (fw::SoundComponent* sound = GameManager::Sound()) SoundExtension::PlayUISound(*sound, UISoundId::ui_getcoins);
}

UITopCoinForm* OpenBar()
{
    return dynamic_cast<UITopCoinForm*>(UIExtension::GetUGuiForm(GameManager::UI(), UIFormId::UITopCoinForm));
}

}  // namespace

// One launch of a payout: its batch, its key, the follow-up and whether a coin has sounded.
struct FlyCoinDispatcher::Payout {
    std::shared_ptr<FlyCoinBatch> Batch;
    std::string Key;
    double Share = 0.0;
    fw::PoolPtr<fw::EventArgs> FollowUp;
    bool Sounded = false;
    // Makes EndBatch run once, whether the batch ends by landing, by loss or by an empty spawn.
    bool Ended = false;
};

FlyCoinDispatcher::Batches& FlyCoinDispatcher::Registry()
{
    static Batches batches;
    return batches;
}

// Payouts in flight keep their batches through shared pointers. When they end later they find no
// entry here, but still send their follow-up.
void FlyCoinDispatcher::ResetRegistry() { Registry().clear(); }

double FlyCoinDispatcher::UnlandedAmount()
{
    double unlanded = 0.0;
    // Subtracting shares can leave a remainder just below zero, which must not reduce the total.
    for (const auto& [key, list] : Registry())
        for (const auto& batch : list) unlanded += std::max(0.0, batch->Remaining());
    return unlanded;
}

std::size_t FlyCoinDispatcher::OpenBatchCount(const std::string& key)
{
    // Looked up with find, since operator[] would add an empty entry for an unknown key.
    const auto it = Registry().find(key);
    return it != Registry().end() ? it->second.size() : 0;
}

void FlyCoinDispatcher::FlyCoins(double amount, glm::vec3 start, const std::string& key,
                                 fw::PoolPtr<fw::EventArgs> followUp)
{
    UITopCoinForm* bar = OpenBar();
    FlyWalletComponent* wallet = GameManager::FlyWallet();
    // Capped before the cast so the value stays small, with NaN and infinity giving no coins.
    // Amounts below 1 also give none.
    const int count = std::isfinite(amount) ? static_cast<int>(std::floor(std::min(amount, MAX_COINS))) : 0;
    if (count <= 0 || bar == nullptr || wallet == nullptr || !wallet->CanFly()) {
        // With nothing to fly, the follow-up is sent at once, so whatever waits for it still
        // happens.
        Fire(std::move(followUp));
        return;
    }
    auto payout = std::make_shared<Payout>();
    payout->Batch = std::make_shared<FlyCoinBatch>(amount, glm::vec2(start));
    payout->Key = key;
    // The coins carry the whole amount, fraction included: unless MAX_COINS is lower, 2.5 flies as
    // two coins of 1.25.
    payout->Share = amount / count;
    payout->FollowUp = std::move(followUp);
    // Registered before the spawn, so a batch that ends right away is found and removed.
    Registry()[key].push_back(payout->Batch);

    auto data = std::make_shared<FlyTweenData>();
    data->Start = start;
    data->Spread = REWARD_SPREAD;
    data->Speed = REWARD_SPEED;
    const ui::Node* target = bar->Bar() != nullptr ? bar->Bar()->FlyTarget() : nullptr;
    data->Target = wallet->WorldToScreen(target != nullptr ? target->Transform().WorldPosition()
                                                           : bar->CachedTransform().Transform().WorldPosition());
    // Each callback holds the payout, which keeps it alive while the flight data exists.
    data->OnArrive = [payout] { OnRewardCoinArrived(payout); };
    data->OnLost = [payout] { EndBatch(payout); };
    payout->Batch->Coins() = wallet->SpawnRewardCoins(count, data);
    // No coin means no callback would ever end the batch.
    if (payout->Batch->Coins().empty()) EndBatch(payout);
}

void FlyCoinDispatcher::OnRewardCoinArrived(const std::shared_ptr<Payout>& payout)
{
    // Coins that land after the batch has ended change nothing.
    if (payout->Ended) return;
    // The share goes off before the events fire, so a handler that reads UnlandedAmount no longer
    // counts this coin.
    payout->Batch->Consume(payout->Share);
    Fire(CoinViewRefreshEventArgs::Create(1));
    Fire(CoinChangedEventArgs::Create(false));
    if (payout->Batch->IsDone()) EndBatch(payout);
    // One sound for the whole payout, on its first landing.
    if (!payout->Sounded) {
        payout->Sounded = true;
        PlayLandingSound();
    }
}

void FlyCoinDispatcher::EndBatch(const std::shared_ptr<Payout>& payout)
{
    if (payout->Ended) return;
    payout->Ended = true;
    // A lost coin ends the whole batch, so the shares still in the air stop counting as unlanded.
    payout->Batch->Drain();
    Batches& registry = Registry();
    if (auto it = registry.find(payout->Key); it != registry.end()) {
        auto& list = it->second;
        const auto at = std::find(list.begin(), list.end(), payout->Batch);
        if (at != list.end()) {
            // Only the last open batch of a key fires the event with true. Erasing the entry also
            // destroys the list, so neither it nor the iterator may be used afterwards.
            if (list.size() == 1) {
                registry.erase(it);
                Fire(CoinChangedEventArgs::Create(true));
            } else {
                list.erase(at);
            }
        }
    }
    // Sent last, when the batch has already left the registry.
    Fire(std::move(payout->FollowUp));
}

void FlyCoinDispatcher::FlyBattleCoins(double amount, int count, glm::vec3 point, float speedFactor)
{
    (void)amount;
    UITopCoinForm* bar = OpenBar();
    FlyWalletComponent* wallet = GameManager::FlyWallet();
    if (count <= 0 || bar == nullptr || wallet == nullptr) return;
    auto data = std::make_shared<FlyTweenData>();
    data->Spread = BATTLE_SPREAD;
    data->Speed = speedFactor * BATTLE_SPEED_UNIT;
    // The point is local to the bar form; it is brought to world space first and then raised.
    data->Start = bar->CachedTransform().Transform().TransformPoint(point) + glm::vec3(0.0f, BATTLE_START_RISE, 0.0f);
    // Without a bar, the form's own node serves as the target.
    const ui::Node* barNode = bar->Bar() != nullptr ? &bar->Bar()->GetNode() : &bar->CachedTransform();
    data->Target = wallet->WorldToScreen(barNode->Transform().WorldPosition());
    // Shared by the coins of this call, so only the first to land plays the sound.
    auto sounded = std::make_shared<bool>(false);
    data->OnArrive = [sounded] {
        Fire(CoinViewRefreshEventArgs::Create(1));
        if (!*sounded) {
            *sounded = true;
            PlayLandingSound();
        }
    };
    wallet->SpawnBattleCoins(count, data);
}

}  // namespace game
