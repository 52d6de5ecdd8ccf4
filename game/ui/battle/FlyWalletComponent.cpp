/*
 * Credits accepted payouts to the player's coins and supplies the flying coins that show them.
 * Start makes the layer, template and pool before it subscribes to FlyCoinEventArgs; OnFlyCoin
 * adds the amount, then passes the flight to the open bar's dispatcher or settles the payout on
 * the spot. Coins come from the pool or are cloned from the hidden template, and go back through
 * DespawnCoin once they land. m_Pool doubles as the switch: while it is null, no coin spawns and
 * payouts settle without a flight.
 */
#include "game/ui/battle/FlyWalletComponent.h"

#include <cmath>
#include <string>
#include <utility>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/data/tables/UIFormId.h"
#include "game/events/CoinChangedEventArgs.h"
#include "game/events/FlyCoinEventArgs.h"
#include "game/frame/ui/UIExtension.h"
#include "game/frame/ui/UIScreenFit.h"
#include "game/frame/widgets/SpriteAnimation.h"
#include "game/data/progress/DataManagers.h"
#include "game/ui/battle/BattleSprites.h"
#include "game/ui/battle/FlyCoinDispatcher.h"
#include "game/ui/battle/FlyTweenData.h"
#include "game/ui/battle/FlyWallet.h"
#include "game/ui/battle/FlyWalletGold.h"
#include "game/ui/battle/FlyWalletObject.h"
#include "game/ui/battle/UITopCoinForm.h"
#include "platform/framework/entity/ObjectPool.h"
#include "platform/framework/entity/ObjectPoolComponent.h"
#include "platform/framework/ui/UIComponent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"

