/*
 * Writes two small models and their controllers to a temporary folder, loads them through the
 * engine's assets and checks what animators and a clip player do to the nodes frame by frame. Time
 * moves only when a test ticks the engine, so a number of frames stands for a known number of
 * seconds. The usual path is fixture, object with the model's nodes, animator on top, a request
 * such as a play or a trigger, some ticks, then a look at the state, the bones or what a small
 * listening component recorded. A request is judged after a tick, since that is when poses and
 * events are made.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Model.h"
#include "platform/engine/ModelInstance.h"
#include "platform/engine/Warnings.h"
#include "tests/engine/ModelFixtures.h"

namespace {

namespace fs = std::filesystem;
using eng::Animator;
using eng::Vec3;

// The step that turns frame counts into seconds throughout: 15 frames are 0.25 s, 30 are 0.5 s and
// 60 are 1 s. Changing it shifts the expected times and positions below.
constexpr float kFrame = 1.0f / 60.0f;

// One trigger, Go, leads both into Jump and out of it, so a trigger that outlived its first use
// would show as a second change of state. Run lists its later event first, which lets a test tell
// clip order from file order. Jump borrows the Idle clip, so those two are told apart by state
// name and not by pose.
const char* kManController = R"({
  "model": "models/Man.glb",
  "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Speed", "type": "float"}, {"name": "Aim", "type": "bool"}],
  "states": [
    {"name": "Idle", "clip": "Idle", "events": [{"name": "Sway", "time": 0.5}]},
    {"name": "Run", "clip": "Run", "events": [{"name": "StopVault", "time": 0.4}, {"name": "StartVault", "time": 0.1}]},
    {"name": "Jump", "clip": "Idle", "loop": false}
  ],
  "transitions": [
    {"from": "any", "to": "Jump", "conditions": [{"parameter": "Go", "mode": "trigger"}]},
    {"from": "Jump", "to": "Run", "conditions": [{"parameter": "Go", "mode": "trigger"}]},
    {"from": "Idle", "to": "Run", "duration": 0.2, "conditions": [{"parameter": "Speed", "mode": "greater", "value": 0.5}]}
  ]
})";

// The root motion node is the one whose travel can be taken out of the pose, and the three arm
// paths run from the shoulder down to the hand. The paths start below the animator's object, the
// same way the tests look bones up.
const char* kArmController = R"({
  "model": "models/Arm.glb",
  "states": [{"name": "Move", "clip": "Move"}, {"name": "Wave", "clip": "Wave"}],
  "rootMotionNode": "Arm",
  "leftArm": ["Arm/Upper", "Arm/Upper/Fore", "Arm/Upper/Fore/Hand"]
})";

// Keeps the names in the order they were delivered, repeats included, so a test can check order
// and count with one comparison.
struct Listener : eng::Behaviour, eng::AnimationEventHandler {
    using Behaviour::Behaviour;
    void OnAnimationEvent(std::string_view name) override { events.emplace_back(name); }
    std::vector<std::string> events;
};

// Adds up the motion it is handed and leaves the object where it is. That is what lets a test see
// that the animator itself does not move an object whose motion has a taker.
struct RootTaker : eng::Behaviour, eng::RootMotionHandler {
    using Behaviour::Behaviour;
    void OnRootMotion(Animator&, const eng::RootMotion& m) override
    {
        travelled += m.DeltaPosition;
        ++calls;
    }
    Vec3 travelled{0.0f};
    int calls = 0;
};

// Sets goal and weight again on each IK pass, so both stay in force for as long as the component
// is there. With weight 0 the request is still made but must change nothing.
struct HandGoal : eng::Behaviour, eng::IKPassHandler {
    HandGoal(eng::GameObject& go, Vec3 goal, float weight) : Behaviour(go), goal(goal), weight(weight) {}
    void OnIKPass(Animator& a, int) override
    {
        a.SetIKPosition(eng::IKGoal::LeftHand, goal);
        a.SetIKPositionWeight(eng::IKGoal::LeftHand, weight);
    }
    Vec3 goal;
    float weight;
};

// Gives each test its own engine and freshly written files. Members are destroyed in reverse
// order, after the destructor's body: the warnings go first, then the engine, so the engine
// outlives both the folder on disk and the list of warnings.
struct Animators : ::testing::Test {
    Animators()
    {
        fs::create_directories(root / "models");
        fs::create_directories(root / "animators");
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before the root is added and a test asks for them. Binary mode keeps the
        // model's bytes from being altered on platforms that translate line ends.
        std::ofstream(root / "models" / "Man.glb", std::ios::binary) << testglb::ManBuilder().Bytes();
        std::ofstream(root / "models" / "Arm.glb", std::ios::binary) << testglb::ArmBuilder().Bytes();
        std::ofstream(root / "animators" / "Man.json") << kManController;
        std::ofstream(root / "animators" / "Arm.json") << kArmController;
        engine.Assets().AddRoot(root);
        // The sink holds a pointer to this fixture and is set outside the engine object, so it
        // must be taken away again before the fixture dies.
        eng::SetWarningSink([this](std::string_view m) { warnings.emplace_back(m); });
    }
    ~Animators() override
    {
        // Comes before the members go: a warning raised while the engine is torn down would
        // otherwise be written into a list that no longer exists.
        eng::SetWarningSink({});
        fs::remove_all(root);
    }
    // An object holding the model's nodes and an animator of the controller.
    Animator& Make(const char* model, const char* controller, const char* name = "Player")
    {
        auto& go = engine.CreateGameObject(name);
        const auto m = engine.Assets().Get<eng::Model>(model);
        EXPECT_TRUE(m);
        // The nodes are built before the animator is added, so the bones its controller names are
        // already there under the object.
        eng::ModelInstance::Build(*m, go);
        const auto c = engine.Assets().Get<eng::AnimatorController>(controller);
        // A controller that fails to load explains itself through the warning sink, so the last
        // warning is put into the test's message.
        EXPECT_TRUE(c) << (warnings.empty() ? "" : warnings.back());
        return go.AddComponent<Animator>(c);
    }
    // The path must name a node that exists, because the result of the search is dereferenced at
    // once. It is relative to the animator's object, for example "Man/Hips/LeftThigh".
    eng::Transform& Bone(Animator& a, const char* path) { return *a.transform().Find(path); }
    // Passing a larger step makes one long frame instead of many short ones, which is how the
    // event test jumps over several loops at once.
    void Frames(int n, float dt = kFrame)
    {
        for (int i = 0; i < n; ++i) engine.Tick(dt);
    }

    // The process id keeps test processes that run at the same time out of each other's files.
    // Within one process the tests run in turn, and each removes the folder when it ends.
    fs::path root = fs::temp_directory_path() / ("h13-animators-" + std::to_string(::getpid()));
    eng::Engine engine;
    std::vector<std::string> warnings;
};

// While a timed fade runs, the state being left stays the current one and the target is the next
// one; they change places only when the time is up. With 0.3 s asked for, 0.25 s is still inside
// the fade and 0.35 s is past it, after which the next state's name is empty again.
TEST_F(Animators, AZeroCrossFadeIsTheNewStateAtOnceAndATimedOneLastsItsSeconds)
{
    Animator& a = Make("models/Man.glb", "animators/Man.json");
    Frames(10);
    EXPECT_EQ(a.CurrentState().Name, "Idle");
    a.CrossFade("Run", 0.0f);
    Frames(1);
    EXPECT_FALSE(a.InTransition(0));
    EXPECT_EQ(a.CurrentState().Name, "Run");
    // The frame that enters a state poses its start and adds no time, so this is exactly zero and
    // not one frame's worth.
    EXPECT_EQ(a.CurrentState().NormalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(a.CurrentState().Length, 0.5f);
    // Wholly the Run pose at its start: the left thigh forward 30 degrees.
    const eng::Quat thigh = Bone(a, "Man/Hips/LeftThigh").LocalRotation();
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(thigh, glm::angleAxis(glm::radians(30.0f), Vec3(1, 0, 0)))), 1.0f, 1e-5f);

    a.CrossFade("Idle", 0.3f);
    Frames(15);  // 0.25 s
    EXPECT_TRUE(a.InTransition(0));
    EXPECT_EQ(a.CurrentState().Name, "Run");
    EXPECT_EQ(a.NextState().Name, "Idle");
    Frames(6);  // 0.35 s
    EXPECT_FALSE(a.InTransition(0));
    EXPECT_EQ(a.CurrentState().Name, "Idle");
    EXPECT_EQ(a.NextState().Name, "");
}

TEST_F(Animators, EventsFireOncePerCrossingInOrderAndNotWhileDisabled)
{
    Animator& a = Make("models/Man.glb", "animators/Man.json");
    auto& events = a.gameObject().AddComponent<Listener>().events;
    Frames(180);  // three loops of the one-second idle at 60 fps
    EXPECT_EQ(events, std::vector<std::string>(3, "Sway"));

    // One frame over two and a half loops crosses the event three times.
    events.clear();
    // Starting at 0.2 of the one-second clip, 2.5 s more ends at 2.7, which passes 0.5, 1.5 and
    // 2.5: three events from a single frame.
    a.Play("Idle", 0, 0.2f);
    Frames(1);  // poses the start; no time passes
    EXPECT_TRUE(events.empty());
    Frames(1, 2.5f);
    EXPECT_EQ(events, std::vector<std::string>(3, "Sway"));

    // The vault pair comes in the order of the clip, whatever the order of the file.
    events.clear();
    a.Play("Run");
    Frames(1);
    Frames(1, 0.45f);
    EXPECT_EQ(events, (std::vector<std::string>{"StartVault", "StopVault"}));

    // Disabled: no pose, no event, and the state and its time stay.
    events.clear();
    // A copy, so that it still holds the old time when it is compared after the disabled frames.
    const auto before = a.CurrentState();
    a.SetEnabled(false);
    // A mark set by hand on a bone that Run turns. If the disabled animator still wrote its pose,
    // the mark would be overwritten.
    Bone(a, "Man/Hips/LeftThigh").SetLocalRotation(eng::Quat(1, 0, 0, 0));
    Frames(120);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(a.CurrentState().NormalizedTime, before.NormalizedTime);
    EXPECT_EQ(Bone(a, "Man/Hips/LeftThigh").LocalRotation(), eng::Quat(1, 0, 0, 0));
    a.SetEnabled(true);
    Frames(1, 0.2f);  // from 0.45 s of the 0.5 s loop to 0.65 s: StartVault of the second pass
    EXPECT_EQ(events, std::vector<std::string>{"StartVault"});
}

// A trigger stays set until a transition uses it or it is cleared, and one use spends it. The
// any-state transition does not enter the state that is already current: in Jump, a second Go has
// to lead on to Run although the transition to Jump stands first in the file.
TEST_F(Animators, ATriggerServesOneTransitionAndParametersDriveTheRest)
{
    Animator& a = Make("models/Man.glb", "animators/Man.json");
    Frames(1);
    a.SetTrigger("Go");
    Frames(1);
    EXPECT_EQ(a.CurrentState().Name, "Jump");  // the any-state transition comes first and takes it
    Frames(5);
    EXPECT_EQ(a.CurrentState().Name, "Jump");  // used up: Jump -> Run waits for a new one
    a.SetTrigger("Go");
    // Cleared before a tick could look at it, so the five frames that follow must not leave Jump.
    a.ClearTrigger("Go");
    Frames(5);
    EXPECT_EQ(a.CurrentState().Name, "Jump");
    a.SetTrigger("Go");
    Frames(1);
    EXPECT_EQ(a.CurrentState().Name, "Run");

    // A float past its threshold starts the 0.2 s transition.
    a.Play("Idle");
    Frames(2);
    a.SetFloat("Speed", 1.0f);
    EXPECT_EQ(a.GetFloat("Speed"), 1.0f);
    Frames(1);
    EXPECT_TRUE(a.InTransition(0));
    // With the frame that started it this makes 14 frames, about 0.23 s, which is past the 0.2 s
    // transition. Speed stays at 1, but no condition on it leads out of Run.
    Frames(13);
    EXPECT_EQ(a.CurrentState().Name, "Run");

    // An unknown name, or one of another type, is said once each.
    warnings.clear();
    a.SetFloat("Nope", 1.0f);
    a.SetFloat("Nope", 2.0f);
    EXPECT_FALSE(a.GetBool("Speed"));
    EXPECT_FALSE(a.GetBool("Speed"));
    // Four calls but two faults, the unknown name and the float read as a bool, so repeats must
    // add no warning. The read of the wrong type still returns false.
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_EQ(a.ClipLength("Run"), 0.5f);
    EXPECT_EQ(a.ClipLength("Missing"), std::nullopt);
}

// At a time scale of 0.1, half a second of real time is 0.05 s of game time, and as Idle lasts one
// second these are also the normalized times, 0.5 and 0.05.
TEST_F(Animators, GameTimeAnimatorsSlowWithTheGameAndRealTimeOnesDoNot)
{
    Animator& game = Make("models/Man.glb", "animators/Man.json", "game");
    Animator& real = Make("models/Man.glb", "animators/Man.json", "real");
    real.SetUpdateMode(eng::AnimatorUpdateMode::UnscaledTime);
    engine.SetTimeScale(0.1f);
    Frames(30);  // half a second of real time
    EXPECT_NEAR(game.CurrentState().NormalizedTime, 0.05f, 1e-4f);
    EXPECT_NEAR(real.CurrentState().NormalizedTime, 0.5f, 1e-4f);
    game.SetSpeed(0.0f);  // a paused character holds its pose
    Frames(30);
    EXPECT_NEAR(game.CurrentState().NormalizedTime, 0.05f, 1e-4f);
}

// Both objects play the same clip, one with a component that takes the motion and one without. The
// motion must go to exactly one place: to the taker, whose object stays at the origin, or into the
// object's own position.
TEST_F(Animators, RootMotionGoesToAHandlerOrMovesTheObject)
{
    Animator& taken = Make("models/Arm.glb", "animators/Arm.json", "taken");
    taken.SetApplyRootMotion(true);
    auto& taker = taken.gameObject().AddComponent<RootTaker>();
    Animator& moved = Make("models/Arm.glb", "animators/Arm.json", "moved");
    moved.SetApplyRootMotion(true);
    Frames(60);  // the clip's one second: its root travels 1 m along +Z
    EXPECT_NEAR(taker.travelled.z, 1.0f, 1e-3f);
    EXPECT_NEAR(taker.travelled.x, 0.0f, 1e-5f);
    // One call per tick, so the sum is built from 60 small steps and includes the clip's end.
    EXPECT_EQ(taker.calls, 60);
    EXPECT_EQ(taken.transform().Position(), Vec3(0.0f));
    EXPECT_NEAR(moved.transform().Position().z, 1.0f, 1e-3f);
    // The travel left the pose: the root node stays at the object.
    EXPECT_NEAR(Bone(taken, "Arm").LocalPosition().z, 0.0f, 1e-6f);
    // Without root motion the pose carries the travel and the object stays.
    moved.SetApplyRootMotion(false);
    const Vec3 at = moved.transform().Position();
    Frames(30);
    EXPECT_EQ(moved.transform().Position(), at);
    // The clip has been through its one second and loops, so 30 more frames put the root node half
    // a metre along again, now in the pose.
    EXPECT_NEAR(Bone(moved, "Arm").LocalPosition().z, 0.5f, 1e-3f);
}

TEST_F(Animators, TheLeftHandReachesItsGoalAtFullWeightAndWeightZeroLeavesThePose)
{
    const Vec3 goal(1.2f, 1.0f, 0.3f);  // 1.6 m from the shoulder, the arm reaches 2 m
    Animator& full = Make("models/Arm.glb", "animators/Arm.json", "full");
    full.gameObject().AddComponent<HandGoal>(goal, 1.0f);
    Animator& none = Make("models/Arm.glb", "animators/Arm.json", "none");
    none.gameObject().AddComponent<HandGoal>(goal, 0.0f);
    Animator& plain = Make("models/Arm.glb", "animators/Arm.json", "plain");
    // All three start at the same point of the same clip; otherwise the comparison of the
    // zero-weight hand with the plain one would measure a difference in time instead of the effect
    // of IK.
    for (Animator* a : {&full, &none, &plain}) a->Play("Wave", 0, 0.5f);
    Frames(3);
    EXPECT_LT(glm::distance(Bone(full, "Arm/Upper/Fore/Hand").Position(), goal), 1e-3f);
    // The bones keep their lengths.
    EXPECT_NEAR(glm::distance(Bone(full, "Arm/Upper/Fore").Position(), Bone(full, "Arm/Upper").Position()), 1.0f,
                1e-4f);
    // The plain animator has no IK handler at all, so this says that weight 0 equals never having
    // asked.
    EXPECT_NEAR(
        glm::distance(Bone(none, "Arm/Upper/Fore/Hand").Position(), Bone(plain, "Arm/Upper/Fore/Hand").Position()),
        0.0f, 1e-6f);
}

TEST_F(Animators, ControllerFaultsAreRefusedWithAMessage)
{
    // Each text is meant to fail for the reason beside it, so its other parts are kept valid where
    // they could get in the way: the transition to the missing state B has an exit time, or it
    // could be refused for lacking a condition. Only a fragment of the message is compared, which
    // leaves the rest of the wording free to change.
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {R"({"states": []})", "at least one state"},
        {R"({"model": "models/Man.glb", "states": [{"name": "A", "clip": "Fly"}]})", "no clip \"Fly\""},
        {R"({"model": "models/None.glb", "states": [{"name": "A", "clip": "Run"}]})", "not available"},
        {R"({"states": [{"name": "A", "clip": "Run"}]})", "no model"},
        {R"({"model": "models/Man.glb", "states": [{"name": "A", "clip": "Run", "clips": 1}]})",
         "unknown key \"clips\""},
        {R"({"model": "models/Man.glb", "states": [{"name": "A", "clip": "Run"}, {"name": "A", "clip": "Run"}]})",
         "second state"},
        {R"({"model": "models/Man.glb", "states": [{"name": "A", "clip": "Run"}],
             "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
         "\"to\" names no state"},
        {R"({"model": "models/Man.glb", "parameters": [{"name": "P", "type": "bool"}], "states": [{"name": "A", "clip": "Run"}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "P", "mode": "greater", "value": 1}]}]})",
         "wrong type"},
        {R"({"model": "models/Man.glb", "states": [{"name": "A", "clip": "Run"}], "transitions": [{"from": "A", "to": "A"}]})",
         "needs conditions or an exit time"},
        {R"({"model": "models/Man.glb", "parameters": [{"name": "P", "type": "double"}], "states": [{"name": "A", "clip": "Run"}]})",
         "unknown type"},
        {R"({"model": "models/Man.glb", "states": [{"name": "A", "clip": "Run"}], "leftArm": ["a", "b"]})",
         "three nodes"},
        {R"({"model": "models/Man.glb", "states": [{"name": "A", "blend": {"x": "Q", "clips": []}}]})",
         "no parameter \"Q\""},
    };
    // Expectations are used instead of assertions so that one wrong case does not hide those after
    // it, and the controller's text is printed to tell which one failed.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(eng::AnimatorController::Parse(c.text, "animators/X.json", engine.Assets(), error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    }
}

TEST_F(Animators, ABlendOverOneFloatMixesItsNeighbours)
{
    std::string error;
    // Parsed straight from text, so no file of that name is needed; the model it names still comes
    // from the fixture's folder.
    const auto c = eng::AnimatorController::Parse(R"({"model": "models/Man.glb",
        "parameters": [{"name": "Speed", "type": "float"}],
        "states": [{"name": "Move", "blend": {"x": "Speed", "clips": [{"clip": "Idle", "at": [0]}, {"clip": "Run", "at": [1]}]}}]})",
                                                  "animators/Blend.json", engine.Assets(), error);
    ASSERT_TRUE(c) << error;
    auto& go = engine.CreateGameObject("blend");
    eng::ModelInstance::Build(*engine.Assets().Get<eng::Model>("models/Man.glb"), go);
    Animator& a = go.AddComponent<Animator>(c);
    // The length is mixed by the same weights as the pose: at 0.5 it is half of 1 s plus half of
    // 0.5 s, 0.75 s. At 2, beyond the last clip, the value is held at Run's 0.5 s. No frame is
    // ticked here, so the length must follow the parameter at once.
    for (const auto& [speed, length] : {std::pair{0.0f, 1.0f}, {1.0f, 0.5f}, {0.5f, 0.75f}, {2.0f, 0.5f}}) {
        a.SetFloat("Speed", speed);
        EXPECT_FLOAT_EQ(a.CurrentState().Length, length) << speed;
    }
    // Half way, the left thigh (only Run turns it) is half way to Run's start angle.
    a.SetFloat("Speed", 0.5f);
    // Starts the state afresh so that the next frame poses time zero, where Run holds the thigh at
    // 30 degrees and Idle at none; half of each gives 15.
    a.Play("Move");
    Frames(1);
    const float angle = glm::degrees(glm::angle(Bone(a, "Man/Hips/LeftThigh").LocalRotation()));
    EXPECT_NEAR(angle, 15.0f, 0.01f);
}

// A clip player needs no controller and stays idle until it is told to play. The root node moves 1
// m in the clip's one second, so its z reads directly as the time reached.
TEST_F(Animators, AClipPlayerPlaysOnceOrLoopsAndStops)
{
    auto& go = engine.CreateGameObject("door");
    const auto model = engine.Assets().Get<eng::Model>("models/Arm.glb");
    eng::ModelInstance::Build(*model, go);
    auto& player = go.AddComponent<eng::ClipPlayer>(model->FindClip("Move"));
    EXPECT_FALSE(player.IsPlaying());
    player.Play();
    Frames(30);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(go.transform().Find("Arm")->LocalPosition().z, 0.5f, 1e-4f);
    Frames(60);
    EXPECT_FALSE(player.IsPlaying());  // once, and the last pose stays
    EXPECT_NEAR(go.transform().Find("Arm")->LocalPosition().z, 1.0f, 1e-6f);
    player.SetLoop(true);
    player.Play();
    // 75 frames are 1.25 s: one full pass and a quarter of the next, hence 0.25 m.
    Frames(75);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(go.transform().Find("Arm")->LocalPosition().z, 0.25f, 1e-3f);
    player.Stop();
    Frames(10);
    // Stopping leaves the pose as it was, neither running on nor going back to the start; ten more
    // frames of play would have brought the node to about 0.42 m.
    EXPECT_NEAR(go.transform().Find("Arm")->LocalPosition().z, 0.25f, 1e-3f);
}

}  // namespace
