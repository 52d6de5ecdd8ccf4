/*
 * Drives a DataComponent with three modules that write every lifecycle call to a shared trace.
 * Modules are registered under a name, added by name or by type, and then taken through init,
 * preload, load, unload and shutdown together. The trace proves the order of those calls, and the
 * lookups prove that there is one module per type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/data/DataComponent.h"
#include "platform/framework/base/LogCapture.h"

namespace {

using fw::DataComponent;
using fw::DataModule;

// Points at the running fixture's trace, because the component creates the modules itself and the
// tests have no chance to hand them one. It is set only between SetUp and TearDown.
std::vector<std::string>* g_Trace = nullptr;

class Recorded : public DataModule {
public:
    void Init() override { Note("init"); }
    void Preload() override { Note("preload"); }
    void Load() override { Note("load"); }
    void Unload() override { Note("unload"); }
    void Shutdown() override { Note("shutdown"); }

private:
    // Writes entries such as "init DataPrefs". g_Trace is not checked for null, so no hook may run
    // outside the fixture's lifetime.
    void Note(const char* what) { g_Trace->push_back(std::string(what) + " " + Name()); }
};
// These add no behaviour; they are separate types so that registration and typed lookup can tell
// them apart.
struct DataPrefs : Recorded {};
struct DataScene : Recorded {};
struct DataLevel : Recorded {};

class DataComponentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_Trace = &m_Trace;
        m_Data.RegisterType<DataPrefs>("DataPrefs");
        m_Data.RegisterType<DataScene>("DataScene");
        m_Data.RegisterType<DataLevel>("DataLevel");
    }
    void TearDown() override
    {
        // Must come before the pointer is cleared: modules still held get their shutdown call
        // here, and that writes to the trace.
        m_Data.ShutdownAll();
        g_Trace = nullptr;
    }
    std::vector<std::string> m_Trace;
    DataComponent m_Data;
};

TEST_F(DataComponentTest, LoadsInListOrderAndShutsDownInReverse)
{
    ASSERT_TRUE(m_Data.AddByNames({"DataPrefs", "DataScene", "DataLevel"}));
    m_Data.InitAll();
    m_Data.PreloadAll();
    m_Data.LoadAll();
    m_Data.UnloadAll();
    m_Data.ShutdownAll();
    // Five phases times three modules make fifteen entries. The first three phases follow the
    // list; unload and shutdown run against it, so a module outlasts those listed after it.
    EXPECT_EQ(m_Trace,
              (std::vector<std::string>{"init DataPrefs", "init DataScene", "init DataLevel", "preload DataPrefs",
                                        "preload DataScene", "preload DataLevel", "load DataPrefs", "load DataScene",
                                        "load DataLevel", "unload DataLevel", "unload DataScene", "unload DataPrefs",
                                        "shutdown DataLevel", "shutdown DataScene", "shutdown DataPrefs"}));
    EXPECT_EQ(m_Data.Count(), 0u) << "forgotten after shutdown";
}

TEST_F(DataComponentTest, TypedLookupFindsEachModule)
{
    m_Data.AddByNames({"DataScene", "DataLevel"});
    ASSERT_NE(m_Data.Get<DataLevel>(), nullptr);
    EXPECT_EQ(m_Data.Get<DataLevel>()->Name(), "DataLevel");
    EXPECT_EQ(m_Data.Get<DataPrefs>(), nullptr);
    EXPECT_EQ(m_Data.Get("DataScene"), m_Data.Get<DataScene>());
    DataPrefs& prefs = m_Data.Add<DataPrefs>();
    EXPECT_EQ(&prefs, m_Data.Get<DataPrefs>());
    EXPECT_EQ(prefs.Name(), "DataPrefs") << "added by type, still named by its registration";
    EXPECT_EQ(&m_Data.Add<DataPrefs>(), &prefs) << "one module per type";
    EXPECT_EQ(m_Data.Count(), 3u);
}

TEST_F(DataComponentTest, OneUnresolvableNameAddsNone)
{
    fw::LogCapture log;
    // "DataPrefs" is valid and stands before the missing name, so a count of zero shows that the
    // list is resolved as a whole before anything is added.
    EXPECT_FALSE(m_Data.AddByNames({"DataPrefs", "DataMissing", "DataLevel"}));
    EXPECT_EQ(m_Data.Count(), 0u);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "DataMissing"));
    EXPECT_EQ(m_Data.AddByName("DataMissing"), nullptr);
    // One error from the list call and one from the single call.
    EXPECT_EQ(log.Count(fw::LogLevel::Error, "DataMissing"), 2u);
}

}  // namespace
