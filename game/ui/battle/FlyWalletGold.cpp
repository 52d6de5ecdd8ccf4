/*
 * Runs the gold coin's flight: Fly starts the frame animation and the burst, and FlyToBar then
 * moves and shrinks the coin at once until it lands. Reward and battle coins share this path, and
 * the flag carried through it decides only the haptic pulse. Landing and loss are reported by the
 * base class, which also stops both tweens when the coin is hidden.
 */
#include "game/ui/battle/FlyWalletGold.h"

#include <algorithm>
#include <utility>

#include "game/core/GameManager.h"
#include "game/frame/widgets/Haptics.h"
#include "game/frame/widgets/SpriteAnimation.h"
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

// The animation is found on the coin's own node, so a clone drives its own frames and not the
// template's.
void FlyWalletGold::CacheTransform()
{
    FlyWallet::CacheTransform();
    m_Animation = GetNode().GetComponent<SpriteAnimation>();
}

void FlyWalletGold::FlyRewardCoin(float angle, std::shared_ptr<FlyTweenData> data)
{
    Fly(angle, std::move(data), true);
}

void FlyWalletGold::FlyBattleCoin(float angle, std::shared_ptr<FlyTweenData> data)
{
    Fly(angle, std::move(data), false);
}

// BURST_TIME here is this class's 0.5 s, which hides the base class's 0.2 s.
void FlyWalletGold::Fly(float angle, std::shared_ptr<FlyTweenData> data, bool reward)
{
    ui::Node* node = CachedNode();
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (node == nullptr || tweens == nullptr || data == nullptr) return;
    // The data must be in place before the burst ends, because FlyToBar reads the target and speed
    // from it.
    Launch(data);
    if (SpriteAnimation* animation = m_Animation.Get()) animation->Play();
    node->Transform().SetLocalPosition(data->Start);
    eng::Random* random = CoinRandom();
    // With a spread of 450 the burst is 2 to 450 long; without the random stream it is 2.
    const float distance = random != nullptr ? random->Range(MIN_BURST, data->Spread) : MIN_BURST;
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
        .OnComplete([this, reward] { FlyToBar(reward); });
}

void FlyWalletGold::FlyToBar(bool reward)
{
    ui::Node* node = CachedNode();
    tween::TweenManager* tweens = tween::TweenManager::Current();
    // A reference to the coin's own pointer, not a copy: Arrive and Hide empty it, so it is read
    // only while the tweens are being set up.
    const std::shared_ptr<FlyTweenData>& data = Data();
    if (node == nullptr || tweens == nullptr || data == nullptr) return;
    eng::Random* random = CoinRandom();
    const float d = glm::distance(node->Transform().WorldPosition(), data->Target);
    // Drawn per coin, so coins of one launch land apart. 1200 pixels at speed 1500 take 0.8 s, or
    // 0.5 to 1.1 s with jitter; 150 pixels take 0.1 s, and a jitter of -0.3 would make that -0.2,
    // which is raised to 0.
    const float jitter = random != nullptr ? random->Range(-FLIGHT_JITTER, FLIGHT_JITTER) : 0.0f;
    // A coin that burst close to the bar still flies forwards in time.
    const float duration = std::max(0.0f, (data->Speed > 0.0f ? d / data->Speed : 0.0f) + jitter);
    const ui::WeakRef<ui::Node> ref(node);
    // Shrink and movement share one duration, so the coin reaches its landed scale at the target.
    // Only the movement has a completion, otherwise the coin would arrive twice.
    tweens
        ->ToVec3([ref] { return ref ? ref->Transform().LocalScale() : glm::vec3(1.0f); },
                 [ref](glm::vec3 s) {
                     if (ui::Node* n = ref.Get()) n->Transform().SetLocalScale(s);
                 },
                 glm::vec3(LANDED_SCALE), duration)
        .SetEase(tween::Ease::Linear)
        .SetUnscaled()
        .SetTarget(node);
    tweens
        ->ToVec3([ref] { return ref ? ref->Transform().WorldPosition() : glm::vec3(0.0f); },
                 [ref](glm::vec3 p) {
                     if (ui::Node* n = ref.Get()) n->Transform().SetWorldPosition(p);
                 },
                 data->Target, duration)
        .SetEase(tween::Ease::Linear)
        .SetUnscaled()
        .SetTarget(node)
        .OnComplete([this, reward] {
            Arrive();
            if (reward) Haptics::Medium();
        });
}

void FlyWalletGold::Hide()
{
    // Arrive gets here too through the virtual Hide, so a landed coin waits in the pool with its
    // animation stopped.
    if (SpriteAnimation* animation = m_Animation.Get()) animation->Stop();
    FlyWallet::Hide();
}

}  // namespace game