namespace game {

namespace {

// Null while the UI component or its instance root does not exist; callers then skip their layout
// work or use a scale of 1.
ui::UIRoot* InterfaceRoot()
{
    const fw::UIComponent* uiComponent = GameManager::UI();
    ui::Node* instances = uiComponent != nullptr ? uiComponent->InstanceRoot() : nullptr;
    return instances != nullptr ? instances->Root() : nullptr;
}

// A null event is dropped here, so callers can pass on a follow-up that may not exist.
void FireNow(fw::PoolPtr<fw::EventArgs> e)
{
    if (fw::EventComponent* events = GameManager::Event(); events != nullptr && e) events->Fire(nullptr, std::move(e));
}

}  // namespace

FlyWalletComponent::~FlyWalletComponent() = default;

void FlyWalletComponent::Start()
{
    if (ui::UIRoot* root = InterfaceRoot()) UIScreenFit::MatchScalerToScreen(root->Scaler());
    // The registry is static, so batches left in it are dropped before the first payout can come
    // in.
    FlyCoinDispatcher::ResetRegistry();
    SetCoinLayerEnabled(true);
    if (fw::EventComponent* events = GameManager::Event())
        m_FlyCoinSubscription =
            events->Subscribe<FlyCoinEventArgs>([this](const void*, const FlyCoinEventArgs& e) { OnFlyCoin(e); });
}

void FlyWalletComponent::Update() { FitCoinLayer(); }

void FlyWalletComponent::OnDestroy()
{
    // Unsubscribing comes first, so no payout can start a flight while the pool and the layer are
    // being taken down.
    if (fw::EventComponent* events = GameManager::Event()) events->Unsubscribe(m_FlyCoinSubscription);
    m_FlyCoinSubscription = {};
    SetCoinLayerEnabled(false);
    FlyCoinDispatcher::ResetRegistry();
}

void FlyWalletComponent::SetCoinLayerEnabled(bool enabled)
{
    if (!enabled) {
        if (fw::ObjectPoolComponent* pools = GameManager::ObjectPool(); pools != nullptr && m_Pool != nullptr)
            pools->DestroyObjectPool(POOL_NAME);
        // The pool belongs to the pool component and is only borrowed here; clearing the pointer
        // makes CanFly false.
        m_Pool = nullptr;
        if (ui::Node* layer = m_CoinLayer.Get()) layer->Destroy();
        m_CoinLayer = nullptr;
        m_Template = nullptr;
        return;
    }
    // Enabling again with the layer in place changes nothing, so coins in flight keep their pool.
    if (m_CoinLayer) return;
    MakeCoinLayer();
    fw::ObjectPoolComponent* pools = GameManager::ObjectPool();
    if (m_CoinLayer && pools != nullptr)
        m_Pool = pools->CreateSingleSpawnObjectPool<FlyWalletObject>(POOL_NAME, m_Capacity);
}

void FlyWalletComponent::MakeCoinLayer()
{
    ui::UIRoot* root = InterfaceRoot();
    if (root == nullptr) return;
    ui::Node& layer = root->RootNode().AddChild("FlyCoinLayer");
    ui::Canvas& canvas = layer.AddComponent<ui::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(COIN_LAYER_SORTING_ORDER);
    m_CoinLayer = &layer;
    FitCoinLayer();

    // The template: a gold coin turning on its frames, kept hidden.
    ui::Node& coin = layer.AddChild("CoinTemplate");
    coin.Transform().SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    coin.Transform().SetSizeDelta({COIN_SIZE, COIN_SIZE});
    ui::Image& image = coin.AddComponent<ui::Image>();
    image.SetSpriteName(std::string(BattleSprites::CoinTurnFrames[0]));
    // The layer lies above every form, so a coin that took raycasts would block the buttons
    // beneath it.
    image.SetRaycastTarget(false);
    SpriteAnimation& animation = coin.AddComponent<SpriteAnimation>();
    std::vector<ui::Sprite> frames;
    for (std::string_view frame : BattleSprites::CoinTurnFrames) frames.push_back(ui::Sprite{std::string(frame)});
    animation.SetFrames(std::move(frames));
    animation.SetFrameRate(COIN_FRAME_RATE);
    // The tweens run on real time too, so a coin keeps turning as it flies while the game is
    // paused or slowed.
    animation.SetIgnoreTimeScale(true);
    animation.Stop();
    FlyWalletGold& gold = coin.AddComponent<FlyWalletGold>();
    // Held as a plain FlyWallet, but clones keep the gold type, so the virtual calls in Spawn
    // reach the gold flight.
    m_Template = &gold;
    coin.SetActive(false);
}

void FlyWalletComponent::FitCoinLayer()
{
    ui::Node* layer = m_CoinLayer.Get();
    ui::UIRoot* root = InterfaceRoot();
    if (layer == nullptr || root == nullptr) return;
    // Unit scale and the screen's lower-left corner as origin, whatever the root's scale.
    ui::RectTransform& t = layer->Transform();
    // The inverse scale cancels the root's: at a root scale of 2 the layer gets 0.5, and one unit
    // under it is one screen pixel.
    const float scale = root->ScaleFactor();
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetPivot({0.0f, 0.0f});
    t.SetSizeDelta(root->ScreenSize());
    t.SetLocalScale({1.0f / scale, 1.0f / scale, 1.0f});
    t.SetWorldPosition({0.0f, 0.0f, 0.0f});
}

float FlyWalletComponent::CoinSize() const
{
    // The layer is in drawable pixels: the coin keeps its size on the reference screen.
    const ui::UIRoot* root = InterfaceRoot();
    // At a root scale of 1.5 a coin is 144 pixels wide; without a root it is 96.
    return COIN_SIZE * (root != nullptr ? root->ScaleFactor() : 1.0f);
}

std::size_t FlyWalletComponent::PoolCount() const { return m_Pool != nullptr ? m_Pool->Count() : 0; }

std::vector<FlyWallet*> FlyWalletComponent::SpawnRewardCoins(int count, const std::shared_ptr<FlyTweenData>& data)
{
    return Spawn(count, data, true);
}

std::vector<FlyWallet*> FlyWalletComponent::SpawnBattleCoins(int count, const std::shared_ptr<FlyTweenData>& data)
{
    return Spawn(count, data, false);
}

std::vector<FlyWallet*> FlyWalletComponent::Spawn(int count, const std::shared_ptr<FlyTweenData>& data, bool reward)
{
    std::vector<FlyWallet*> coins;
    // No coin, no angle step: a count of 0 would divide by zero.
    if (count <= 0 || data == nullptr) return coins;
    const int base = m_Random.Range(0, 360);
    // Whole degrees only: 30 coins stand 12 apart, while 7 coins stand 51 apart and leave a gap of
    // 54 before the first. Above 360 coins the step is 0 and all share one angle.
    const int step = 360 / count;
    for (int i = 0; i < count; ++i) {
        FlyWallet* coin = SpawnCoin();
        // The result can be shorter than count, so callers must go by the returned size.
        if (coin == nullptr) break;
        ui::Node& node = coin->GetNode();
        // A reused coin still has the shrunken scale of its last landing, and its size may date
        // from another window size; both are set anew before the flight.
        node.Transform().SetLocalScale(glm::vec3(1.0f));
        node.Transform().SetSizeDelta(glm::vec2(CoinSize()));
        node.SetActive(true);
        const float angle = static_cast<float>(step * i + base);
        if (reward)
            coin->FlyRewardCoin(angle, data);
        else
            coin->FlyBattleCoin(angle, data);
        coins.push_back(coin);
    }
    return coins;
}

FlyWallet* FlyWalletComponent::SpawnCoin()
{
    if (m_Pool == nullptr) return nullptr;
    // A pool item can outlive its coin, since it holds it weakly; an item with no coin left falls
    // through to a new clone.
    if (FlyWalletObject* item = m_Pool->Spawn(); item != nullptr && item->Coin() != nullptr) return item->Coin();
    FlyWallet* source = m_Template.Get();
    ui::Node* layer = m_CoinLayer.Get();
    if (source == nullptr || layer == nullptr) return nullptr;
    ui::Node& copy = source->GetNode().CloneInto(*layer);
    copy.SetName("Coin");
    auto* coin = copy.GetComponent<FlyWallet>();
    if (coin == nullptr) return nullptr;
    // Must run before the first flight: the gold coin looks up its own animation here.
    coin->CacheTransform();
    FlyWalletObject& item = m_Pool->Register(std::make_unique<FlyWalletObject>(*coin), true);
    // The link back to the item is what lets DespawnCoin return this coin; without it the call
    // does nothing.
    coin->SetPoolObject(&item);
    return coin;
}

void FlyWalletComponent::DespawnCoin(FlyWallet& coin)
{
    FlyWalletObject* item = coin.PoolObject();
    if (m_Pool == nullptr || item == nullptr) return;
    m_Pool->Unspawn(item);
    // Over capacity the pool let the item go, and the coin's object with it.
    if (!m_Pool->Contains(item)) coin.SetPoolObject(nullptr);
}

void FlyWalletComponent::OnFlyCoin(const FlyCoinEventArgs& e)
{
    // Taken out before any check, so that each way out of this method either fires the follow-up
    // or hands it on.
    fw::PoolPtr<fw::EventArgs> followUp = e.TakeFollowUp();
    const double amount = e.Amount();
    // Turns away NaN and infinity as well as zero and negative amounts, which would otherwise
    // spoil the balance.
    if (!std::isfinite(amount) || amount <= 0.0) {
        GameLog::LogWarning("FlyWalletComponent: payout '{}' of {} credits nothing", e.TargetKey(), amount);
        FireNow(std::move(followUp));
        return;
    }
    PlayerDataCenter* store = GetPlayerData();
    if (store == nullptr) {
        GameLog::LogError("FlyWalletComponent: payout '{}' of {} arrived before the progress", e.TargetKey(), amount);
        FireNow(std::move(followUp));
        return;
    }
    // The whole amount is credited before any coin flies, so nothing that happens to the flight
    // can change the balance.
    store->AddCoin(static_cast<float>(amount));
    auto* bar = dynamic_cast<UITopCoinForm*>(UIExtension::GetUGuiForm(GameManager::UI(), UIFormId::UITopCoinForm));
    // A payout of 0.6 is credited but has no whole coin to fly, so it is settled below; one of 45
    // goes to the dispatcher, which flies 30 coins of 1.5.
    if (amount >= 1.0 && bar != nullptr && CanFly()) {
        bar->Dispatcher().FlyCoins(amount, e.From(), e.TargetKey(), std::move(followUp));
        return;
    }
    // Nothing to show the payout: it is settled now.
    FireNow(CoinChangedEventArgs::Create(true));
    FireNow(std::move(followUp));
}

}  // namespace game
