#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

#include "game/frame/events/AimPressEventArgs.h"
#include "game/frame/events/AirdropTimeoutEventArgs.h"
#include "game/frame/events/AreaStartEventArgs.h"
#include "game/frame/events/BattleSignalEventArgs.h"
#include "game/frame/events/BattleToggleEventArgs.h"
#include "game/frame/events/BulletCountChangeEventArgs.h"
#include "game/frame/events/ClearTipsEventArgs.h"
#include "game/frame/events/CoinAmountChangeEventArgs.h"
#include "game/frame/events/CoinChangedEventArgs.h"
#include "game/frame/events/CoinTargetHitEventArgs.h"
#include "game/frame/events/CoinViewRefreshEventArgs.h"
#include "game/frame/events/FirePressEventArgs.h"
#include "game/frame/events/FlyCoinEventArgs.h"
#include "game/frame/events/GameResultEventArgs.h"
#include "game/frame/events/HideEntityInLevelEventArgs.h"
#include "game/frame/events/HideShootCameraEventArgs.h"
#include "game/frame/events/HideTargetEntityEventArgs.h"
#include "game/frame/events/ItemUnlockEventArgs.h"
#include "game/frame/events/KillCamEventArgs.h"
#include "game/frame/events/LevelStateChangeEventArgs.h"
#include "game/frame/events/LoadLevelEventArgs.h"
#include "game/frame/events/LoadSceneFinishEventArgs.h"
#include "game/frame/events/NoticeStateEventArgs.h"
#include "game/frame/events/OnlineBoxCloseEventArgs.h"
#include "game/frame/events/OnlineBoxRewardEventArgs.h"
#include "game/frame/events/OpenShootCameraEventArgs.h"
#include "game/frame/events/PlayerAreaChangeEventArgs.h"
#include "game/frame/events/PlayerHitEventArgs.h"
#include "game/frame/events/PlayerMoveToNewAreaFinishEventArgs.h"
#include "game/frame/events/PlayerShootEventArgs.h"
#include "game/frame/events/PurchaseSuccessEventArgs.h"
#include "game/frame/events/ScopeAnimationEventArgs.h"
#include "game/frame/events/ShootCameraClosedEventArgs.h"
#include "game/frame/events/ShootCameraInputEventArgs.h"
#include "game/frame/events/ShowEntityInLevelEventArgs.h"
#include "game/frame/events/ShowTipEventArgs.h"
#include "game/frame/events/SpawnTargetEventArgs.h"
#include "game/frame/events/TargetKilledEventArgs.h"
#include "game/frame/events/TaskRefreshEventArgs.h"
#include "game/frame/events/TaskRewardEventArgs.h"
#include "game/frame/events/TopCoinVisibleEventArgs.h"
#include "game/frame/events/UnlockFormClosedEventArgs.h"
#include "game/data/progress/LevelData.h"
#include "game/models/TargetSerializableData.h"
#include "game/targets/EntityShowData.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/data/LoadDataTableSuccessEventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace {

using namespace game;

// Values the cases hand to Create, recognisable in the descriptions.
const DRLevel kLevelRow;
const LevelData kLevel(kLevelRow, nullptr);
const TargetSerializableData kPoint;
struct ShownLogic {};
struct OtherLogic {};

// One readable text per payload value, so each case states its three states as plain strings.
std::string Text(const void* p)
{
    if (p == nullptr) return "none";
    if (p == &kLevel) return "level";
    if (p == &kPoint) return "point";
    return "other";
}
std::string Text(const std::any& a)
{
    if (!a.has_value()) return "none";
    if (const int* i = std::any_cast<int>(&a)) return "int " + std::to_string(*i);
    return "value";
}
template <class F>
std::string Set(const F& f)
{
    return f ? "set" : "empty";
}
std::string Text(const eng::Vec3& v)
{
    std::ostringstream out;
    out << "(" << v.x << "," << v.y << "," << v.z << ")";
    return out.str();
}
template <class E>
int Num(E e)
{
    return static_cast<int>(e);
}

