// Per-frame cost of a crowd: 30 skinned men of 22 bones, each cross-fading between two clips,
// reaching with the left hand by IK and giving the renderer its skin matrices; and the same work
// written as a bare glm loop over plain arrays, so the engine's cost reads as a ratio to it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Model.h"
#include "platform/engine/ModelInstance.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "platform/engine/Warnings.h"
#include "tests/engine/ModelFixtures.h"

namespace {

namespace fs = std::filesystem;
constexpr int kMen = 30;

// Two states joined by one bool: "Run" true fades Idle into Run, false fades back. Flipping the
// bool therefore starts a new cross-fade each time. "leftArm" names the three joints from upper
// arm to hand by full node path, so the paths must match the nodes of the generated model.
const char* kController = R"({"model": "models/Man.glb",
  "parameters": [{"name": "Run", "type": "bool"}],
  "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Run", "clip": "Run"}],
  "transitions": [{"from": "Idle", "to": "Run", "duration": 0.3, "conditions": [{"parameter": "Run", "mode": "true"}]},
                  {"from": "Run", "to": "Idle", "duration": 0.3, "conditions": [{"parameter": "Run", "mode": "false"}]}],
  "leftArm": ["Man/Hips/Spine/Chest/LeftShoulder/LeftArm", "Man/Hips/Spine/Chest/LeftShoulder/LeftArm/LeftForeArm",
              "Man/Hips/Spine/Chest/LeftShoulder/LeftArm/LeftForeArm/LeftHand"]})";

// Sets the left hand's goal anew on each IK pass, at full weight. The offset is added to the man's
// position in world axes: a man at (-5, 0, 10) reaches for (-5.3, 1.4, 10.35).
struct Reach : eng::Behaviour, eng::IKPassHandler {
    using Behaviour::Behaviour;
    void OnIKPass(eng::Animator& a, int) override
    {
        a.SetIKPosition(eng::IKGoal::LeftHand, transform().Position() + eng::Vec3(-0.3f, 1.4f, 0.35f));
        a.SetIKPositionWeight(eng::IKGoal::LeftHand, 1.0f);
    }
};

// The bare version: the same clips sampled by hand into local poses, blended, chained into world
// matrices, the arm solved and the skin matrices made.
struct BareMan {
    // Index of each joint's parent, or -1 for a root. Parents must stand before their children,
    // because the world matrices are chained in a single forward pass.
    std::vector<int> parent;
    std::vector<glm::vec3> restPos;
    std::vector<glm::quat> restRot;
    // `world` and `skin` are sized once in BareCrowd and overwritten each frame, so the timed loop
    // does not allocate for them.
    std::vector<glm::mat4> inverseBind, world, skin;
    // Local rotations of the two clips before blending: `a` from Idle, `b` from Run.
    std::vector<glm::quat> a, b;
};

glm::quat SampleRotation(const eng::ClipChannel& ch, float t)
{
    const eng::Vec4 v = ch.Sample(t);
    // glm's constructor takes w first, while the sampled vector carries it last.
    return glm::quat(v.w, v.x, v.y, v.z);
}

