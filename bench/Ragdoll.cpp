// Activating the ragdoll of an eleven-bone man: the fall request, ProcessRequests and one blend
// frame back, beside one physics step of the same world with the man fallen.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "game/targets/BodyColliderScript.h"
#include "game/targets/RagdollManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/framework/base/Log.h"

namespace {

using eng::Vec3;

// A man on a ground box, his bones in body-part order.
struct Man {
    // Stands the man up on a ground box whose top is at y = 0 (centre -0.5, height 1). The bones
    // are handed to the manager before Initialize, and one tick runs here so that first-frame work
    // stays outside the timed loops.
    Man()
    {
        // Offsets are from the parent bone, not the world: bone 9 ends at y = 0.95 - 0.05 - 0.45 =
        // 0.45 by way of bones 0 and 7.
        static constexpr std::array<Vec3, 11> Rest{{{0, 0.95f, 0},
                                                    {0, 0.25f, 0},
                                                    {0, 0.3f, 0},
                                                    {-0.2f, 0.2f, 0},
                                                    {0.2f, 0.2f, 0},
                                                    {0, -0.28f, 0},
                                                    {0, -0.28f, 0},
                                                    {-0.1f, -0.05f, 0},
                                                    {0.1f, -0.05f, 0},
                                                    {0, -0.45f, 0},
                                                    {0, -0.45f, 0}}};
        // -1 hangs a bone from the root. Each other entry must be lower than its own index,
        // because the loop looks the parent up among the bones already made.
        static constexpr std::array<int, 11> Parent{-1, 0, 1, 1, 1, 3, 4, 0, 0, 7, 8};
        eng::GameObject& ground = engine.CreateGameObject("ground");
        ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
        ground.AddComponent<eng::BoxCollider>().SetSize({50.0f, 1.0f, 50.0f});
        root.AddComponent<eng::Animator>();
        std::vector<eng::Transform*> bones;
        for (std::size_t i = 0; i < Rest.size(); ++i) {
            eng::GameObject& go = engine.CreateGameObject("bone" + std::to_string(i));
            go.transform().SetParent(Parent[i] < 0 ? &root.transform() : bones[static_cast<std::size_t>(Parent[i])]);
            go.transform().SetLocalPosition(Rest[i]);
            go.AddComponent<eng::RigidBody>().SetKinematic(true);
            go.AddComponent<eng::CapsuleCollider>();
            auto& tag = go.AddComponent<game::BodyColliderScript>();
            // Part and index both come from the loop counter, so reordering the two tables above
            // would give bones the wrong body part.
            tag.bodyPart = static_cast<game::BodyPart>(i);
            tag.index = static_cast<int>(i);
            bones.push_back(&go.transform());
        }
        ragdoll.SetRagdollBones(bones);
        ragdoll.Initialize();
        engine.Tick(0.02f);
    }

    // Declaration order matters: root is made from engine and ragdoll from root, all before the
    // constructor body uses them.
    eng::Engine engine;
    eng::GameObject& root = engine.CreateGameObject("man");
    game::RagdollManagerHum& ragdoll = root.AddComponent<game::RagdollManagerHum>();
};

// Each request is followed by its own ProcessRequests, so a pass times the fall and the way back
// as two separate steps. The reset runs with the timer paused and gives the next pass the same
// starting state.
void BM_RagdollActivation(benchmark::State& state)
{
    fw::Log::SetConsoleEnabled(false);
    Man man;
    for (auto _ : state) {
        man.ragdoll.StartRagdoll({2}, Vec3{0.0f, 0.0f, 40.0f}, std::nullopt, true);
        man.ragdoll.ProcessRequests();
        man.ragdoll.BlendToAnimation();
        man.ragdoll.ProcessRequests();
        state.PauseTiming();
        man.ragdoll.ResetToAnimated();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RagdollActivation);

// The man is brought down once, before the timer starts. The loop steps the physics world directly
// rather than ticking the engine, so animation and scripts are left out. Each step continues from
// the last: 50 iterations are one simulated second.
void BM_PhysicsStepWithTheManDown(benchmark::State& state)
{
    fw::Log::SetConsoleEnabled(false);
    Man man;
    man.ragdoll.StartRagdoll({}, std::nullopt, std::nullopt, true);
    man.ragdoll.ProcessRequests();
    for (auto _ : state) man.engine.Physics().Step(0.02f);
}
BENCHMARK(BM_PhysicsStepWithTheManDown);

}  // namespace

BENCHMARK_MAIN();