struct Case {
    std::string name;
    // Empties the class's pool, so the next Acquire makes a fresh instance.
    std::function<void()> dropPool;
    std::function<fw::PoolPtr<fw::EventArgs>()> acquire;
    std::function<fw::PoolPtr<fw::EventArgs>()> create;
    std::function<std::string(const fw::EventArgs&)> describe;
    int eventId;
    std::string fresh;    // a new instance
    std::string created;  // after Create with the case's arguments
    std::string cleared;  // after Clear of that instance
};

template <class T>
Case Make(std::string name, std::function<fw::PoolPtr<T>()> create, std::function<std::string(const T&)> describe,
          std::string fresh, std::string created, std::string cleared)
{
    return Case{std::move(name),
                [] { fw::ReferencePool::RemoveAll<T>(); },
                [] { return fw::PoolPtr<fw::EventArgs>(fw::ReferencePool::Acquire<T>()); },
                [create] { return fw::PoolPtr<fw::EventArgs>(create()); },
                [describe](const fw::EventArgs& e) { return describe(dynamic_cast<const T&>(e)); },
                T::EventId(),
                std::move(fresh),
                std::move(created),
                std::move(cleared)};
}

std::vector<Case> Cases()
{
    auto killKinds = std::make_shared<const std::vector<KillKind>>(std::vector{KillKind::Normal, KillKind::HeadKill});
    auto showData = std::shared_ptr<EntityShowData>(EntityShowData::Create(eng::Vec3{1, 2, 3}, eng::Quat{1, 0, 0, 0}));
    return {
        // Level and battle.
        Make<LevelStateChangeEventArgs>(
            "LevelStateChange",
            [] { return LevelStateChangeEventArgs::Create(&kLevel, LevelState::Normal, LevelState::Pause, 5); },
            [](const auto& e) {
                return Text(e.LevelInfo()) + " " + std::to_string(Num(e.OldState())) + "->" +
                       std::to_string(Num(e.NewState())) + " ud " + Text(e.UserData());
            },
            "none 0->0 ud none", "level 6->7 ud none", "none 0->0 ud none"),
        Make<GameResultEventArgs>(
            "GameResult", [] { return GameResultEventArgs::Create(LevelResult::Success, 0); },
            [](const auto& e) { return std::to_string(Num(e.Result())) + " ud " + Text(e.UserData()); }, "2 ud none",
            "1 ud int 0", "2 ud int 0"),
        Make<LoadLevelEventArgs>(
            "LoadLevel", [] { return LoadLevelEventArgs::Create(&kLevel, 7); },
            [](const auto& e) { return Text(e.LevelInfo()) + " ud " + Text(e.UserData()); }, "none ud none",
            "level ud int 7", "none ud int 7"),
        Make<LoadSceneFinishEventArgs>(
            "LoadSceneFinish", [] { return LoadSceneFinishEventArgs::Create(3, 9); },
            [](const auto& e) { return std::to_string(e.SceneId()) + " ud " + Text(e.UserData()); }, "-1 ud none",
            "3 ud int 9", "-1 ud int 9"),
        Make<SpawnTargetEventArgs>(
            "SpawnTarget", [] { return SpawnTargetEventArgs::Create(12, &kPoint); },
            [](const auto& e) { return std::to_string(e.TargetId()) + " " + Text(e.TargetPoint()); }, "-1 none",
            "12 point", "-1 point"),
        Make<ShowEntityInLevelEventArgs>(
            "ShowEntityInLevel",
            [showData] {
                return ShowEntityInLevelEventArgs::Create(
                    10002, std::type_index(typeid(ShownLogic)), [](fw::Entity&) {}, showData, 4);
            },
            [](const auto& e) {
                const std::string logic = !e.LogicType()                         ? "none"
                                          : *e.LogicType() == typeid(ShownLogic) ? "shown"
                                                                                 : "other";
                return std::to_string(e.EntityTypeId()) + " " + logic + " " + Set(e.OnShown()) + " " +
                       Set(e.ShowData());
            },
            "-1 none empty empty", "10002 shown set set", "-1 none empty empty"),
        Make<HideEntityInLevelEventArgs>(
            "HideEntityInLevel", [] { return HideEntityInLevelEventArgs::Create(-4, true, 1); },
            [](const auto& e) { return std::to_string(e.EntityId()) + " " + std::to_string(e.RecordOnly()); }, "-1 0",
            "-4 1", "-1 1"),
        Make<HideTargetEntityEventArgs>(
            "HideTargetEntity", [] { return HideTargetEntityEventArgs::Create(-8, 1); },
            [](const auto& e) { return std::to_string(e.EntityId()); }, "-1", "-8", "-1"),
        Make<HideShootCameraEventArgs>(
            "HideShootCamera", [] { return HideShootCameraEventArgs::Create(true, true, 1); },
            [](const auto& e) {
                return std::to_string(e.Animated()) + std::to_string(e.ThenStartArea()) + " ud " + Text(e.UserData());
            },
            "00 ud none", "11 ud none", "11 ud none"),
        Make<ShootCameraClosedEventArgs>(
            "ShootCameraClosed", [] { return ShootCameraClosedEventArgs::Create([] {}); },
            [](const auto& e) { return Set(e.OnClosed()); }, "empty", "set", "set"),
        Make<OpenShootCameraEventArgs>(
            "OpenShootCamera", [] { return OpenShootCameraEventArgs::Create(true); },
            [](const auto& e) { return std::to_string(e.Opened()); }, "0", "1", "1"),
        Make<ShootCameraInputEventArgs>(
            "ShootCameraInput", [] { return ShootCameraInputEventArgs::Create(true); },
            [](const auto& e) { return std::to_string(e.InputStopped()); }, "0", "1", "0"),
        Make<AimPressEventArgs>(
            "AimPress", [] { return AimPressEventArgs::Create(); }, [](const auto& e) { return Text(e.UserData()); },
            "none", "none", "none"),
        Make<FirePressEventArgs>(
            "FirePress", [] { return FirePressEventArgs::Create(); }, [](const auto& e) { return Text(e.UserData()); },
            "none", "none", "none"),
        Make<ScopeAnimationEventArgs>(
            "ScopeAnimation", [] { return ScopeAnimationEventArgs::Create(); },
            [](const auto& e) { return Text(e.UserData()); }, "none", "none", "none"),
        Make<BulletCountChangeEventArgs>(
            "BulletCountChange", [] { return BulletCountChangeEventArgs::Create(4, true); },
            [](const auto& e) { return std::to_string(e.BulletCount()) + " " + std::to_string(e.Refilled()); }, "0 0",
            "4 1", "4 1"),
        Make<TargetKilledEventArgs>(
            "TargetKilled", [killKinds] { return TargetKilledEventArgs::Create(TargetType::TargetBrask, killKinds); },
            [](const auto& e) {
                return std::to_string(Num(e.KilledType())) + " " +
                       (e.KillKinds() ? std::to_string(e.KillKinds()->size()) + " kinds" : "no list");
            },
            "0 no list", "13 2 kinds", "13 no list"),
        Make<CoinTargetHitEventArgs>(
            "CoinTargetHit",
            [] {
                return CoinTargetHitEventArgs::Create(eng::Vec3{4, 5, 0}, 30.0, 14.0f);
            },
            [](const auto& e) {
                return Text(e.Position()) + " " + std::to_string(e.Amount()) + " " + std::to_string(e.FlyParam());
            },
            "(0,0,0) 0.000000 0.000000", "(4,5,0) 30.000000 14.000000", "(4,5,0) 30.000000 14.000000"),
        Make<KillCamEventArgs>(
            "KillCam", [] { return KillCamEventArgs::Create(true); },
            [](const auto& e) { return std::to_string(e.Active()); }, "0", "1", "1"),
        Make<PlayerAreaChangeEventArgs>(
            "PlayerAreaChange", [] { return PlayerAreaChangeEventArgs::Create(2, 1); },
            [](const auto& e) { return std::to_string(e.AreaIndex()) + " ud " + Text(e.UserData()); }, "-1 ud none",
            "2 ud none", "-1 ud none"),
        Make<PlayerMoveToNewAreaFinishEventArgs>(
            "PlayerMoveToNewAreaFinish", [] { return PlayerMoveToNewAreaFinishEventArgs::Create(1); },
            [](const auto& e) { return Text(e.UserData()); }, "none", "none", "none"),
        Make<PlayerShootEventArgs>(
            "PlayerShoot", [] { return PlayerShootEventArgs::Create(1); },
            [](const auto& e) { return Text(e.UserData()); }, "none", "none", "none"),
        Make<AreaStartEventArgs>(
            "AreaStart", [] { return AreaStartEventArgs::Create(1); }, [](const auto& e) { return Text(e.UserData()); },
            "none", "none", "none"),
        Make<PlayerHitEventArgs>(
            "PlayerHit", [] { return PlayerHitEventArgs::Create(); }, [](const auto&) { return std::string("-"); }, "-",
            "-", "-"),
        Make<BattleSignalEventArgs>(
            "BattleSignal", [] { return BattleSignalEventArgs::Create(); },
            [](const auto&) { return std::string("-"); }, "-", "-", "-"),
        Make<BattleToggleEventArgs>(
            "BattleToggle", [] { return BattleToggleEventArgs::Create(true); },
            [](const auto& e) { return std::to_string(e.Show()); }, "0", "1", "0"),

        // Menus, economy and the daily features.
        Make<CoinViewRefreshEventArgs>(
            "CoinViewRefresh", [] { return CoinViewRefreshEventArgs::Create(1); },
            [](const auto& e) { return std::to_string(e.Count()); }, "0", "1", "0"),
        Make<FlyCoinEventArgs>(
            "FlyCoin",
            [] {
                return FlyCoinEventArgs::Create(250.0, eng::Vec3{1, 2, 0}, "result",
                                                UnlockFormClosedEventArgs::Create(true));
            },
            [](const auto& e) {
                return std::to_string(e.Amount()) + " " + Text(e.From()) + " '" + e.TargetKey() + "' " +
                       (e.HasFollowUp() ? "follow-up" : "no follow-up");
            },
            "0.000000 (0,0,0) '' no follow-up", "250.000000 (1,2,0) 'result' follow-up",
            "0.000000 (1,2,0) '' no follow-up"),
        Make<TopCoinVisibleEventArgs>(
            "TopCoinVisible", [] { return TopCoinVisibleEventArgs::Create(true); },
            [](const auto& e) { return std::to_string(e.Visible()); }, "0", "1", "0"),
        Make<PurchaseSuccessEventArgs>(
            "PurchaseSuccess", [] { return PurchaseSuccessEventArgs::Create(PurchaseShopType::NoADS); },
            [](const auto& e) { return std::to_string(Num(e.Product())); }, "0", "7", "0"),
        Make<ItemUnlockEventArgs>(
            "ItemUnlock", [] { return ItemUnlockEventArgs::Create(5002, UnlockType::Component, true); },
            [](const auto& e) {
                return std::to_string(e.ItemId()) + " " + std::to_string(Num(e.Kind())) + " " +
                       std::to_string(e.Unlocked());
            },
            "0 0 0", "5002 3 1", "0 2 0"),
        Make<UnlockFormClosedEventArgs>(
            "UnlockFormClosed", [] { return UnlockFormClosedEventArgs::Create(true); },
            [](const auto& e) { return std::to_string(e.AfterReward()); }, "0", "1", "0"),
        Make<ShowTipEventArgs>(
            "ShowTip", [] { return ShowTipEventArgs::Create("NoAds", 2.0f, 185.0f); },
            [](const auto& e) {
                return "'" + e.Text() + "' " + std::to_string(e.Duration()) + " " + std::to_string(e.PositionY());
            },
            "'' 0.000000 0.000000", "'NoAds' 2.000000 185.000000", "'' 0.000000 0.000000"),
        Make<ClearTipsEventArgs>(
            "ClearTips", [] { return ClearTipsEventArgs::Create(); }, [](const auto&) { return std::string("-"); }, "-",
            "-", "-"),
        Make<NoticeStateEventArgs>(
            "NoticeState", [] { return NoticeStateEventArgs::Create(true, NoticeType::SignInEnum); },
            [](const auto& e) { return std::to_string(e.Show()) + " " + std::to_string(Num(e.Kind())); }, "0 0", "1 3",
            "0 0"),
        Make<TaskRewardEventArgs>(
            "TaskReward",
            [] {
                return TaskRewardEventArgs::Create(40, true, ui::Sprite{"icon_diamond", {}}, 3);
            },
            [](const auto& e) {
                return std::to_string(e.Amount()) + " " + std::to_string(e.UsesFirstReward()) + " '" + e.Icon().Name +
                       "' " + std::to_string(e.TaskId());
            },
            "0 0 '' 0", "40 1 'icon_diamond' 3", "0 0 'icon_diamond' 0"),
        Make<TaskRefreshEventArgs>(
            "TaskRefresh", [] { return TaskRefreshEventArgs::Create(); }, [](const auto&) { return std::string("-"); },
            "-", "-", "-"),
        Make<OnlineBoxRewardEventArgs>(
            "OnlineBoxReward", [] { return OnlineBoxRewardEventArgs::Create(); },
            [](const auto&) { return std::string("-"); }, "-", "-", "-"),
        Make<OnlineBoxCloseEventArgs>(
            "OnlineBoxClose", [] { return OnlineBoxCloseEventArgs::Create(); },
            [](const auto&) { return std::string("-"); }, "-", "-", "-"),
        Make<AirdropTimeoutEventArgs>(
            "AirdropTimeout", [] { return AirdropTimeoutEventArgs::Create(); },
            [](const auto&) { return std::string("-"); }, "-", "-", "-"),
    };
}

