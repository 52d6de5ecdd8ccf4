// Fuzzes the animator controller reader against a small model: any text is refused with a message
// or read into a controller an animator can run for a few frames on that model.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Model.h"
#include "platform/engine/ModelInstance.h"
#include "platform/engine/Warnings.h"
#include "tests/engine/ModelFixtures.h"

namespace {

// Runs its setup once per process, on the first call, and hands back the same folder afterwards.
// The process id in the name keeps parallel fuzzers out of each other's files. Each stream is a
// temporary that closes at the end of its statement, so both models are fully written before the
// path is returned. The warning sink is also silenced here, so that holds only once this has been
// called.
const std::filesystem::path& Root()
{
    static const std::filesystem::path root = [] {
        const auto r = std::filesystem::temp_directory_path() / ("fuzz-animator-" + std::to_string(::getpid()));
        std::filesystem::create_directories(r / "models");
        std::ofstream(r / "models" / "Man.glb", std::ios::binary) << testglb::ManBuilder().Bytes();
        std::ofstream(r / "models" / "Arm.glb", std::ios::binary) << testglb::ArmBuilder().Bytes();
        eng::SetWarningSink([](std::string_view) {});
        return r;
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::Engine engine;
    // The root has to be added before parsing, since the reader is handed these assets.
    engine.Assets().AddRoot(Root());
    std::string error;
    const auto controller = eng::AnimatorController::Parse(text, "animators/Fuzz.json", engine.Assets(), error);
    if (!controller) {
        if (error.empty()) std::abort();
        return 0;
    }
    auto& go = engine.CreateGameObject("man");
    eng::ModelInstance::Build(*engine.Assets().Get<eng::Model>("models/Man.glb"), go);
    auto& animator = go.AddComponent<eng::Animator>(controller);
    animator.SetApplyRootMotion(true);
    // Every parameter goes through all three setters without a look at its type, so setters that
    // don't match are exercised too.
    for (const auto& p : controller->Parameters) {
        animator.SetFloat(p.Name, 0.7f);
        animator.SetBool(p.Name, true);
        animator.SetTrigger(p.Name);
    }
    // Frames 0, 1 and 3 last 1/60 s, while frame 2 jumps 3 s to try a very long step.
    for (int i = 0; i < 4; ++i) engine.Tick(i == 2 ? 3.0f : 1.0f / 60);
    // Calling back() on an empty list is undefined, hence the guard.
    if (!controller->States.empty()) animator.CrossFade(controller->States.back().Name, 0.1f);
    engine.Tick(1.0f / 60);
    return 0;
}
