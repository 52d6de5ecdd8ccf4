#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/base/FrameworkHost.h"

namespace {

using fw::FrameworkComponent;
using fw::FrameworkHost;

std::vector<std::string>* g_Trace = nullptr;

class Recorder : public FrameworkComponent {
public:
    Recorder(std::string name, int priority) : m_Name(std::move(name)), m_Priority(priority) {}
    int Priority() const override { return m_Priority; }
    void Update(float elapse, float realElapse) override
    {
        g_Trace->push_back("update " + m_Name + " " + std::to_string(elapse) + "/" + std::to_string(realElapse));
    }
    void Shutdown() override { g_Trace->push_back("shutdown " + m_Name); }

private:
    std::string m_Name;
    int m_Priority;
};

// Distinct types so the entry holds one of each.
struct Late : Recorder {
    Late() : Recorder("late", fw::ComponentPriority::Sound) {}
};
struct Early : Recorder {
    Early() : Recorder("early", fw::ComponentPriority::Event) {}
};
struct Middle : Recorder {
    Middle() : Recorder("middle", fw::ComponentPriority::Fsm) {}
};
struct MiddleToo : Recorder {
    MiddleToo() : Recorder("middle2", fw::ComponentPriority::Fsm) {}
};

class FrameworkHostTest : public ::testing::Test {
protected:
    void SetUp() override { g_Trace = &m_Trace; }
    void TearDown() override { g_Trace = nullptr; }
    std::vector<std::string> m_Trace;
};

TEST_F(FrameworkHostTest, UpdatesInPriorityOrderAndShutsDownInReverse)
{
    {
        FrameworkHost entry;
        entry.Add<Late>();
        entry.Add<Middle>();
        entry.Add<Early>();
        entry.Add<MiddleToo>();
        entry.Update(0.5f, 1.0f);
        entry.Shutdown();
        entry.Shutdown();  // once only
    }
    EXPECT_EQ(m_Trace,
              (std::vector<std::string>{"update early 0.500000/1.000000", "update middle 0.500000/1.000000",
                                        "update middle2 0.500000/1.000000", "update late 0.500000/1.000000",
                                        "shutdown late", "shutdown middle2", "shutdown middle", "shutdown early"}));
}

TEST_F(FrameworkHostTest, GetFindsByTypeAndAddKeepsOnePerType)
{
    FrameworkHost entry;
    EXPECT_EQ(entry.Get<Early>(), nullptr);
    Early& early = entry.Add<Early>();
    EXPECT_EQ(entry.Get<Early>(), &early);
    EXPECT_EQ(&entry.Add<Early>(), &early);
    EXPECT_EQ(entry.Count(), 1u);
    EXPECT_EQ(entry.Get<Recorder>(), &early) << "a base type finds the derived component";
    EXPECT_EQ(entry.Get<Late>(), nullptr);
}

TEST_F(FrameworkHostTest, DestructionShutsDownComponents)
{
    {
        FrameworkHost entry;
        entry.Add<Early>();
    }
    EXPECT_EQ(m_Trace, (std::vector<std::string>{"shutdown early"}));
}

}  // namespace

#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/data/ConfigComponent.h"
#include "platform/framework/data/DataComponent.h"
#include "platform/framework/data/DataNodeComponent.h"
#include "platform/framework/base/DebuggerComponent.h"
#include "platform/framework/entity/EntityComponent.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/resource/FileSystemComponent.h"
#include "platform/framework/procedure/FsmComponent.h"
#include "platform/framework/net/NetworkComponent.h"
#include "platform/framework/entity/ObjectPoolComponent.h"
#include "platform/framework/procedure/ProcedureComponent.h"
#include "platform/framework/data/SettingComponent.h"

namespace {

class PingEvent : public fw::EventArgs {
public:
    int Id() const override { return fw::EventIdOf<PingEvent>(); }
    void Clear() override {}
};

class Watching : public fw::ProcedureBase {
protected:
    void OnUpdate(fw::ProcedureOwner&, float, float) override { g_Trace->push_back("procedure update"); }
};

struct Hud {};
class HudState : public fw::FsmState<Hud> {
protected:
    void OnUpdate(fw::Fsm<Hud>&, float, float) override { g_Trace->push_back("state update"); }
};

TEST_F(FrameworkHostTest, AFrameDeliversEventsBeforeProceduresAndStateMachines)
{
    Hud hud;
    eng::Engine engine;
    eng::ComponentRegistry registry;
    FrameworkHost entry;
    // Added out of order on purpose: the priorities decide.
    auto& fsm = entry.Add<fw::FsmComponent>();
    auto& procedures = entry.Add<fw::ProcedureComponent>();
    auto& events = entry.Add<fw::EventComponent>();
    entry.Add<fw::BaseComponent>();
    entry.Add<fw::ConfigComponent>();
    entry.Add<fw::DataNodeComponent>();
    entry.Add<fw::DebuggerComponent>();
    entry.Add<fw::EntityComponent>(engine, events, entry.Add<fw::ResourceComponent>(), registry);
    entry.Add<fw::FileSystemComponent>();
    entry.Add<fw::NetworkComponent>();
    entry.Add<fw::ObjectPoolComponent>();
    entry.Add<fw::SettingComponent>();
    entry.Add<fw::DataComponent>();
    EXPECT_EQ(entry.Count(), 14u);
    EXPECT_EQ(entry.Get<fw::EventComponent>(), &events);

    procedures.AddProcedure(std::make_unique<Watching>());
    procedures.SetEntranceProcedure<Watching>();
    procedures.StartFirstProcedure();
    fsm.CreateFsm<Hud, HudState>("hud", hud)->Start<HudState>();
    events.Subscribe<PingEvent>([](const void*, const PingEvent&) { g_Trace->push_back("event"); });
    events.Fire(nullptr, fw::ReferencePool::Acquire<PingEvent>());

    entry.Update(0.016f, 0.016f);
    EXPECT_EQ(m_Trace, (std::vector<std::string>{"event", "procedure update", "state update"}));
}

}  // namespace