// Poses all the men at time `t`, with `w` blending from Idle at 0 to Run at 1. `idleBone` and
// `runBone` give the joint for each channel of their clip, by channel index. The returned sum
// depends on every man's last joint, which gives the caller a result to keep alive.
double BareFrame(std::vector<BareMan>& men, const eng::AnimationClip& idle, const eng::AnimationClip& run,
                 const std::vector<int>& idleBone, const std::vector<int>& runBone, int arm0, float t, float w)
{
    double sum = 0.0;
    for (BareMan& m : men) {
        const std::size_t n = m.parent.size();
        // Starting from the rest pose leaves joints without a rotation channel at rest. Only
        // rotations are sampled; positions stay those of the rest pose.
        m.a = m.restRot;
        m.b = m.restRot;
        for (std::size_t c = 0; c < idle.Channels.size(); ++c)
            if (idle.Channels[c].Target == eng::ChannelTarget::Rotation)
                m.a[std::size_t(idleBone[c])] = SampleRotation(idle.Channels[c], std::fmod(t, idle.Length));
        for (std::size_t c = 0; c < run.Channels.size(); ++c)
            if (run.Channels[c].Target == eng::ChannelTarget::Rotation)
                m.b[std::size_t(runBone[c])] = SampleRotation(run.Channels[c], std::fmod(t, run.Length));
        for (std::size_t i = 0; i < n; ++i) {
            const glm::mat4 local =
                glm::translate(glm::mat4(1.0f), m.restPos[i]) * glm::mat4_cast(glm::slerp(m.a[i], m.b[i], w));
            // Reads the parent's matrix already written in this pass, which is why the joint order
            // matters.
            m.world[i] = m.parent[i] >= 0 ? m.world[std::size_t(m.parent[i])] * local : local;
        }
        // Two-bone solve of the arm toward a goal, as rotations of the two upper joints.
        const glm::vec3 s(m.world[std::size_t(arm0)][3]), e(m.world[std::size_t(arm0 + 1)][3]),
            h(m.world[std::size_t(arm0 + 2)][3]);
        const glm::vec3 goal = s + glm::vec3(-0.2f, 0.1f, 0.3f);
        // The distance to the goal is kept above zero, since it is a divisor below, and just short
        // of the stretched arm, so a triangle exists. The goal lies about 0.37 from the shoulder;
        // a shorter arm would bring the upper limit into play.
        const float l1 = glm::length(e - s), l2 = glm::length(h - e),
                    d = glm::clamp(glm::length(goal - s), 0.01f, l1 + l2 - 1e-4f);
        // Law of cosines for the angle at the shoulder: when both bones and the distance are equal
        // the cosine is 0.5, an angle of 60 degrees. The clamp keeps rounding from pushing the
        // value outside what acos accepts.
        const float cosA = glm::clamp((l1 * l1 + d * d - l2 * l2) / (2 * l1 * d), -1.0f, 1.0f);
        const glm::quat turn =
            glm::angleAxis(std::acos(cosA), glm::normalize(glm::cross(e - s, goal - s) + glm::vec3(1e-6f)));
        m.world[std::size_t(arm0)] = glm::mat4_cast(turn) * m.world[std::size_t(arm0)];
        m.world[std::size_t(arm0 + 1)] = glm::mat4_cast(turn) * m.world[std::size_t(arm0 + 1)];
        // The inverse bind matrix takes a vertex from the mesh's space into the joint's, and the
        // world matrix then places it in the current pose.
        for (std::size_t i = 0; i < n; ++i) m.skin[i] = m.world[i] * m.inverseBind[i];
        sum += m.skin[n - 1][3][0];
    }
    return sum;
}

// The engine's side of the comparison. The constructor writes the model and controller to a
// temporary folder, since the engine loads them as asset files, and the destructor deletes that
// folder.
struct Crowd {
    Crowd()
    {
        fs::create_directories(root / "models");
        fs::create_directories(root / "animators");
        std::ofstream(root / "models" / "Man.glb", std::ios::binary) << testglb::ManBuilder().Bytes();
        std::ofstream(root / "animators" / "Man.json") << kController;
        // A sink that drops its text keeps warnings from being printed during the timed frames.
        eng::SetWarningSink([](std::string_view) {});
        engine.Assets().AddRoot(root);
        model = engine.Assets().Get<eng::Model>("models/Man.glb");
        const auto controller = engine.Assets().Get<eng::AnimatorController>("animators/Man.json");
        engine.CreateGameObject("camera").AddComponent<eng::Camera>();
        for (int i = 0; i < kMen; ++i) {
            auto& go = engine.CreateGameObject("man");
            // Rows of six, two units apart: man 7 stands in column 1 of row 1, at x = -3 and z =
            // 12.
            go.transform().SetPosition({float(i % 6) * 2.0f - 5.0f, 0.0f, 10.0f + float(i / 6) * 2.0f});
            eng::ModelInstance::Build(*model, go);
            go.AddComponent<Reach>();
            animators.push_back(&go.AddComponent<eng::Animator>(controller));
        }
    }
    ~Crowd() { fs::remove_all(root); }

