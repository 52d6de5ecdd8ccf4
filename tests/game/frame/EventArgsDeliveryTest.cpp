#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "game/events/FlyCoinEventArgs.h"
#include "game/events/ShowEntityInLevelEventArgs.h"
#include "game/events/SpawnTargetEventArgs.h"
#include "game/events/TargetKilledEventArgs.h"
#include "game/events/UnlockFormClosedEventArgs.h"
#include "game/targets/EntityShowData.h"
#include "platform/framework/events/EventComponent.h"
#include "tests/game/frame/EventArgsCases.h"

namespace {

using namespace event_args_test;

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