// A fresh instance, the same instance after Create (taken back from the pool), and after Clear
// (returned to the pool and taken again): each class's defaults, arguments and resets, including
// the fields its Clear leaves as they were.
TEST(EventArgs, NewCreateAndClearFollowEachClassRules)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        c.dropPool();
        auto fresh = c.acquire();
        EXPECT_EQ(c.describe(*fresh), c.fresh);
        EXPECT_EQ(fresh->Id(), c.eventId);
        const fw::EventArgs* instance = fresh.get();
        fresh.reset();

        auto created = c.create();
        EXPECT_EQ(created.get(), instance) << "Create takes the pooled instance";
        EXPECT_EQ(c.describe(*created), c.created);
        created.reset();

        auto reused = c.acquire();
        EXPECT_EQ(reused.get(), instance);
        EXPECT_EQ(c.describe(*reused), c.cleared);
        reused.reset();
        c.dropPool();
    }
}

TEST(EventArgs, EveryClassHasItsOwnIdApartFromTheFrameworkEvents)
{
    std::set<int> ids{fw::LoadDataTableSuccessEventArgs::EventId()};
    const std::vector<Case> cases = Cases();
    for (const Case& c : cases) EXPECT_TRUE(ids.insert(c.eventId).second) << c.name;
    EXPECT_TRUE(ids.insert(CoinAmountChangeEventArgs::EventId()).second);
    EXPECT_TRUE(ids.insert(CoinChangedEventArgs::EventId()).second);
    EXPECT_EQ(ids.size(), 43u);  // 42 game classes and one of the framework's
}

