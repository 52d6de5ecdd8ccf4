/*
 * Drives scene loading and unloading through whole engine frames and compares the events that come
 * out with exact lists. A request goes to the scene component, the engine's tick runs the
 * framework through a hook, and finished work is announced by events that reach the handlers in a
 * later frame. The fixture's handlers turn each event into a line of text starting with the frame
 * number, so order and timing are checked together. State queries, by contrast, are expected to
 * change before the events arrive. The last test leaves the frame loop aside and looks at the
 * event argument objects directly.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/framework/base/FrameworkHost.h"
#include "platform/framework/scene/LoadSceneDependencyAssetEventArgs.h"
#include "platform/framework/scene/LoadSceneFailureEventArgs.h"
#include "platform/framework/scene/LoadSceneSuccessEventArgs.h"
#include "platform/framework/scene/LoadSceneUpdateEventArgs.h"
#include "platform/framework/base/LogCapture.h"
#include "platform/framework/scene/SceneComponent.h"
#include "platform/framework/scene/UnloadSceneFailureEventArgs.h"
#include "platform/framework/scene/UnloadSceneSuccessEventArgs.h"

namespace {

namespace fs = std::filesystem;

// The framework run by the engine's frame, as the game runs it, with a scene folder of its own.
// Every scene event is written down as "<frame> <kind> <asset> <detail>" with its user data.
class SceneComponentTest : public ::testing::Test {
protected:
    // The folder is named after the process and the running test, so tests don't find each other's
    // scene files. The test info is available here because the framework builds the fixture as
    // part of running the test.
    SceneComponentTest()
        : m_Root(fs::temp_directory_path() / ("longshot-scenecomp-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        // Desert names a component type that isn't known, to provoke a warning without failing the
        // load. The two scenes share no object name, so finding "Layout" or "SnowLayout" tells
        // which one is present.
        fs::create_directories(m_Root / "scenes");
        std::ofstream(m_Root / "scenes" / "Desert.json")
            << R"({"objects":[{"name":"Layout","components":[{"type":"Unregistered"}]},{"name":"Rig"}]})";
        std::ofstream(m_Root / "scenes" / "Snow.json") << R"({"objects":[{"name":"SnowLayout"}]})";
        // The event component comes first because the scene component is constructed with a
        // reference to it.
        m_Events = &m_Entry.Add<fw::EventComponent>();
        m_Scenes = &m_Entry.Add<fw::SceneComponent>(m_Engine, *m_Events, m_Root);
        // The framework has no loop of its own here: it advances only when a tick reaches this
        // stage.
        m_Engine.AddHook(eng::FrameStage::FrameworkUpdate,
                         [this](const eng::Time& t) { m_Entry.Update(t.DeltaTime, t.UnscaledDeltaTime); });
        // to_string writes six decimals, so cutting to three characters turns 0.900000 into "0.9"
        // and 1.000000 into "1.0".
        Listen<fw::LoadSceneUpdateEventArgs>("update",
                                             [](auto& e) { return std::to_string(e.Progress()).substr(0, 3); });
        Listen<fw::LoadSceneSuccessEventArgs>("success", [](auto&) { return std::string(); });
        Listen<fw::LoadSceneFailureEventArgs>("failure", [](auto& e) { return e.ErrorMessage(); });
        Listen<fw::UnloadSceneSuccessEventArgs>("unloaded", [](auto&) { return std::string(); });
        Listen<fw::UnloadSceneFailureEventArgs>("unload-failure", [](auto& e) { return e.ErrorMessage(); });
    }
    ~SceneComponentTest() override
    {
        // The handlers write to seen and userData, which are destroyed before m_Entry, so the
        // framework is shut down while they still exist. The hook captures this object as well.
        m_Entry.Shutdown();
        fs::remove_all(m_Root);
    }

    // The event type is named by the caller and the function that extracts the detail is deduced.
    // An empty detail adds no trailing space, so lines without one end at the asset name.
    template <class T, class F>
    void Listen(const std::string& kind, F detail)
    {
        m_Events->Subscribe<T>([this, kind, detail](const void* sender, const T& e) {
            EXPECT_EQ(sender, m_Scenes);
            const std::string d = detail(e);
            // The frame written down is the one in which the event was handled, not the one in
            // which the request was made or completed.
            seen.push_back(std::to_string(m_Frame) + " " + kind + " " + e.SceneAssetName() +
                           (d.empty() ? "" : " " + d));
            userData.push_back(e.UserData());
        });
    }
    void Frame()
    {
        // Counted before the tick, so the first frame is number 1 and events handled during the
        // tick carry its number.
        ++m_Frame;
        m_Engine.Tick(1.0f / 60);
    }

    fs::path m_Root;
    eng::Engine m_Engine;
    fw::FrameworkHost m_Entry;
    fw::EventComponent* m_Events = nullptr;
    fw::SceneComponent* m_Scenes = nullptr;
    int m_Frame = 0;
    // Grows in step with userData: the same index in both belongs to the same event.
    std::vector<std::string> seen;
    std::vector<void*> userData;
};

TEST_F(SceneComponentTest, LoadIsAnsweredByEventsWithTheUserData)
{
    fw::LogCapture logs;
    int owner = 0;
    m_Scenes->LoadScene("scenes/Desert.json", 0, &owner);
    // The state changes with the call itself, before any frame has run.
    EXPECT_TRUE(m_Scenes->SceneIsLoading("scenes/Desert.json"));
    EXPECT_FALSE(m_Scenes->SceneIsLoaded("scenes/Desert.json"));
    Frame();  // completes in the scene component's update; the events wait for the next delivery
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(m_Scenes->SceneIsLoaded("scenes/Desert.json"));
    EXPECT_FALSE(m_Scenes->SceneIsLoading("scenes/Desert.json"));
    Frame();
    // The load finishes in frame 1, but all three lines carry frame 2, the frame of delivery. Both
    // progress steps come before the success.
    EXPECT_EQ(seen, (std::vector<std::string>{"2 update scenes/Desert.json 0.9", "2 update scenes/Desert.json 1.0",
                                              "2 success scenes/Desert.json"}));
    // The updates carry the caller's pointer as well as the final event, so a listener can tell
    // its own requests apart at each step.
    EXPECT_EQ(userData, (std::vector<void*>{&owner, &owner, &owner}));
    EXPECT_EQ(m_Scenes->GetLoadedSceneAssetNames(), std::vector<std::string>{"scenes/Desert.json"});
    ASSERT_NE(m_Scenes->GetScene("scenes/Desert.json"), nullptr);
    EXPECT_NE(m_Scenes->GetScene("scenes/Desert.json")->FindObject("Rig"), nullptr);
    EXPECT_TRUE(logs.Contains(fw::LogLevel::Warning, "unknown component type 'Unregistered'"))
        << "build warnings reach the framework log";
}

TEST_F(SceneComponentTest, FailuresAreEventsAndLogLines)
{
    fw::LogCapture logs;
    int owner = 0;
    m_Scenes->LoadScene("scenes/Missing.json", 0, &owner);
    // Snow exists on disk but was never loaded, so the failure is about the scene's state and not
    // about a missing file.
    m_Scenes->UnloadScene("scenes/Snow.json", &owner);
    Frame();
    Frame();
    ASSERT_EQ(seen.size(), 2u);
    // The failed unload is reported before the failed load although it was requested second, so
    // the order of events isn't the order of the calls.
    EXPECT_EQ(seen[0], "2 unload-failure scenes/Snow.json scene 'scenes/Snow.json' is not loaded");
    // rfind with position 0 matches only at the start, which makes this a test for the beginning
    // of the line; whatever follows "no such file" is left open.
    EXPECT_EQ(seen[1].rfind("2 failure scenes/Missing.json asset 'scenes/Missing.json': no such file", 0), 0u)
        << seen[1];
    EXPECT_EQ(userData, (std::vector<void*>{&owner, &owner}));
    EXPECT_TRUE(logs.Contains(fw::LogLevel::Warning, "scene 'scenes/Missing.json' failed to load"));
    EXPECT_TRUE(m_Scenes->GetLoadedSceneAssetNames().empty());
}

TEST_F(SceneComponentTest, SwitchingLevelScenesKeepsTheStartScene)
{
    // Created directly in the engine and owned by no scene, so unloading scenes must not take it
    // away.
    eng::GameObject& hub = m_Engine.CreateGameObject("GameManager");
    m_Scenes->LoadScene("scenes/Desert.json");
    Frame();
    Frame();
    // Drops the events of the first load. Two frames have passed by now, so the ones below are 3
    // and 4, and the events expected carry a 4.
    seen.clear();
    userData.clear();
    // What the loading procedure does: unload every other level scene, then ask for the new one.
    int procedure = 0;
    for (const std::string& name : m_Scenes->GetLoadedSceneAssetNames())
        if (name != "scenes/Snow.json") m_Scenes->UnloadScene(name, &procedure);
    m_Scenes->LoadScene("scenes/Snow.json", 0, &procedure);
    EXPECT_TRUE(m_Scenes->SceneIsUnloading("scenes/Desert.json"));
    // The scene leaves the list as soon as the unload is requested, one step before its objects
    // and its event are dealt with by the frames below.
    EXPECT_TRUE(m_Scenes->GetLoadedSceneAssetNames().empty()) << "a scene being unloaded is not listed";
    Frame();
    Frame();
    // The old scene is reported gone before the new one makes progress, in the order in which the
    // two were requested.
    EXPECT_EQ(seen, (std::vector<std::string>{"4 unloaded scenes/Desert.json", "4 update scenes/Snow.json 0.9",
                                              "4 update scenes/Snow.json 1.0", "4 success scenes/Snow.json"}));
    // One pointer for each of the four events, the unload included.
    EXPECT_EQ(userData, std::vector<void*>(4, &procedure));
    EXPECT_EQ(m_Scenes->GetLoadedSceneAssetNames(), std::vector<std::string>{"scenes/Snow.json"});
    EXPECT_EQ(m_Engine.Find("GameManager"), &hub);
    EXPECT_EQ(m_Engine.Find("Layout"), nullptr);
    EXPECT_NE(m_Engine.Find("SnowLayout"), nullptr);
}

TEST_F(SceneComponentTest, EventArgsGoBackToThePoolCleared)
{
    int owner = 0;
    auto e = fw::LoadSceneFailureEventArgs::Create("scenes/X.json", "broken", &owner);
    // Clear is called by hand, so the test sees the emptied object without sending it through the
    // event component. Stale text or a stale pointer would otherwise show up in whatever event
    // used the object next.
    e->Clear();
    EXPECT_TRUE(e->SceneAssetName().empty());
    EXPECT_TRUE(e->ErrorMessage().empty());
    EXPECT_EQ(e->UserData(), nullptr);
    auto d = fw::LoadSceneDependencyAssetEventArgs::Create("scenes/X.json", "dep", 1, 2, &owner);
    EXPECT_EQ(d->TotalCount(), 2);
    d->Clear();
    EXPECT_EQ(d->TotalCount(), 0);
    EXPECT_EQ(d->UserData(), nullptr);
    const std::vector<int> ids = {
        fw::LoadSceneSuccessEventArgs::EventId(),   fw::LoadSceneFailureEventArgs::EventId(),
        fw::LoadSceneUpdateEventArgs::EventId(),    fw::LoadSceneDependencyAssetEventArgs::EventId(),
        fw::UnloadSceneSuccessEventArgs::EventId(), fw::UnloadSceneFailureEventArgs::EventId()};
    // Starting j at i + 1 compares each pair once, 15 pairs for six ids. Two types sharing an id
    // could be taken for each other.
    for (size_t i = 0; i < ids.size(); ++i)
        for (size_t j = i + 1; j < ids.size(); ++j) EXPECT_NE(ids[i], ids[j]);
}

}  // namespace
