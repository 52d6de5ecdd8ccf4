/*
 * Drives an engine through Tick and checks what hooks and behaviours get to see: the order of
 * calls, the clock, deferred destruction, scene membership, touches, random streams and rotation
 * maths. Several tests attach behaviours that append short words to a log owned by the test, then
 * compare that log with the expected sequence. Where a test clears the log halfway, the comparison
 * covers just the calls made since then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace {

using eng::Engine;
using eng::FrameStage;

// Logs every callback it overrides as its tag plus a short word. The log is held by reference, so
// it has to outlive the behaviour. Through onUpdate a test can act in the middle of the update
// pass.
struct Recorder : eng::Behaviour {
    Recorder(eng::GameObject& go, std::vector<std::string>& log, std::string tag)
        : Behaviour(go), m_Log(log), m_Tag(std::move(tag))
    {}
    void Awake() override { m_Log.push_back(m_Tag + ".Awake"); }
    void Start() override { m_Log.push_back(m_Tag + ".Start"); }
    void FixedUpdate() override { m_Log.push_back(m_Tag + ".Fixed"); }
    void Update() override
    {
        m_Log.push_back(m_Tag + ".Update");
        // Calling an empty std::function throws, so a recorder without an action has to skip this.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { m_Log.push_back(m_Tag + ".Late"); }
    void OnDestroy() override { m_Log.push_back(m_Tag + ".Destroy"); }
    void OnApplicationPause(bool p) override { m_Log.push_back(m_Tag + (p ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { m_Log.push_back(m_Tag + ".Quit"); }
    std::function<void()> onUpdate;
    std::vector<std::string>& m_Log;
    std::string m_Tag;
};

TEST(Engine, FrameRunsStagesAndBehavioursInOrder)
{
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    Engine engine;
    const char* stages[] = {"fixed", "input", "framework", "timers", "anim", "tweens", "render", "end"};
    // Stage number s logs the name at index s. The number is copied into the hook, since the loop
    // variable is gone by the time the hook runs, while the names and the log are captured by
    // reference and stay alive.
    for (int s = 0; s < 8; ++s) engine.AddHook(FrameStage(s), [&, s](const eng::Time&) { log.push_back(stages[s]); });
    engine.CreateGameObject("a").AddComponent<Recorder>(log, "a");
    engine.CreateGameObject("b").AddComponent<Recorder>(log, "b");
    // A step as long as the frame below makes that frame hold one fixed step.
    engine.SetFixedDeltaTime(0.02f);
    // Awake has already run when the components were added; its entries are dropped so that the
    // frame alone is compared.
    log.clear();
    engine.Tick(0.02f);
    // b.Start comes after a.Update: Start is called just before a behaviour's own first Update,
    // not in a pass of its own. LateUpdate does form a separate pass, after the animation stage.
    const std::vector<std::string> expected = {"fixed",   "input",    "framework", "a.Start", "a.Update",
                                               "b.Start", "b.Update", "timers",    "anim",    "a.Late",
                                               "b.Late",  "tweens",   "render",    "end"};
    // Start precedes FixedUpdate's first call, so the first frame's fixed step has no behaviours.
    EXPECT_EQ(log, expected);
}

TEST(Engine, HooksAddedOrRemovedByAHookTakeEffectFromTheStagesNextRun)
{
    Engine engine;
    std::vector<std::string> log;
    eng::HookId later = 0;
    int frame = 0;
    // The variable later is captured by reference and is still 0 here. It gets its id below,
    // before the first tick runs this hook.
    engine.AddHook(FrameStage::FrameworkUpdate, [&](const eng::Time&) {
        log.push_back("main");
        // Only the first frame changes the lists; from the second on this hook does nothing but
        // log.
        if (++frame != 1) return;
        // Ahead of this hook in the list, in this stage and in an earlier one.
        engine.AddHook(
            FrameStage::FrameworkUpdate, [&](const eng::Time&) { log.push_back("early"); }, -100);
        engine.AddHook(FrameStage::Input, [&](const eng::Time&) { log.push_back("input"); });
        // The hook being removed stands behind this one in the same stage and has not run yet this
        // frame. The removal keeps it from running at all, so "later" appears in neither log.
        engine.RemoveHook(later);
    });
    later = engine.AddHook(
        FrameStage::FrameworkUpdate, [&](const eng::Time&) { log.push_back("later"); }, 5);
    engine.Tick(0.016f);
    // "early" was added to the stage that was already running and "input" to a stage that had
    // already passed, so neither shows up in this frame.
    EXPECT_EQ(log, std::vector<std::string>{"main"});
    log.clear();
    engine.Tick(0.016f);
    // The order value -100 puts "early" before "main", although "main" was added first.
    EXPECT_EQ(log, (std::vector<std::string>{"input", "early", "main"}));
}

TEST(Engine, TimeReadingsFollowGameSpeed)
{
    Engine engine;
    // A negative scale is clamped to zero, so game time can stand still but not run backwards.
    engine.SetTimeScale(-3.0f);
    EXPECT_EQ(engine.TimeScale(), 0.0f);
    int fixedSteps = 0;
    engine.AddHook(FrameStage::FixedStep, [&](const eng::Time&) { ++fixedSteps; });
    engine.Tick(0.1f);
    EXPECT_EQ(eng::GetTime().DeltaTime, 0.0f);
    EXPECT_FLOAT_EQ(eng::GetTime().UnscaledDeltaTime, 0.1f);
    EXPECT_EQ(fixedSteps, 0) << "no fixed steps while the game stands still";
    engine.SetTimeScale(0.5f);
    engine.SetFixedDeltaTime(0.025f);
    // At half speed 0.1 s becomes 0.05 s of game time, which holds two fixed steps of 0.025 s.
    engine.Tick(0.1f);
    EXPECT_FLOAT_EQ(eng::GetTime().DeltaTime, 0.05f);
    EXPECT_EQ(fixedSteps, 2);
    // The frozen first frame added nothing to game time but its full length to real time: 0 + 0.05
    // against 0.1 + 0.1. It still counts as a frame.
    EXPECT_NEAR(eng::GetTime().GameTime, 0.05, 1e-6);
    EXPECT_NEAR(eng::GetTime().RealtimeSinceStartup, 0.2, 1e-6);
    EXPECT_EQ(eng::GetTime().FrameCount, 2);
}

TEST(Engine, BehaviourMadeDuringUpdateStartsNextFrame)
{
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    Engine engine;
    auto& a = engine.CreateGameObject("a").AddComponent<Recorder>(log, "a");
    bool made = false;
    a.onUpdate = [&] {
        // The action runs in each of the object's updates, so this flag keeps it to a single new
        // object.
        if (made) return;
        made = true;
        engine.CreateGameObject("late").AddComponent<Recorder>(log, "late");
    };
    engine.Tick(0.016f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "late.Update"), 0);
    // Awake runs within the frame that made the object; Start and Update wait for the next tick.
    EXPECT_EQ(std::count(log.begin(), log.end(), "late.Awake"), 1);
    engine.Tick(0.016f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "late.Start"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "late.Update"), 1);
}

TEST(Engine, DestroyIsDeferredToTheEndOfTheFrame)
{
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    Engine engine;
    auto& parent = engine.CreateGameObject("parent");
    auto& child = engine.CreateGameObject("child");
    child.transform().SetParent(&parent.transform());
    // The child asks for its parent's destruction from inside its own Update. Deleting at once
    // would free the behaviour, and the function object, whose code is still running.
    child.AddComponent<Recorder>(log, "c").onUpdate = [&] { engine.Destroy(parent); };
    engine.Tick(0.016f);
    // The child was never passed to Destroy; it goes because its parent does.
    EXPECT_EQ(log.back(), "c.Destroy");
    EXPECT_EQ(engine.Find("parent"), nullptr);
    EXPECT_EQ(engine.Find("child"), nullptr);
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

TEST(Engine, OnDestroyMayMakeObjectsThatLiveOn)
{
    // Say, debris left behind by a destroyed crate: made while the engine is running destroys.
    struct Spawner : eng::Behaviour {
        Spawner(eng::GameObject& go, std::vector<std::string>& log) : Behaviour(go), m_Log(log) {}
        void OnDestroy() override
        {
            // So many additions in the middle of the destruction pass can make a growing container
            // reallocate, which would leave references or iterators held across this callback
            // dangling.
            for (int i = 0; i < 64; ++i)
                gameObject().engine().CreateGameObject("debris").AddComponent<Recorder>(m_Log, "d");
        }
        std::vector<std::string>& m_Log;
    };
    std::vector<std::string> log;
    Engine engine;
    auto& crate = engine.CreateGameObject("crate");
    crate.AddComponent<Spawner>(log);
    auto& wall = engine.CreateGameObject("wall");  // destroyed in the same pass, after the crate
    wall.AddComponent<Recorder>(log, "w");
    engine.Destroy(crate);
    engine.Destroy(wall);
    engine.Tick(0.016f);
    // The objects made by the crate must not cause the pass to lose the wall or to visit it twice.
    EXPECT_EQ(std::count(log.begin(), log.end(), "w.Destroy"), 1);
    // Crate and wall are gone, so the count is the debris alone.
    EXPECT_EQ(engine.ObjectCount(), 64u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "d.Awake"), 64);
    log.clear();
    engine.Tick(0.016f);
    // The debris woke during the destruction pass and gets its first update in this tick.
    EXPECT_EQ(std::count(log.begin(), log.end(), "d.Update"), 64);
}

TEST(Engine, FindByNameAndSurviveSceneLoad)
{
    Engine engine;
    auto& hub = engine.CreateGameObject("GameManager", "Launcher");
    auto& arm = engine.CreateGameObject("Arm", "Launcher");
    arm.transform().SetParent(&hub.transform());
    engine.DontDestroyOnLoad(hub);
    EXPECT_EQ(engine.Find("GameManager"), &hub);
    // Marking the parent moves its child to the surviving scene as well, which leaves the original
    // scene empty. The link between the two stays intact.
    EXPECT_EQ(arm.SceneName(), Engine::kDontDestroyOnLoad);
    EXPECT_TRUE(engine.ObjectsInScene("Launcher").empty());
    EXPECT_EQ(hub.transform().Find("Arm"), &arm.transform());
}

TEST(Engine, InactiveObjectsAreNotUpdatedAndNoticesReachBehaviours)
{
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    Engine engine;
    auto& go = engine.CreateGameObject("a");
    go.AddComponent<Recorder>(log, "a");
    go.SetActive(false);
    engine.Tick(0.016f);
    // Awake ran when the component was added, before the object was put to sleep. The tick brings
    // neither Start nor Update.
    EXPECT_EQ(log, std::vector<std::string>{"a.Awake"});
    go.SetActive(true);
    engine.NotifyApplicationPause(true);
    engine.NotifyApplicationPause(false);
    engine.NotifyApplicationQuit();
    // There is still no Start after waking the object: that would need another tick, while the
    // notices are delivered directly.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.Pause", "a.Resume", "a.Quit"}));
}

TEST(Engine, SingleTouchModeReportsOneTouch)
{
    Engine engine;
    engine.GetInput().SetMultiTouchEnabled(false);
    engine.GetInput().QueueTouch({0, {10, 10}, {}, eng::TouchPhase::Began});
    engine.GetInput().QueueTouch({1, {50, 50}, {}, eng::TouchPhase::Began});
    // Queued touches become readable through a tick. Both fingers land in this frame, and the one
    // queued first is kept.
    engine.Tick(0.016f);
    ASSERT_EQ(engine.GetInput().TouchCount(), 1);
    EXPECT_EQ(engine.GetInput().GetTouch(0).FingerId, 0);
    engine.Tick(0.016f);
    // A touch is reported for the frame its event belongs to; with nothing new in the queue the
    // count falls back to zero.
    EXPECT_EQ(engine.GetInput().TouchCount(), 0);
}

TEST(Engine, SingleTouchModeFollowsOneFingerUntilItLifts)
{
    using eng::TouchPhase;
    Engine engine;
    eng::Input& input = engine.GetInput();
    input.SetMultiTouchEnabled(false);
    // Plays one frame: queues the events, ticks once and returns the reported touches as pairs of
    // finger and phase, in order. The input remembers the followed finger between calls, so the
    // steps below depend on their order.
    const auto frame = [&](std::vector<eng::Touch> touches) {
        for (const eng::Touch& t : touches) input.QueueTouch(t);
        engine.Tick(0.016f);
        std::vector<std::pair<int, TouchPhase>> seen;
        for (int i = 0; i < input.TouchCount(); ++i)
            seen.emplace_back(input.GetTouch(i).FingerId, input.GetTouch(i).Phase);
        return seen;
    };
    using Seen = std::vector<std::pair<int, TouchPhase>>;

    // A quick tap: both of its events in one frame, so nothing is left pressed.
    EXPECT_EQ(frame({{0, {1, 1}, {}, TouchPhase::Began}, {0, {1, 1}, {}, TouchPhase::Ended}}),
              (Seen{{0, TouchPhase::Began}, {0, TouchPhase::Ended}}));
    // A second finger that lands while the first is held is not reported, in any frame.
    EXPECT_EQ(frame({{2, {5, 5}, {}, TouchPhase::Began}}), (Seen{{2, TouchPhase::Began}}));
    EXPECT_EQ(frame({{3, {9, 9}, {}, TouchPhase::Began}}), Seen{});
    // Being first in the queue gives finger 3 no claim. Finger 2 is still the one followed, so its
    // move alone comes through.
    EXPECT_EQ(frame({{3, {8, 8}, {}, TouchPhase::Moved}, {2, {6, 6}, {}, TouchPhase::Moved}}),
              (Seen{{2, TouchPhase::Moved}}));
    EXPECT_EQ(frame({{2, {6, 6}, {}, TouchPhase::Ended}, {3, {8, 8}, {}, TouchPhase::Moved}}),
              (Seen{{2, TouchPhase::Ended}}));
    // The finger that stayed down has no Began to follow from; the next finger down is followed.
    EXPECT_EQ(frame({{3, {8, 8}, {}, TouchPhase::Ended}, {4, {2, 2}, {}, TouchPhase::Began}}),
              (Seen{{4, TouchPhase::Began}}));
    // A cancelled touch is passed on like one that ended.
    EXPECT_EQ(frame({{4, {2, 2}, {}, TouchPhase::Canceled}}), (Seen{{4, TouchPhase::Canceled}}));

    // With the limit lifted, fingers that land together are both reported, in the order they were
    // queued.
    input.SetMultiTouchEnabled(true);
    EXPECT_EQ(frame({{0, {1, 1}, {}, TouchPhase::Began}, {1, {2, 2}, {}, TouchPhase::Began}}),
              (Seen{{0, TouchPhase::Began}, {1, TouchPhase::Began}}));
}

TEST(Engine, RandomStreamsAreSeededAndScriptable)
{
    Engine a, b;
    // Two separate engines give the same first value for a stream of the same name, so its seed
    // does not vary from one engine to the next.
    EXPECT_EQ(a.GetRandom("ai").Value(), b.GetRandom("ai").Value());
    eng::Random r(7);
    // Scripted values take the place of generated ones and are used up in turn, each as a fraction
    // of the requested range.
    r.Script({0.0f, 0.5f, 0.999f});
    EXPECT_EQ(r.Range(10, 20), 10);
    EXPECT_FLOAT_EQ(r.Range(0.0f, 4.0f), 2.0f);
    // 10 + 0.999 * 10 is 19.99, cut down to 19: an integer range leaves out its upper bound.
    EXPECT_EQ(r.Range(10, 20), 19);
    // An empty range gives back its bound.
    EXPECT_EQ(r.Range(5, 5), 5);
}

TEST(EngineMath, EulerRoundTrip)
{
    const eng::Vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 90, 0}, {10, 200, 5}, {350, 45, 0}};
    for (const auto& e : cases) {
        // Different angle triples can describe the same rotation, so the result is turned back
        // into a quaternion and compared there, not angle by angle.
        const eng::Vec3 back = eng::EulerFromQuat(eng::QuatFromEuler(e));
        const eng::Quat q1 = eng::QuatFromEuler(e), q2 = eng::QuatFromEuler(back);
        // q and -q are the same rotation, hence the absolute value. For unit quaternions a dot
        // product of 1 means that they agree.
        EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
    }
    // Yaw 90 turns forward (0,0,1) to +x.
    const eng::Vec3 f = eng::QuatFromEuler({0, 90, 0}) * eng::Vec3(0, 0, 1);
    EXPECT_NEAR(f.x, 1.0f, 1e-5f);
}

}  // namespace

namespace {

// Logs under the name of its object, so that parent and child can be told apart in one log. The
// log has to outlive it.
struct Switch : eng::Behaviour {
    Switch(eng::GameObject& go, std::vector<std::string>& log) : Behaviour(go), m_Log(log) {}
    void OnEnable() override { m_Log.push_back(gameObject().Name() + ".on"); }
    void OnDisable() override { m_Log.push_back(gameObject().Name() + ".off"); }
    void OnDestroy() override { m_Log.push_back(gameObject().Name() + ".destroy"); }
    std::vector<std::string>& m_Log;
};

TEST(Engine, BehavioursHearWhenTheyBecomeActiveAndEnabledAndWhenTheyStop)
{
    // Declared before the engine and therefore destroyed after it, since a behaviour may still log
    // during teardown.
    std::vector<std::string> log;
    Engine engine;
    auto& parent = engine.CreateGameObject("p");
    auto& child = engine.CreateGameObject("c");
    child.transform().SetParent(&parent.transform());
    parent.AddComponent<Switch>(log);
    auto& c = child.AddComponent<Switch>(log);
    // Both objects are active when the behaviours are added, so the calls come at once, without a
    // tick.
    EXPECT_EQ(log, (std::vector<std::string>{"p.on", "c.on"}));
    log.clear();

    parent.SetActive(false);  // the child goes with its parent
    parent.SetActive(false);  // no change, no call
    c.SetEnabled(false);      // already inactive in the hierarchy: nothing to say
    EXPECT_EQ(log, (std::vector<std::string>{"p.off", "c.off"}));
    log.clear();
    parent.SetActive(true);  // the child stays off: it is disabled
    // A behaviour is on when it is enabled itself and its object and all parents are active. The
    // parent is awake by now, so this call completes the condition.
    c.SetEnabled(true);
    EXPECT_EQ(log, (std::vector<std::string>{"p.on", "c.on"}));
    log.clear();

    // Leaving an inactive parent brings it back; joining one takes it away.
    auto& asleep = engine.CreateGameObject("asleep");
    asleep.SetActive(false);
    // The child leaves an active parent for a sleeping one and then moves to the top level. Each
    // move flips its effective state once and gives one call.
    child.transform().SetParent(&asleep.transform());
    child.transform().SetParent(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"c.off", "c.on"}));
    log.clear();

    // A behaviour added to an inactive object hears nothing until the object wakes.
    asleep.AddComponent<Switch>(log);
    EXPECT_TRUE(log.empty());
    engine.Destroy(child);
    engine.Tick(0.016f);
    // A behaviour that is on hears that it is switched off before it hears that it is destroyed.
    EXPECT_EQ(log, (std::vector<std::string>{"c.off", "c.destroy"}));
}

}  // namespace
