/*
 * Tests loading and unloading scenes through requests that are answered by callbacks. A request is
 * only queued by the call; its answer comes from the manager's Update, which the fixture hooks
 * into the engine's frame, so a test queues requests and then calls Frame() to have them answered.
 * The callbacks write to one shared log, and many tests compare the entire log, which fixes the
 * order of answers as well as their content. Unloading is split: the scene disappears from lookups
 * during the call, while its callback waits for the next Update.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"

namespace {

namespace fs = std::filesystem;
using eng::Engine;
using eng::GameObject;
using eng::SceneManager;

struct Tagged : eng::Component {
    // A missing "value" key gives 0, so the 7 that the tests look for can only have come from the
    // file.
    Tagged(GameObject& go, const nlohmann::json& fields) : Component(go), value(fields.value("value", 0)) {}
    int value;
};

// An engine whose frame drives the scene manager where the framework would, with a scene folder of
// its own and a log of every answer.
class SceneManagerTest : public ::testing::Test {
protected:
    // The comma expression in the initialiser of m_Scenes creates the folder and then yields
    // m_Engine, so the root exists before the manager receives it. This depends on m_Root and
    // m_Engine being declared ahead of m_Scenes, since members are initialised in declaration
    // order. The test's name and the process id keep folders of parallel runs apart.
    SceneManagerTest()
        : m_Root(fs::temp_directory_path() / ("longshot-scenemgr-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          m_Scenes((fs::create_directories(m_Root / "scenes"), m_Engine), m_Root)
    {
        m_Scenes.Registry().SetWarningSink([this](std::string_view m) { warnings.emplace_back(m); });
        m_Scenes.Registry().Register<Tagged>("Tagged");
        // Nothing else in the fixture calls Update, so no request is answered until a test runs a
        // frame.
        m_Engine.AddHook(eng::FrameStage::FrameworkUpdate, [this](const eng::Time&) { m_Scenes.Update(); });
        // Scene A has three objects, two of them roots, and a single Tagged component on the
        // child. The counts in the tests below come from this text.
        Write("scenes/A.json", R"({"objects":[{"name":"RootA","children":[{"name":"Child",
            "components":[{"type":"Tagged","value":7}]}]},{"name":"Other"}]})");
        Write("scenes/B.json", R"({"objects":[{"name":"RootB"}]})");
        Write("scenes/C.json", R"({"objects":[{"name":"RootC"}]})");
    }
    ~SceneManagerTest() override { fs::remove_all(m_Root); }

    void Write(const std::string& name, const std::string& text) { std::ofstream(m_Root / name) << text; }
    // The step of 0.1 seconds is the duration a load is expected to report when it completes in
    // the following frame.
    void Frame() { m_Engine.Tick(0.1f); }

    // The lambdas hold the tag by value because they run long after this call has returned.
    SceneManager::LoadCallbacks Load(const std::string& tag)
    {
        SceneManager::LoadCallbacks c;
        // Cuts the text to three characters, so 0.9 appears as "0.9" and not "0.900000", which
        // keeps the expected logs readable.
        c.progress = [this, tag](float p) { log.push_back(tag + " progress " + std::to_string(p).substr(0, 3)); };
        c.success = [this, tag](eng::Scene& s, float seconds) {
            log.push_back(tag + " loaded " + s.Name());
            lastDuration = seconds;
        };
        c.failure = [this, tag](const std::string& m) {
            log.push_back(tag + " failed");
            messages.push_back(m);
        };
        return c;
    }
    SceneManager::UnloadCallbacks Unload(const std::string& tag)
    {
        // The members are filled by position: first the callback for success, then the one for
        // failure.
        return {[this, tag] { log.push_back(tag + " unloaded"); },
                [this, tag](const std::string& m) {
                    log.push_back(tag + " unload failed");
                    messages.push_back(m);
                }};
    }

    fs::path m_Root;
    Engine m_Engine;
    SceneManager m_Scenes;
    std::vector<std::string> log;
    std::vector<std::string> messages;
    std::vector<std::string> warnings;
    // Negative until a load succeeds, so an unset value cannot pass for a real duration.
    float lastDuration = -1.0f;
};

TEST_F(SceneManagerTest, LoadCompletesInTheNextUpdateNeverInsideTheCall)
{
    // A frame before the request makes time since the engine started differ from time since the
    // request, so the duration check below can tell them apart.
    Frame();
    m_Scenes.LoadSceneAsync("scenes/A.json", 0, Load("a"));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(m_Scenes.IsLoading("scenes/A.json"));
    EXPECT_FALSE(m_Scenes.IsLoaded("scenes/A.json"));
    EXPECT_EQ(m_Engine.Find("RootA"), nullptr);

    Frame();
    // Both progress reports and the success arrive within a single update, in this order.
    EXPECT_EQ(log, (std::vector<std::string>{"a progress 0.9", "a progress 1.0", "a loaded scenes/A.json"}));
    EXPECT_FLOAT_EQ(lastDuration, 0.1f) << "one frame of real time";
    EXPECT_FALSE(m_Scenes.IsLoading("scenes/A.json"));
    EXPECT_TRUE(m_Scenes.IsLoaded("scenes/A.json"));
    EXPECT_EQ(m_Scenes.LoadedSceneNames(), std::vector<std::string>{"scenes/A.json"});

    eng::Scene* scene = m_Scenes.GetScene("scenes/A.json");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Objects().size(), 3u);
    EXPECT_EQ(scene->RootObjects().size(), 2u);
    GameObject* child = scene->FindObject("Child");
    ASSERT_NE(child, nullptr);
    // An object can be found by its bare name or by its path from a root. A path has to match the
    // real parent, which is why "Other/Child" finds nothing.
    EXPECT_EQ(scene->FindObject("RootA/Child"), child);
    EXPECT_EQ(child->SceneName(), "scenes/A.json");
    EXPECT_EQ(scene->FindObject("Other/Child"), nullptr);
    EXPECT_EQ(scene->FindObject("Nobody"), nullptr);
    ASSERT_NE(scene->FindComponent<Tagged>("RootA/Child"), nullptr);
    EXPECT_EQ(scene->FindComponent<Tagged>("RootA/Child")->value, 7);
    // Without a name the search covers the whole scene, and here it ends at the only Tagged there
    // is.
    EXPECT_EQ(scene->FindComponent<Tagged>(), scene->FindComponent<Tagged>("Child"));
    EXPECT_EQ(scene->FindComponents<Tagged>().size(), 1u);
    // The object exists but lacks the component, which gives null just as an unknown object does.
    EXPECT_EQ(scene->FindComponent<Tagged>("Other"), nullptr);
}

TEST_F(SceneManagerTest, RequestsOfOneFrameCompleteByPriorityThenRequestOrder)
{
    m_Scenes.LoadSceneAsync("scenes/A.json", 0, Load("a"));
    // Requested second but answered first because of its higher priority. A and C are both at 0
    // and keep the order in which they were requested.
    m_Scenes.LoadSceneAsync("scenes/B.json", 5, Load("b"));
    auto c = Load("c");
    // A request made from an answer waits for the next update.
    c.success = [this](eng::Scene&, float) {
        log.push_back("c loaded");
        // Neither request made here shows up in this frame's log, not even the load with priority
        // 9, so the update works only on what was queued before it began.
        m_Scenes.UnloadSceneAsync("scenes/B.json", Unload("b"));
        m_Scenes.LoadSceneAsync("scenes/Missing.json", 9, Load("m"));
    };
    m_Scenes.LoadSceneAsync("scenes/C.json", 0, std::move(c));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"b progress 0.9", "b progress 1.0", "b loaded scenes/B.json",
                                             "a progress 0.9", "a progress 1.0", "a loaded scenes/A.json",
                                             "c progress 0.9", "c progress 1.0", "c loaded"}));
    EXPECT_EQ(m_Scenes.LoadedSceneNames(), (std::vector<std::string>{"scenes/A.json", "scenes/C.json"}))
        << "B is being unloaded";
    EXPECT_TRUE(m_Scenes.IsUnloading("scenes/B.json"));
    EXPECT_TRUE(m_Scenes.IsLoading("scenes/Missing.json"));
    log.clear();
    Frame();
    // The load had priority 9 and still comes second: priority ranks loads among themselves and
    // does not move them ahead of unloads.
    EXPECT_EQ(log, (std::vector<std::string>{"b unloaded", "m failed"})) << "unloads are answered first";
}

TEST_F(SceneManagerTest, BadRequestsFailWithAMessageAndMakeNothing)
{
    Write("scenes/Broken.json", R"({"objects":[{"name":"X",)");
    Write("scenes/Typo.json", R"({"objects":[{"name":"X","positon":[0,0,0]}]})");
    // Taken before the requests, so an object left over from a half-built scene would show up as a
    // difference.
    const size_t before = m_Engine.ObjectCount();
    const struct {
        std::string name;
        std::string fragment;
    } cases[] = {
        {"scenes/Missing.json", "no such file"},
        {"scenes/Broken.json", "scenes/Broken.json: not valid JSON"},
        {"scenes/Typo.json", "unknown key \"positon\""},
        {"../scenes/A.json", "parts are not allowed"},
        {"/etc/hostname", "not a relative asset name"},
        {"", "empty asset name"},
        {"DontDestroyOnLoad", "is reserved"},
    };
    // With equal priorities the answers come in request order, which lets the checks below match
    // message i with case i.
    for (const auto& c : cases) m_Scenes.LoadSceneAsync(c.name, 0, Load(c.name));
    Frame();
    ASSERT_EQ(messages.size(), std::size(cases));
    for (size_t i = 0; i < messages.size(); ++i) {
        // Progress lines would shift these positions, so this also shows that a failed load
        // reports none.
        EXPECT_EQ(log[i], std::string(cases[i].name) + " failed");
        EXPECT_NE(messages[i].find(cases[i].fragment), std::string::npos) << messages[i];
    }
    EXPECT_EQ(m_Engine.ObjectCount(), before);
    EXPECT_TRUE(m_Scenes.LoadedSceneNames().empty());
    // A failed request is forgotten, so the name is no longer counted as loading.
    EXPECT_FALSE(m_Scenes.IsLoading("scenes/Missing.json"));
}

TEST_F(SceneManagerTest, ASceneLoadsOnceAtATime)
{
    m_Scenes.LoadSceneAsync("scenes/A.json", 0, Load("first"));
    // Accepted into the queue and refused only on its turn, when the first request has just
    // completed; hence the message says "already loaded".
    m_Scenes.LoadSceneAsync("scenes/A.json", 0, Load("second"));
    Frame();
    EXPECT_EQ(log.back(), "second failed");
    EXPECT_NE(messages.at(0).find("already loaded"), std::string::npos);
    // The same refusal for a scene that was loaded in an earlier frame, where the case above had
    // both requests in one.
    m_Scenes.LoadSceneAsync("scenes/A.json", 0, Load("third"));
    Frame();
    EXPECT_EQ(log.back(), "third failed");
    EXPECT_EQ(m_Engine.ObjectsInScene("scenes/A.json").size(), 3u) << "built once";
}

TEST_F(SceneManagerTest, UnloadDestroysOnlyThatScenesObjects)
{
    GameObject& hub = m_Engine.CreateGameObject("Hub");  // the start scene
    m_Scenes.LoadSceneAsync("scenes/A.json", 0, Load("a"));
    m_Scenes.LoadSceneAsync("scenes/B.json", 0, Load("b"));
    Frame();
    // Used only before the unload is requested; from then on GetScene returns null for this name.
    eng::Scene* a = m_Scenes.GetScene("scenes/A.json");
    ASSERT_NE(a, nullptr);
    // A kept object that still hangs below a scene object, and one of the start scene parented there.
    GameObject& kept = *a->FindObject("RootA/Child");
    m_Engine.DontDestroyOnLoad(kept);
    GameObject& visitor = m_Engine.CreateGameObject("Visitor");
    // Parented before its position is set, so (1, 2, 3) is an offset from Other and not from the
    // world origin.
    visitor.transform().SetParent(&a->FindObject("Other")->transform());
    visitor.transform().SetLocalPosition({1, 2, 3});
    a->FindObject("Other")->transform().SetLocalPosition({10, 0, 0});

    m_Scenes.UnloadSceneAsync("scenes/A.json", Unload("a"));
    EXPECT_TRUE(m_Scenes.IsUnloading("scenes/A.json"));
    EXPECT_FALSE(m_Scenes.IsLoaded("scenes/A.json"));
    EXPECT_EQ(m_Scenes.GetScene("scenes/A.json"), nullptr);
    EXPECT_EQ(m_Scenes.LoadedSceneNames(), std::vector<std::string>{"scenes/B.json"});
    EXPECT_EQ(m_Engine.Find("RootA"), nullptr) << "gone from lookups at once";
    EXPECT_EQ(log.back(), "b loaded scenes/B.json") << "answered later";

    Frame();
    EXPECT_EQ(log.back(), "a unloaded");
    EXPECT_FALSE(m_Scenes.IsUnloading("scenes/A.json"));
    EXPECT_TRUE(m_Engine.ObjectsInScene("scenes/A.json").empty());
    EXPECT_EQ(m_Engine.Find("Child"), &kept);
    // An object marked to be kept changes its scene name, so unloading scene A no longer counts it
    // as its own, even though it still hung below RootA.
    EXPECT_EQ(kept.SceneName(), Engine::kDontDestroyOnLoad);
    EXPECT_EQ(kept.GetComponent<Tagged>()->value, 7);
    EXPECT_EQ(kept.transform().Parent(), nullptr);
    ASSERT_EQ(m_Engine.Find("Visitor"), &visitor);
    // Other at (10, 0, 0) plus the local offset (1, 2, 3) gives (11, 2, 3). On detaching, the
    // world position has to be kept, otherwise the visitor would jump to (1, 2, 3).
    EXPECT_EQ(visitor.transform().Position(), eng::Vec3(11, 2, 3)) << "set free where it stood";
    EXPECT_EQ(m_Engine.Find("Hub"), &hub);
    EXPECT_NE(m_Engine.Find("RootB"), nullptr);

    // The same scene loads again afresh.
    m_Scenes.LoadSceneAsync("scenes/A.json", 0, Load("again"));
    Frame();
    EXPECT_EQ(log.back(), "again loaded scenes/A.json");
    // The kept child is not among these three, because it now belongs to another scene.
    EXPECT_EQ(m_Engine.ObjectsInScene("scenes/A.json").size(), 3u);
    // The pointers can be compared meaningfully because the kept object is still alive, so the new
    // child cannot have reused its address.
    EXPECT_NE(m_Scenes.GetScene("scenes/A.json")->FindObject("RootA/Child"), &kept) << "a fresh copy";
}

TEST_F(SceneManagerTest, UnloadOfASceneNotLoadedFails)
{
    m_Scenes.UnloadSceneAsync("scenes/A.json", Unload("never"));
    m_Scenes.LoadSceneAsync("scenes/B.json", 0, Load("b"));
    // The early unload is refused and has no effect on the load, which completes in the same
    // frame.
    m_Scenes.UnloadSceneAsync("scenes/B.json", Unload("early"));
    EXPECT_TRUE(log.empty());
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"never unload failed", "early unload failed", "b progress 0.9",
                                             "b progress 1.0", "b loaded scenes/B.json"}));
    EXPECT_NE(messages[0].find("scene 'scenes/A.json' is not loaded"), std::string::npos) << messages[0];
    EXPECT_NE(messages[1].find("is still loading"), std::string::npos) << messages[1];
    m_Scenes.UnloadSceneAsync("scenes/B.json", Unload("b"));
    // The first call has already moved the scene to its unloading state, so this one fails even
    // though both come before the next frame.
    m_Scenes.UnloadSceneAsync("scenes/B.json", Unload("twice"));
    Frame();
    EXPECT_EQ(log.back(), "twice unload failed");
    EXPECT_NE(messages.back().find("already being unloaded"), std::string::npos);
}

TEST_F(SceneManagerTest, CancelledRequestsAreNeverAnswered)
{
    m_Scenes.LoadSceneAsync("scenes/A.json", 0, Load("a"));
    // Scene B is not loaded, so this request would be answered with a failure. The empty log thus
    // shows that cancelling silences failure callbacks too.
    m_Scenes.UnloadSceneAsync("scenes/B.json", Unload("b"));
    m_Scenes.CancelPending();
    Frame();
    EXPECT_TRUE(log.empty());
    // Cancelling also clears the loading state and does not just drop the callback.
    EXPECT_FALSE(m_Scenes.IsLoading("scenes/A.json"));
}

}  // namespace
