/*
 * Checks how the framework entry orders, finds and shuts down its components. Each Recorder writes
 * its calls to a trace reached through a global pointer, which the fixture sets before a test and
 * clears afterwards. Components are added by type, updated by priority and shut down in the
 * opposite order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/GameFrameworkEntry.h"

namespace {

using fw::FrameworkComponent;
using fw::GameFrameworkEntry;

// Components are default-constructed by the entry and cannot be handed a trace, so they find the
// current test's one here.
std::vector<std::string>* g_Trace = nullptr;

class Recorder : public FrameworkComponent {
public:
    Recorder(std::string name, int priority) : m_Name(std::move(name)), m_Priority(priority) {}
    int Priority() const override { return m_Priority; }
    void Update(float elapse, float realElapse) override {
        g_Trace->push_back("update " + m_Name + " " + std::to_string(elapse) + "/" + std::to_string(realElapse));
    }
    void Shutdown() override { g_Trace->push_back("shutdown " + m_Name); }

private:
    std::string m_Name;
    int m_Priority;
};

// Distinct types so the entry holds one of each.
struct Late : Recorder { Late() : Recorder("late", fw::ComponentPriority::Sound) {} };
struct Early : Recorder { Early() : Recorder("early", fw::ComponentPriority::Event) {} };
struct Middle : Recorder { Middle() : Recorder("middle", fw::ComponentPriority::Fsm) {} };
// Shares its priority with Middle to show how a tie is resolved.
struct MiddleToo : Recorder { MiddleToo() : Recorder("middle2", fw::ComponentPriority::Fsm) {} };

class GameFrameworkEntryTest : public ::testing::Test {
protected:
    void SetUp() override { g_Trace = &m_Trace; }
    // Each entry is a local of its test and is gone by now, so no shutdown writes through the null
    // pointer.
    void TearDown() override { g_Trace = nullptr; }
    std::vector<std::string> m_Trace;
};

TEST_F(GameFrameworkEntryTest, UpdatesInPriorityOrderAndShutsDownInReverse) {
    {
        GameFrameworkEntry entry;
        entry.Add<Late>();
        entry.Add<Middle>();
        entry.Add<Early>();
        entry.Add<MiddleToo>();
        entry.Update(0.5f, 1.0f);
        entry.Shutdown();
        entry.Shutdown();  // once only
    }
    // Equal priorities keep the order of adding, so middle comes before middle2. Shutdown mirrors
    // the whole list, ties included, and neither the second call nor the destructor adds lines.
    EXPECT_EQ(m_Trace, (std::vector<std::string>{
                           "update early 0.500000/1.000000", "update middle 0.500000/1.000000",
                           "update middle2 0.500000/1.000000", "update late 0.500000/1.000000",
                           "shutdown late", "shutdown middle2", "shutdown middle", "shutdown early"}));
}

TEST_F(GameFrameworkEntryTest, GetFindsByTypeAndAddKeepsOnePerType) {
    GameFrameworkEntry entry;
    EXPECT_EQ(entry.Get<Early>(), nullptr);
    Early& early = entry.Add<Early>();
    EXPECT_EQ(entry.Get<Early>(), &early);
    // Adding a type that is already present returns the existing component instead of replacing
    // it, so earlier references stay valid.
    EXPECT_EQ(&entry.Add<Early>(), &early);
    EXPECT_EQ(entry.Count(), 1u);
    EXPECT_EQ(entry.Get<Recorder>(), &early) << "a base type finds the derived component";
    EXPECT_EQ(entry.Get<Late>(), nullptr);
}

TEST_F(GameFrameworkEntryTest, DestructionShutsDownComponents) {
    { GameFrameworkEntry entry; entry.Add<Early>(); }
    EXPECT_EQ(m_Trace, (std::vector<std::string>{"shutdown early"}));
}

}  // namespace