// Fired twice in one frame: delivered twice in firing order, each with its own payload, and back in
// the pool afterwards with TargetId reset but the point kept.
TEST(EventArgs, TwoFiresInOneFrameAreDeliveredInOrderAndReturnCleared)
{
    fw::ReferencePool::RemoveAll<SpawnTargetEventArgs>();
    const TargetSerializableData second;
    fw::EventComponent events;
    std::vector<int> seen;
    events.Subscribe<SpawnTargetEventArgs>([&](const void*, const SpawnTargetEventArgs& e) {
        seen.push_back(e.TargetId());
        seen.push_back(e.TargetPoint() == &kPoint ? 1 : 2);
    });
    events.Fire(nullptr, SpawnTargetEventArgs::Create(3, &kPoint));
    events.Fire(nullptr, SpawnTargetEventArgs::Create(5, &second));
    EXPECT_TRUE(seen.empty()) << "firing only queues";
    events.Update(0.0f, 0.0f);
    EXPECT_EQ(seen, (std::vector<int>{3, 1, 5, 2}));

    EXPECT_EQ(fw::ReferencePool::GetInfo<SpawnTargetEventArgs>().UnusedCount, 2u);
    auto a = fw::ReferencePool::Acquire<SpawnTargetEventArgs>();
    auto b = fw::ReferencePool::Acquire<SpawnTargetEventArgs>();
    EXPECT_EQ(a->TargetId(), -1);
    EXPECT_EQ(b->TargetId(), -1);
    EXPECT_NE(a->TargetPoint(), nullptr);
    EXPECT_NE(b->TargetPoint(), nullptr);
}

