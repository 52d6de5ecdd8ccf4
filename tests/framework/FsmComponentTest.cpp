/*
 * Runs state machines through a manager and checks the exact order of their hooks. Every test
 * state appends a line to the trace in its Target, the machine's owner, so one comparison covers
 * both which hooks ran and in what order. Creating a machine initialises its states, Start enters
 * one of them, and Update feeds game and real time to the current state. Destroying a machine
 * leaves the current state with the shutdown flag set and then calls the destroy hook of all its
 * states. Several cases start that destruction, or a further state change, from inside a hook.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/procedure/FsmComponent.h"
#include "platform/framework/base/LogCapture.h"

namespace {

using fw::Fsm;
using fw::FsmComponent;
using fw::FsmState;
using fw::ReferencePool;

// Owner shared by all states of a machine. The pointer back to the manager is what lets a state
// destroy the machine it is running in.
struct Target {
    std::string name;
    std::vector<std::string> trace;
    FsmComponent* machines = nullptr;
};

class Dead;

class Idle : public FsmState<Target> {
public:
    // Pooled instances are reused, so the counter must not carry over from an earlier machine.
    void Clear() override { updates = 0; }
    int updates = 0;

protected:
    void OnInit(Fsm<Target>& fsm) override { fsm.Owner().trace.push_back("init idle"); }
    void OnEnter(Fsm<Target>& fsm) override { fsm.Owner().trace.push_back("enter idle"); }
    // Defined below Dead because its body names that type in ChangeState.
    void OnUpdate(Fsm<Target>& fsm, float elapse, float real) override;
    void OnLeave(Fsm<Target>& fsm, bool isShutdown) override
    {
        fsm.Owner().trace.push_back(isShutdown ? "leave idle shutdown" : "leave idle");
    }
    void OnDestroy(Fsm<Target>& fsm) override { fsm.Owner().trace.push_back("destroy idle"); }
};

// Destroys its own machine from its update, as a dying target does.
class Dead : public FsmState<Target> {
protected:
    void OnEnter(Fsm<Target>& fsm) override { fsm.Owner().trace.push_back("enter dead"); }
    void OnUpdate(Fsm<Target>& fsm, float, float) override
    {
        fsm.Owner().trace.push_back("update dead");
        // The shutdown leave and all destroy hooks run before this call returns, which is why
        // "after destroy" is the last line of the trace.
        fsm.Owner().machines->DestroyFsm(&fsm);
        // Still reads the owner through fsm, so the machine object has to stay alive until this
        // hook has returned.
        fsm.Owner().trace.push_back("after destroy");
    }
    void OnLeave(Fsm<Target>& fsm, bool isShutdown) override
    {
        fsm.Owner().trace.push_back(isShutdown ? "leave dead shutdown" : "leave dead");
    }
    void OnDestroy(Fsm<Target>& fsm) override { fsm.Owner().trace.push_back("destroy dead"); }
};

void Idle::OnUpdate(Fsm<Target>& fsm, float elapse, float real)
{
    ++updates;
    fsm.Owner().trace.push_back("update idle " + std::to_string(elapse) + "/" + std::to_string(real));
    // The state time already includes the current step: with steps of 0.5 the first update sees
    // 0.5 and stays, the second sees 1.0 and changes.
    if (fsm.CurrentStateTime() >= 1.0f) ChangeState<Dead>(fsm);
}

class FsmComponentTest : public ::testing::Test {
protected:
    // The pools are static and outlive a test. Emptying them first lets a test expect exactly one
    // unused instance per state type.
    void SetUp() override
    {
        ReferencePool::RemoveAll<Idle>();
        ReferencePool::RemoveAll<Dead>();
        m_Target.machines = &m_Machines;
    }
    Target m_Target{"t1", {}, nullptr};  // outlives the machines, whose last hooks still reach it
    FsmComponent m_Machines;
};

TEST_F(FsmComponentTest, RunsPooledStatesWithGameAndRealTime)
{
    Fsm<Target>* fsm = m_Machines.CreateFsm<Target, Idle, Dead>("t1", m_Target);
    ASSERT_NE(fsm, nullptr);
    EXPECT_EQ(&fsm->Owner(), &m_Target);
    EXPECT_FALSE(fsm->IsRunning());
    fsm->Start<Idle>();
    // Game and real time differ on purpose. If the state clock counted the real 2.0, Idle would
    // already change on the first update.
    m_Machines.Update(0.5f, 2.0f);
    m_Machines.Update(0.5f, 2.0f);
    // Dead has no init hook of its own, so only Idle reports one. There is no "update dead", as a
    // state entered during an update waits for the next one.
    EXPECT_EQ(m_Target.trace, (std::vector<std::string>{"init idle", "enter idle", "update idle 0.500000/2.000000",
                                                        "update idle 0.500000/2.000000", "leave idle", "enter dead"}));
    EXPECT_NE(fsm->CurrentStateName().find("Dead"), std::string::npos);
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.0f);
}

TEST_F(FsmComponentTest, AStateMayDestroyItsOwnMachineAndStatesReturnToThePool)
{
    Fsm<Target>* fsm = m_Machines.CreateFsm<Target, Idle, Dead>("t1", m_Target);
    fsm->Start<Dead>();
    m_Target.trace.clear();
    m_Machines.Update(0.1f, 0.1f);
    // The destroy hooks follow the order of the state list, Idle before Dead, although Dead is the
    // current state.
    EXPECT_EQ(m_Target.trace, (std::vector<std::string>{"update dead", "leave dead shutdown", "destroy idle",
                                                        "destroy dead", "after destroy"}));
    EXPECT_EQ(m_Machines.Count(), 0u);
    EXPECT_FALSE(m_Machines.HasFsm<Target>("t1"));
    // Both states are back in their pools once Update returns, including Dead, whose hook was
    // still running when the machine was destroyed.
    EXPECT_EQ(ReferencePool::GetInfo<Idle>().UnusedCount, 1u);
    EXPECT_EQ(ReferencePool::GetInfo<Dead>().UnusedCount, 1u);
    // The trace stays at its five lines, so the manager no longer updates the destroyed machine.
    m_Machines.Update(0.1f, 0.1f);
    EXPECT_EQ(m_Target.trace.size(), 5u);
}

TEST_F(FsmComponentTest, DestroyRunsLeaveAsShutdownThenEveryDestroy)
{
    Fsm<Target>* fsm = m_Machines.CreateFsm<Target, Idle, Dead>("t1", m_Target);
    fsm->Start<Idle>();
    m_Target.trace.clear();
    EXPECT_TRUE(m_Machines.DestroyFsm<Target>("t1"));
    // The name is free after the first call, so the second finds nothing and returns false.
    EXPECT_FALSE(m_Machines.DestroyFsm<Target>("t1"));
    // Dead was never entered, so it gets no leave, but it is still destroyed.
    EXPECT_EQ(m_Target.trace, (std::vector<std::string>{"leave idle shutdown", "destroy idle", "destroy dead"}));
    m_Machines.Update(0.1f, 0.1f);
    EXPECT_EQ(m_Target.trace.size(), 3u) << "a destroyed machine is not updated";
}

TEST_F(FsmComponentTest, MachinesAreKeyedByOwnerTypeAndName)
{
    Target other{"t2", {}, &m_Machines};
    // The second owner is a local and would die before the fixture's manager. This guard is
    // declared after it and so is destroyed first, shutting the machines down while their hooks
    // can still write to that owner, even if an ASSERT returns early.
    struct Cleanup {
        FsmComponent& m;
        ~Cleanup() { m.Shutdown(); }
    } cleanup{m_Machines};
    auto* first = m_Machines.CreateFsm<Target, Idle>("a", m_Target);
    auto* second = m_Machines.CreateFsm<Target, Idle>("b", other);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(m_Machines.GetFsm<Target>("a"), first);
    EXPECT_EQ(m_Machines.GetFsm<Target>("b"), second);
    // The owner type is part of the key: "a" exists for Target but not for int.
    EXPECT_EQ(m_Machines.GetFsm<int>("a"), nullptr);
    fw::LogCapture log;
    // A different owner object does not make the key unique, since type and name are the same. The
    // extra parentheses keep the template's comma from splitting the macro arguments.
    EXPECT_EQ((m_Machines.CreateFsm<Target, Idle>("a", other)), nullptr);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "already exists"));
    EXPECT_EQ(m_Machines.Count(), 2u);
}

TEST_F(FsmComponentTest, BadStateListsAreRefused)
{
    fw::LogCapture log;
    std::vector<std::unique_ptr<FsmState<Target>>> none;
    EXPECT_EQ(m_Machines.CreateFsm("empty", m_Target, std::move(none)), nullptr);
    std::vector<std::unique_ptr<FsmState<Target>>> twice;
    twice.push_back(std::make_unique<Idle>());
    twice.push_back(std::make_unique<Idle>());
    // States are found by their type, so two Idle objects in one list are refused.
    EXPECT_EQ(m_Machines.CreateFsm("twice", m_Target, std::move(twice)), nullptr);
    EXPECT_EQ(log.Count(fw::LogLevel::Error), 2u);
    EXPECT_TRUE(m_Target.trace.empty()) << "no OnInit for a refused machine";

    std::vector<std::unique_ptr<FsmState<Target>>> owned;
    owned.push_back(std::make_unique<Idle>());
    // States made with make_unique are accepted as well as pooled ones, and the list is moved into
    // the machine.
    Fsm<Target>* fsm = m_Machines.CreateFsm("owned", m_Target, std::move(owned));
    ASSERT_NE(fsm, nullptr);
    // This call and the next each log one error on top of the two refused lists, which gives the
    // four counted below.
    fsm->ChangeState<Idle>();  // not started
    fsm->Start<Dead>();        // not one of its states
    EXPECT_FALSE(fsm->IsRunning());
    EXPECT_EQ(log.Count(fw::LogLevel::Error), 4u);
}

// Changes from OnLeave to the other state; the machine refuses rather than leaving twice.
class Restless : public FsmState<Target> {
protected:
    void OnEnter(Fsm<Target>& fsm) override { fsm.Owner().trace.push_back("enter restless"); }
    void OnLeave(Fsm<Target>& fsm, bool isShutdown) override
    {
        fsm.Owner().trace.push_back("leave restless");
        // Asks for the change only on an ordinary leave, not when the machine is being destroyed.
        if (!isShutdown) ChangeState<Idle>(fsm);
    }
};

TEST_F(FsmComponentTest, AChangeFromOnLeaveIsRefused)
{
    fw::LogCapture log;
    Fsm<Target>* fsm = m_Machines.CreateFsm<Target, Restless, Idle>("t1", m_Target);
    fsm->Start<Restless>();
    // The request for Idle made during the leave is refused, and this outer change still completes
    // by entering Restless again.
    fsm->ChangeState<Restless>();
    EXPECT_EQ(m_Target.trace,
              (std::vector<std::string>{"init idle", "enter restless", "leave restless", "enter restless"}));
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "from OnLeave"));
}

// Destroys its own machine while being left, as a target that dies on its way out does.
class Fleeing : public FsmState<Target> {
protected:
    void OnEnter(Fsm<Target>& fsm) override { fsm.Owner().trace.push_back("enter fleeing"); }
    void OnLeave(Fsm<Target>& fsm, bool isShutdown) override
    {
        fsm.Owner().trace.push_back(isShutdown ? "leave fleeing shutdown" : "leave fleeing");
        // The state is already being left, so destroying the machine here does not call OnLeave a
        // second time.
        if (!isShutdown) fsm.Owner().machines->DestroyFsm(&fsm);
    }
    void OnDestroy(Fsm<Target>& fsm) override { fsm.Owner().trace.push_back("destroy fleeing"); }
};

TEST_F(FsmComponentTest, AMachineDestroyedFromOnLeaveEntersNothingAndLeavesOnce)
{
    Fsm<Target>* fsm = m_Machines.CreateFsm<Target, Fleeing, Idle>("t1", m_Target);
    fsm->Start<Fleeing>();
    m_Target.trace.clear();
    // The machine is destroyed halfway through this change, so the pending entry into Idle is
    // dropped and the trace holds no "enter idle".
    fsm->ChangeState<Idle>();
    EXPECT_EQ(m_Target.trace, (std::vector<std::string>{"leave fleeing", "destroy fleeing", "destroy idle"}));
    // The pointer is still read after the destruction, so the test relies on the object being kept
    // beyond the ChangeState call.
    EXPECT_FALSE(fsm->IsRunning());
    EXPECT_EQ(m_Machines.Count(), 0u);
    m_Machines.Update(0.1f, 0.1f);
    EXPECT_EQ(m_Target.trace.size(), 3u);
}

TEST_F(FsmComponentTest, ShutdownDestroysEveryMachine)
{
    Target other{"t2", {}, &m_Machines};
    m_Machines.CreateFsm<Target, Idle>("a", m_Target)->Start<Idle>();
    m_Machines.CreateFsm<Target, Idle>("b", other)->Start<Idle>();
    // Called while the local second owner is still alive, because the destroy hooks write to its
    // trace.
    m_Machines.Shutdown();
    EXPECT_EQ(m_Machines.Count(), 0u);
    EXPECT_EQ(m_Target.trace.back(), "destroy idle");
    EXPECT_EQ(other.trace.back(), "destroy idle");
}

}  // namespace
