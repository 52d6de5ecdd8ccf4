#pragma once
// The flying coins' home for the whole run: the coin layer, the template coin and the pool of
// coin objects, and the one door through which a payout's coins reach the balance.
//
// Crediting: every FlyCoinEventArgs of the run is credited here, once, as it is accepted (one
// AddCoin of the whole amount), so a payout is never lost to a closed or loading coin bar, to a
// quit mid-flight or to a coin that never lands. The flight is then handed to the open coin bar's
// dispatcher, which only shows it; with no bar, no pool or less than one coin's worth, the
// settled CoinChangedEventArgs and the payer's follow-up fire at once. A payout that is not a
// positive finite amount credits nothing (logged); its follow-up still fires.
//
// The coin layer is a screen-space canvas in drawable pixels at unit scale above every form: a
// flight's start is a local point under it and its target a screen point used as a world point,
// so the layer's local and world spaces must both be screen pixels. It is refitted every frame,
// so a new window size keeps it so.
#include <cstddef>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Random.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/WeakRef.h"

namespace fw {
template <class T>
class ObjectPool;
}
namespace ui {
class Node;
}

namespace game {

class FlyCoinEventArgs;
class FlyWallet;
class FlyWalletObject;
struct FlyTweenData;

class FlyWalletComponent : public eng::Behaviour {
public:
    static constexpr std::size_t DEFAULT_CAPACITY = 16;
    static constexpr const char* POOL_NAME = "FlyWallet";
    // Above every UI group's forms (the deepest group sorts from 60000).
    static constexpr int COIN_LAYER_SORTING_ORDER = 70000;
    // A coin's size on the reference screen.
    static constexpr float COIN_SIZE = 96.0f;
    static constexpr int COIN_FRAME_RATE = 24;

    using eng::Behaviour::Behaviour;
    ~FlyWalletComponent() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Count coins of a payout, or of a coin-box hit, started at angles base + step × i.
    std::vector<FlyWallet*> SpawnRewardCoins(int count, const std::shared_ptr<FlyTweenData>& data);
    std::vector<FlyWallet*> SpawnBattleCoins(int count, const std::shared_ptr<FlyTweenData>& data);
    // A free coin of the pool, or a new one from the template; none without a pool.
    FlyWallet* SpawnCoin();
    void DespawnCoin(FlyWallet& coin);
    // The interface is drawn in screen space: a world point is its own screen point.
    glm::vec3 WorldToScreen(glm::vec3 world) const { return world; }

    // Makes the coin layer and the pool, or with none takes them away (no coin can fly then).
    void SetCoinLayerEnabled(bool enabled);
    bool CanFly() const { return m_Pool != nullptr; }
    ui::Node* CoinLayer() const { return m_CoinLayer.Get(); }
    std::size_t PoolCount() const;
    std::size_t Capacity() const { return m_Capacity; }
    // The stream the coins draw their bursts and flight times from.
    eng::Random& Random() { return m_Random; }

private:
    std::vector<FlyWallet*> Spawn(int count, const std::shared_ptr<FlyTweenData>& data, bool reward);
    void MakeCoinLayer();
    void FitCoinLayer();
    float CoinSize() const;
    void OnFlyCoin(const FlyCoinEventArgs& e);

    std::size_t m_Capacity = DEFAULT_CAPACITY;
    ui::WeakRef<ui::Node> m_CoinLayer;
    ui::WeakRef<FlyWallet> m_Template;
    fw::ObjectPool<FlyWalletObject>* m_Pool = nullptr;
    eng::Random m_Random{0xC011u};
    fw::SubscriptionId m_FlyCoinSubscription{};
};

}  // namespace game