// Payload references are shared, never owned: the show data outlives the event and the kill-kind
// list is read as the target holds it at delivery.
TEST(EventArgs, SharedPayloadsAreSeenAtDeliveryAndOnlyDroppedByClear)
{
    fw::EventComponent events;
    auto kinds = std::make_shared<std::vector<KillKind>>(std::vector{KillKind::Normal});
    auto showData = std::shared_ptr<EntityShowData>(EntityShowData::Create(eng::Vec3{1, 0, 0}, eng::Quat{1, 0, 0, 0}));
    std::size_t kindsSeen = 0;
    eng::Vec3 shownAt{0.0f};
    events.Subscribe<TargetKilledEventArgs>(
        [&](const void*, const TargetKilledEventArgs& e) { kindsSeen = e.KillKinds()->size(); });
    events.Subscribe<ShowEntityInLevelEventArgs>(
        [&](const void*, const ShowEntityInLevelEventArgs& e) { shownAt = e.ShowData()->Position(); });

    events.Fire(nullptr, TargetKilledEventArgs::Create(TargetType::Target1, kinds));
    events.Fire(nullptr, ShowEntityInLevelEventArgs::Create(10002, std::nullopt, {}, showData));
    kinds->push_back(KillKind::HeadKill);  // after the fire, before delivery
    events.Update(0.0f, 0.0f);

    EXPECT_EQ(kindsSeen, 2u);
    EXPECT_EQ(shownAt, (eng::Vec3{1, 0, 0}));
    EXPECT_EQ(kinds.use_count(), 1);
    EXPECT_EQ(showData.use_count(), 1);
}

