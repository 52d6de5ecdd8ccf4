/*
 * Flies one coin in two tweens: an eased burst away from the start, then, once that ends, a
 * straight flight to the target. The launch's shared data, held from Launch on, marks the coin as
 * flying; Arrive, Hide and OnDestroy each take it out before calling back, so a launched coin
 * reports a landing or a loss, not both. Both tweens are bound to the coin's node, so KillTweens
 * can stop whichever is running.
 */
#include "game/ui/battle/FlyWallet.h"

#include <cmath>
#include <utility>

#include <glm/gtc/constants.hpp>

#include "game/core/GameManager.h"
#include "game/ui/battle/FlyWalletComponent.h"
#include "platform/engine/Random.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Node.h"

namespace game {

namespace {

eng::Random* CoinRandom()
{
    FlyWalletComponent* wallet = GameManager::FlyWallet();
    return wallet != nullptr ? &wallet->Random() : nullptr;
}

}  // namespace

// The tweens' completions hold a raw pointer to the coin, so they must be stopped before it goes.
FlyWallet::~FlyWallet() { KillTweens(); }

// Angle 0 points up and 90 points left: from (100, 100), 90 degrees and a distance of 50 end at
// (50, 100).
glm::vec3 FlyWallet::BurstPoint(const FlyTweenData& data, float angle, float distance)
{
    const float radians = glm::radians(angle);
    const glm::vec3 direction{-std::sin(radians), std::cos(radians), 0.0f};
    return data.Start + direction * distance;
}

void FlyWallet::KillTweens()
{
    if (tween::TweenManager* tweens = tween::TweenManager::Current(); tweens != nullptr && CachedNode() != nullptr)
        tweens->KillTarget(CachedNode());
}

void FlyWallet::FlyRewardCoin(float angle, std::shared_ptr<FlyTweenData> data) { FlyPlain(angle, std::move(data)); }

void FlyWallet::FlyBattleCoin(float angle, std::shared_ptr<FlyTweenData> data) { FlyPlain(angle, std::move(data)); }

void FlyWallet::FlyPlain(float angle, std::shared_ptr<FlyTweenData> data)
{
    ui::Node* node = CachedNode();
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (node == nullptr || tweens == nullptr || data == nullptr) return;
    Launch(data);
    node->Transform().SetLocalPosition(data->Start);
    eng::Random* random = CoinRandom();
    // Without the wallet's random stream the burst has no length and the coin stays at the start.
    const float distance = random != nullptr ? random->Range(0.0f, data->Spread) : 0.0f;
    const ui::WeakRef<ui::Node> ref(node);
    tweens
        ->ToVec3([ref] { return ref ? ref->Transform().LocalPosition() : glm::vec3(0.0f); },
                 [ref](glm::vec3 p) {
                     if (ui::Node* n = ref.Get()) n->Transform().SetLocalPosition(p);
                 },
                 BurstPoint(*data, angle, distance), BURST_TIME)
        .SetEase(tween::Ease::OutQuad)
        .SetUnscaled()
        .SetTarget(node)
        .OnComplete([this, ref] {
            // The flight is set up only now because its duration depends on where the burst ended.
            // If the data was taken meanwhile, there is no target left and no flight.
            ui::Node* n = ref.Get();
            tween::TweenManager* t = tween::TweenManager::Current();
            if (n == nullptr || t == nullptr || !Data()) return;
            const float d = glm::distance(n->Transform().WorldPosition(), Data()->Target);
            t->ToVec3([ref] { return ref ? ref->Transform().WorldPosition() : glm::vec3(0.0f); },
                      [ref](glm::vec3 p) {
                          if (ui::Node* m = ref.Get()) m->Transform().SetWorldPosition(p);
                      },
                      Data()->Target, d * FLIGHT_SECONDS_PER_PIXEL)
                .SetEase(tween::Ease::Linear)
                .SetUnscaled()
                .SetTarget(n)
                .OnComplete([this] { Arrive(); });
        });
}

void FlyWallet::Arrive()
{
    // Taking the data first keeps Hide from reporting a landed coin as lost. The pool comes last,
    // since it may let the coin go.
    const std::shared_ptr<FlyTweenData> data = std::exchange(m_Data, nullptr);
    if (data && data->OnArrive) data->OnArrive();
    Hide();
    if (FlyWalletComponent* wallet = GameManager::FlyWallet()) wallet->DespawnCoin(*this);
}

void FlyWallet::OnDestroy()
{
    KillTweens();
    if (const std::shared_ptr<FlyTweenData> data = std::exchange(m_Data, nullptr); data && data->OnLost) data->OnLost();
}

void FlyWallet::Hide()
{
    KillTweens();
    FlyBaseWallet::Hide();
    // A coin taken off the screen before it landed is lost to its launch.
    if (const std::shared_ptr<FlyTweenData> data = std::exchange(m_Data, nullptr); data && data->OnLost) data->OnLost();
    OnHidden();
}

}  // namespace game
