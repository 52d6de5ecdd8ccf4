/*
 * Tests the procedure component, which runs the phases of an application as states of one machine.
 * Two recording procedures trace their hooks and run callbacks that each test installs through raw
 * pointers kept by the fixture. Procedures and the entrance are registered first, then the start
 * initialises all of them and enters the entrance, and later calls update or change the current
 * one. The cases cover changes made from enter, update and event handlers, named values passed
 * between procedures, and misconfigured starts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/events/EventComponent.h"
#include "platform/framework/base/LogCapture.h"
#include "platform/framework/procedure/ProcedureComponent.h"

namespace {

using fw::ProcedureBase;
using fw::ProcedureComponent;
using fw::ProcedureOwner;

// Set by the fixture, or by the one test that has none, before a hook can run.
std::vector<std::string>* g_Trace = nullptr;
void Trace(std::string line) { g_Trace->push_back(std::move(line)); }

class GoEvent : public fw::EventArgs {
public:
    int Id() const override { return fw::EventIdOf<GoEvent>(); }
    void Clear() override {}
};

// Records every hook; what it does on enter or update is set per test.
template <char Name>
class Recording : public ProcedureBase {
public:
    // Callbacks are optional: each hook checks for an empty function, and calling an empty one
    // would throw.
    std::function<void(ProcedureOwner&)> onEnter;
    std::function<void(ProcedureOwner&, float)> onUpdate;
    std::function<void(ProcedureOwner&)> onLeave;

protected:
    void OnInit(ProcedureOwner&) override { Trace(std::string("init ") + Name); }
    void OnEnter(ProcedureOwner& owner) override
    {
        // Traced before the callback, so a change made inside it shows up after this line.
        Trace(std::string("enter ") + Name);
        if (onEnter) onEnter(owner);
    }
    void OnUpdate(ProcedureOwner& owner, float elapse, float) override
    {
        if (onUpdate) onUpdate(owner, elapse);
    }
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override
    {
        Trace(std::string("leave ") + Name + (isShutdown ? " shutdown" : ""));
        if (onLeave) onLeave(owner);
    }
    void OnDestroy(ProcedureOwner&) override { Trace(std::string("destroy ") + Name); }

public:
    // Public way to the state's own ChangeState for the test lambdas, which are not members of the
    // class.
    template <class T>
    void Go(ProcedureOwner& owner)
    {
        ChangeState<T>(owner);
    }
};
using ProcA = Recording<'A'>;
using ProcB = Recording<'B'>;

class ProcedureComponentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_Trace = &m_Trace;
        auto a = std::make_unique<ProcA>();
        auto b = std::make_unique<ProcB>();
        // The raw pointers are taken before ownership moves to the component. They stay valid as
        // long as it keeps the procedures.
        m_A = a.get();
        m_B = b.get();
        m_Procedures.AddProcedure(std::move(a));
        m_Procedures.AddProcedure(std::move(b));
        m_Procedures.SetEntranceProcedure<ProcA>();
    }
    void TearDown() override
    {
        // Must come before the pointer is cleared, because the leave and destroy hooks still write
        // to the trace.
        m_Procedures.Shutdown();
        g_Trace = nullptr;
    }

    std::vector<std::string> m_Trace;
    ProcedureComponent m_Procedures;
    ProcA* m_A = nullptr;
    ProcB* m_B = nullptr;
};

TEST_F(ProcedureComponentTest, StartsTheEntranceOnceAfterInitialisingAll)
{
    EXPECT_EQ(m_Procedures.CurrentProcedure(), nullptr);
    m_Procedures.Update(0.1f, 0.1f);  // before the start nothing runs
    EXPECT_TRUE(m_Trace.empty());
    ASSERT_TRUE(m_Procedures.StartFirstProcedure());
    EXPECT_FALSE(m_Procedures.StartFirstProcedure());
    // Both procedures are initialised, in the order they were added, before the entrance is
    // entered.
    EXPECT_EQ(m_Trace, (std::vector<std::string>{"init A", "init B", "enter A"}));
    EXPECT_EQ(m_Procedures.CurrentProcedure(), m_A);
    EXPECT_EQ(m_Procedures.GetProcedure<ProcB>(), m_B);
}

TEST_F(ProcedureComponentTest, ChangeFromOnEnterRunsLeaveAndEnterOnceAndTheCallerGoesOn)
{
    // The change is carried out inside the call: A is left and B entered, and only then does this
    // lambda go on to its last line.
    m_A->onEnter = [&](ProcedureOwner& owner) {
        m_A->Go<ProcB>(owner);
        Trace("A after change");
    };
    m_Procedures.StartFirstProcedure();
    EXPECT_EQ(m_Trace,
              (std::vector<std::string>{"init A", "init B", "enter A", "leave A", "enter B", "A after change"}));
    EXPECT_EQ(m_Procedures.CurrentProcedure(), m_B);
}

TEST_F(ProcedureComponentTest, ChangeToItselfLeavesAndReentersOnce)
{
    int entries = 0;
    m_A->onEnter = [&](ProcedureOwner&) { ++entries; };
    m_A->onUpdate = [&](ProcedureOwner& owner, float) {
        // The condition holds only for the first entry. Re-entering raises the count to 2, so
        // later updates would leave A in place.
        if (entries == 1) m_A->Go<ProcA>(owner);
    };
    m_Procedures.StartFirstProcedure();
    m_Trace.clear();
    m_Procedures.Update(0.1f, 0.1f);
    EXPECT_EQ(m_Trace, (std::vector<std::string>{"leave A", "enter A"}));
    EXPECT_EQ(entries, 2);
    EXPECT_FLOAT_EQ(m_Procedures.CurrentProcedureTime(), 0.0f) << "the clock restarts on re-entry";
}

TEST_F(ProcedureComponentTest, ChangeFromAnEventHandlerIsSynchronous)
{
    fw::EventComponent bus;
    m_Procedures.StartFirstProcedure();
    bus.Subscribe<GoEvent>([&](const void*, const GoEvent&) {
        // Changes state through the machine itself, outside any procedure hook. The trace shows A
        // left and B entered before the handler's own line.
        m_Procedures.Machine()->ChangeState<ProcB>();
        Trace("handler after change");
    });
    m_Trace.clear();
    bus.Fire(nullptr, fw::ReferencePool::Acquire<GoEvent>());
    bus.Update(0, 0);
    EXPECT_EQ(m_Trace, (std::vector<std::string>{"leave A", "enter B", "handler after change"}));
}

TEST_F(ProcedureComponentTest, NamedValuesAreHandedOverAndRemovedOnRead)
{
    // Above 2,147,483,647, the largest 32-bit int, so it must be stored at full width.
    constexpr std::int64_t kLength = 5'000'000'000LL;
    // A's leave runs before B's enter, so the values are ready when B reads them.
    m_A->onLeave = [](ProcedureOwner& owner) {
        owner.SetData<int>("SceneId", 7);
        owner.SetData<std::int64_t>("TotalLength", kLength);
    };
    int scene = 0;
    std::int64_t length = 0;
    m_B->onEnter = [&](ProcedureOwner& owner) {
        scene = owner.GetData<int>("SceneId");
        length = owner.GetData<std::int64_t>("TotalLength");
        // Asking for the wrong width gives the default of -1 and not a truncated number.
        EXPECT_EQ(owner.GetData<int>("TotalLength", -1), -1) << "too wide for an int";
        owner.RemoveData("SceneId");
        owner.RemoveData("TotalLength");
    };
    m_A->onUpdate = [&](ProcedureOwner& owner, float) { m_A->Go<ProcB>(owner); };
    m_Procedures.StartFirstProcedure();
    m_Procedures.Update(0.1f, 0.1f);
    EXPECT_EQ(scene, 7);
    EXPECT_EQ(length, kLength);
    EXPECT_FALSE(m_Procedures.Machine()->HasData("SceneId"));
    EXPECT_FALSE(m_Procedures.Machine()->HasData("TotalLength"));
    // A removed key reads as the default, just like one that was never set.
    EXPECT_EQ(m_Procedures.Machine()->GetData<int>("SceneId", -1), -1);
}

TEST_F(ProcedureComponentTest, TimeInProcedureCountsGameTime)
{
    m_Procedures.StartFirstProcedure();
    m_Procedures.Update(0.25f, 1.0f);
    m_Procedures.Update(0.25f, 1.0f);
    // Two steps of 0.25 game time make 0.5, while real time would have given 2.0.
    EXPECT_FLOAT_EQ(m_Procedures.CurrentProcedureTime(), 0.5f);
}

TEST_F(ProcedureComponentTest, ShutdownLeavesAsShutdownThenDestroysAll)
{
    m_Procedures.StartFirstProcedure();
    m_Trace.clear();
    m_Procedures.Shutdown();
    // B was never entered, so it is destroyed without a leave.
    EXPECT_EQ(m_Trace, (std::vector<std::string>{"leave A shutdown", "destroy A", "destroy B"}));
    EXPECT_EQ(m_Procedures.CurrentProcedure(), nullptr);
}

TEST(ProcedureComponentSetup, MisconfiguredStartIsRefusedAndLogged)
{
    std::vector<std::string> trace;
    g_Trace = &trace;
    fw::LogCapture log;
    {
        ProcedureComponent none;
        EXPECT_FALSE(none.StartFirstProcedure());
    }
    {
        ProcedureComponent noEntrance;
        noEntrance.AddProcedure(std::make_unique<ProcA>());
        noEntrance.AddProcedure(std::make_unique<ProcA>());  // duplicate type
        EXPECT_FALSE(noEntrance.StartFirstProcedure());
        noEntrance.SetEntranceProcedure<ProcB>();  // not registered
        EXPECT_FALSE(noEntrance.StartFirstProcedure());
        noEntrance.SetEntranceProcedure<ProcA>();
        // A refused start is not final: once a registered entrance is set, the same component
        // starts.
        EXPECT_TRUE(noEntrance.StartFirstProcedure());
        // The initialising pass is over, so a late procedure is turned away and HasProcedure stays
        // false.
        noEntrance.AddProcedure(std::make_unique<ProcB>());  // too late
        EXPECT_FALSE(noEntrance.HasProcedure<ProcB>());
    }
    EXPECT_EQ(log.Count(fw::LogLevel::Error), 5u);
    g_Trace = nullptr;
}

}  // namespace