// The coin flight takes the follow-up over and fires it when it ends; one nobody takes goes back to
// its pool with the coin event.
TEST(EventArgs, FlyCoinFollowUpIsTakenOverOrReturnedWithTheEvent)
{
    fw::ReferencePool::RemoveAll<UnlockFormClosedEventArgs>();
    fw::EventComponent events;
    fw::PoolPtr<fw::EventArgs> taken;
    auto flight = events.Subscribe<FlyCoinEventArgs>([&](const void*, const FlyCoinEventArgs& e) {
        if (e.HasFollowUp()) taken = e.TakeFollowUp();
    });
    bool afterReward = false;
    events.Subscribe<UnlockFormClosedEventArgs>(
        [&](const void*, const UnlockFormClosedEventArgs& e) { afterReward = e.AfterReward(); });

    events.Fire(nullptr,
                FlyCoinEventArgs::Create(100.0, eng::Vec3{0.0f}, "result", UnlockFormClosedEventArgs::Create(true)));
    events.Update(0.0f, 0.0f);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->Id(), UnlockFormClosedEventArgs::EventId());
    events.Fire(nullptr, std::move(taken));  // the flight has ended
    events.Update(0.0f, 0.0f);
    EXPECT_TRUE(afterReward);

    events.Unsubscribe(flight);
    afterReward = false;
    events.Fire(nullptr,
                FlyCoinEventArgs::Create(100.0, eng::Vec3{0.0f}, "result", UnlockFormClosedEventArgs::Create(true)));
    events.Update(0.0f, 0.0f);
    events.Update(0.0f, 0.0f);
    EXPECT_FALSE(afterReward) << "a follow-up nobody took is never fired";
    EXPECT_EQ(fw::ReferencePool::GetInfo<UnlockFormClosedEventArgs>().UsingCount, 0u);
}

}  // namespace
