/*
 * Drives small managers through the data component and records which lifecycle hook ran, then
 * checks the event subscriptions that a manager holds through a pooled EventSubscriber. Hooks
 * write to the fixture's list through a global pointer, and handlers raise the fixture's counter,
 * so a test compares the list or the number of deliveries. The event component must be set in
 * GameManager before a manager subscribes, and the managers must be shut down while the list is
 * still reachable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/EventSubscriber.h"
#include "game/core/GameDataBase.h"
#include "game/core/GameManager.h"
#include "platform/framework/data/DataComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/base/LogCapture.h"

namespace game {
namespace {

constexpr int EVENT_A = 9001;
constexpr int EVENT_B = 9002;

// The data component constructs the managers itself, so they reach the running test's list through
// this pointer. It is valid from SetUp to TearDown, and a hook run outside that span would
// dereference null.
std::vector<std::string>* g_Hooks = nullptr;

// Each hook appends the manager's name and the operation, so one list shows both which hooks ran
// and in what order across managers. The subscriber accessor is made public for the tests.
class Manager : public GameDataBase {
public:
    using GameDataBase::Subscriber;

protected:
    void OnInit() override { g_Hooks->push_back(Name() + " init"); }
    void OnPreload() override { g_Hooks->push_back(Name() + " preload"); }
    void OnLoad() override { g_Hooks->push_back(Name() + " load"); }
    void OnUnload() override { g_Hooks->push_back(Name() + " unload"); }
    void OnShutdown() override { g_Hooks->push_back(Name() + " shutdown"); }
};
// A second type with the same hooks, so that the component can hold two managers whose entries
// differ by name.
class Other : public Manager {};

class GameDataBaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_Hooks = &m_Hooks;
        GameManager::SetEvent(&m_Events);
    }
    void TearDown() override
    {
        // Shutdown still calls OnShutdown, which writes through g_Hooks, so it has to come before
        // the pointer is cleared. Leaving it to the destructors would be too late, as m_Hooks is
        // destroyed before m_Data.
        m_Data.ShutdownAll();
        GameManager::ClearRegistry();
        g_Hooks = nullptr;
    }

    // Delivers one fired event of the id and says how many handlers got it.
    int Deliver(int id)
    {
        // Starts from zero, so the result counts this delivery alone.
        m_Received = 0;
        struct Probe final : fw::EventArgs {
            int id = 0;
            void Clear() override {}
            int Id() const override { return id; }
        };
        auto probe = fw::ReferencePool::Acquire<Probe>();
        // Clear leaves the id untouched, so a probe taken from the pool needs its id set each
        // time.
        probe->id = id;
        m_Events.Fire(nullptr, std::move(probe));
        // The counter is read after an update, so handlers that run during it are included.
        m_Events.Update(0.0f, 0.0f);
        return m_Received;
    }
    fw::EventHandler Counter()
    {
        // The handler captures the fixture, so it must not be called after the test has ended.
        return [this](const void*, const fw::EventArgs&) { ++m_Received; };
    }

    fw::EventComponent m_Events;
    fw::DataComponent m_Data;
    std::vector<std::string> m_Hooks;
    int m_Received = 0;
};

TEST_F(GameDataBaseTest, EachOperationRunsItsHook)
{
    m_Data.RegisterType<Manager>("Manager");
    m_Data.RegisterType<Other>("Other");
    ASSERT_TRUE(m_Data.AddByNames({"Manager", "Other"}));
    m_Data.InitAll();
    m_Data.PreloadAll();
    m_Data.LoadAll();
    m_Data.UnloadAll();
    m_Data.ShutdownAll();
    // Init, preload and load run in the order the managers were added; unload and shutdown run in
    // reverse, so a later manager is taken down before the ones added ahead of it.
    EXPECT_EQ(m_Hooks, (std::vector<std::string>{"Manager init", "Other init", "Manager preload", "Other preload",
                                                 "Manager load", "Other load", "Other unload", "Manager unload",
                                                 "Other shutdown", "Manager shutdown"}));
}

TEST_F(GameDataBaseTest, UnloadWithdrawsEverySubscriptionAndReleasesTheSubscriber)
{
    Manager& manager = m_Data.Add<Manager>();
    manager.Unload();  // never subscribed: only the hook runs
    // The list holds just this entry, which also shows that Add runs no hook by itself.
    EXPECT_EQ(m_Hooks, (std::vector<std::string>{manager.Name() + " unload"}));
    EXPECT_EQ(manager.Subscriber(), nullptr);

    manager.Subscribe(EVENT_A, Counter());
    const EventSubscriber* first = manager.Subscriber();
    manager.Subscribe(EVENT_A, Counter());  // a second handler under the same id
    manager.Subscribe(EVENT_B, Counter());
    EXPECT_EQ(manager.Subscriber(), first);  // the subscriber is reused
    EXPECT_EQ(first->Owner(), &manager);
    EXPECT_EQ(first->Count(), 3u);
    EXPECT_EQ(Deliver(EVENT_A), 2);
    EXPECT_EQ(Deliver(EVENT_B), 1);

    // The pool's count also includes releases made before this point, so the test compares against
    // a baseline instead of a fixed number.
    const auto released = fw::ReferencePool::GetInfo<EventSubscriber>().ReleaseCount;
    manager.Unload();
    EXPECT_EQ(manager.Subscriber(), nullptr);
    EXPECT_EQ(fw::ReferencePool::GetInfo<EventSubscriber>().ReleaseCount, released + 1);
    // Both handlers under EVENT_A must go; withdrawing one per id would leave a count of 1 here.
    EXPECT_EQ(m_Events.Count(EVENT_A), 0);
    EXPECT_EQ(m_Events.Count(EVENT_B), 0);
    EXPECT_EQ(Deliver(EVENT_A), 0);

    // The next subscription takes a subscriber from the pool again.
    manager.Subscribe(EVENT_B, Counter());
    ASSERT_NE(manager.Subscriber(), nullptr);
    EXPECT_EQ(manager.Subscriber()->Count(), 1u);
    EXPECT_EQ(Deliver(EVENT_B), 1);
}

TEST_F(GameDataBaseTest, APooledSubscriberStartsEmpty)
{
    {
        auto used = EventSubscriber::Create(this);
        used->Subscribe(EVENT_A, Counter());
        used->UnsubscribeAll();
    }
    // Acquired directly, because Create would set a new owner and hide one left over from the
    // previous use.
    auto again = fw::ReferencePool::Acquire<EventSubscriber>();
    EXPECT_EQ(again->Owner(), nullptr);
    EXPECT_EQ(again->Count(), 0u);
    again->UnsubscribeAll();  // nothing recorded: nothing happens
    EXPECT_EQ(m_Events.Count(EVENT_A), 0);
}

TEST_F(GameDataBaseTest, AMissingHandlerIsAnErrorAndRecordsNothing)
{
    auto subscriber = EventSubscriber::Create(this);
    // Capture starts after the subscriber exists, so the single error counted below comes from the
    // refused subscription.
    fw::LogCapture log;
    EXPECT_FALSE(subscriber->Subscribe(EVENT_A, fw::EventHandler{}));
    EXPECT_EQ(log.Count(fw::LogLevel::Error), 1u);
    EXPECT_EQ(subscriber->Count(), 0u);
    EXPECT_EQ(m_Events.Count(EVENT_A), 0);
}

TEST_F(GameDataBaseTest, OnlyItsOwnTablesAreCounted)
{
    Manager& manager = m_Data.Add<Manager>();
    Other& other = m_Data.Add<Other>();
    EXPECT_TRUE(manager.AreAllDataTablesLoaded());  // waits for none
    fw::LogCapture log;
    // The table name is the same in both calls; the last argument says who asked for the load. A
    // success meant for another manager leaves no log line here.
    manager.OnLoadDataTableSuccess("Tables/Gun.txt", &other);
    EXPECT_FALSE(log.Contains(fw::LogLevel::Info, "Tables/Gun.txt"));
    const auto loaded = fw::LoadDataTableSuccessEventArgs::Create("Tables/Gun.txt", 0.1f, &manager);
    manager.OnLoadDataTableSuccess(nullptr, *loaded);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Info, "Tables/Gun.txt"));
    // A success for a table the manager was not waiting for must not upset its answer.
    EXPECT_TRUE(manager.AreAllDataTablesLoaded());
}

}  // namespace
}  // namespace game