    // The process id keeps two runs at the same time from writing to, or deleting, each other's
    // folder. The member initialiser runs before the constructor's body, which already needs the
    // path.
    fs::path root = fs::temp_directory_path() / ("bench-animation-" + std::to_string(::getpid()));
    eng::Engine engine;
    std::shared_ptr<eng::Model> model;
    std::vector<eng::Animator*> animators;
};

std::vector<BareMan> BareCrowd(const eng::Model& model, std::vector<int>& idleBone, std::vector<int>& runBone,
                               int& arm0)
{
    const eng::ModelSkin& skin = model.Skins()[0];
    BareMan man;
    // Maps a model node to its place among the skin's joints; -1 marks a node that is no joint. A
    // joint whose parent is such a node becomes a root below.
    std::vector<int> index(model.Nodes().size(), -1);
    for (std::size_t j = 0; j < skin.Joints.size(); ++j) index[std::size_t(skin.Joints[j])] = int(j);
    for (std::size_t j = 0; j < skin.Joints.size(); ++j) {
        const eng::ModelNode& node = model.Nodes()[std::size_t(skin.Joints[j])];
        man.parent.push_back(node.Parent >= 0 ? index[std::size_t(node.Parent)] : -1);
        man.restPos.push_back(node.Position);
        man.restRot.push_back(node.Rotation);
        man.inverseBind.push_back(skin.InverseBinds[j]);
    }
    man.world.resize(skin.Joints.size());
    man.skin.resize(skin.Joints.size());
    // Writes one joint index per channel, in channel order, as BareFrame looks them up by channel
    // number.
    const auto bones = [&](const eng::AnimationClip& clip, std::vector<int>& out) {
        for (const auto& ch : clip.Channels)
            out.push_back(std::max(0, index[std::size_t(model.FindNode(ch.NodePath))]));
    };
    bones(*model.FindClip("Idle"), idleBone);
    bones(*model.FindClip("Run"), runBone);
    // Only the upper arm is looked up. BareFrame takes the next two joints as forearm and hand, so
    // the skin must list the three in a row.
    arm0 = index[std::size_t(model.FindNode("Man/Hips/Spine/Chest/LeftShoulder/LeftArm"))];
    return std::vector<BareMan>(kMen, man);
}

void BM_ThirtySkinnedMen(benchmark::State& state)
{
    Crowd crowd;
    int frame = 0;
    double engineSeconds = 0.0;
    for (auto _ : state) {
        // Flips the bool every 30 frames, half a second of game time: true for frames 0 to 29,
        // false for 30 to 59. Cross-fades thus keep recurring through the run.
        if (frame % 30 == 0)
            for (eng::Animator* a : crowd.animators) a->SetBool("Run", (frame / 30) % 2 == 0);
        ++frame;
        // Timed by hand around Tick alone, so setting the bools stays out of the ratio.
        const auto start = std::chrono::steady_clock::now();
        crowd.engine.Tick(1.0f / 60);
        engineSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // The bare loop over as many frames, for the ratio.
    std::vector<int> idleBone, runBone;
    int arm0 = 0;
    auto bare = BareCrowd(*crowd.model, idleBone, runBone, arm0);
    double sink = 0.0;
    const auto start = std::chrono::steady_clock::now();
    // The blend weight climbs from 0 to 29/30 and starts over: frame 45 samples at 0.75 s with a
    // weight of 0.5.
    for (int f = 0; f < frame; ++f)
        sink += BareFrame(bare, *crowd.model->FindClip("Idle"), *crowd.model->FindClip("Run"), idleBone, runBone, arm0,
                          float(f) / 60.0f, float(f % 30) / 30.0f);
    const double bareSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Without a use of the sum the optimiser could drop the whole bare loop.
    benchmark::DoNotOptimize(sink);
    state.counters["bare_us_per_frame"] = bareSeconds / frame * 1e6;
    state.counters["ratio_to_bare"] = bareSeconds > 0.0 ? engineSeconds / bareSeconds : 0.0;
    // Counts men instead of frames, so the reported rate is men per second.
    state.SetItemsProcessed(state.iterations() * kMen);
}
BENCHMARK(BM_ThirtySkinnedMen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
