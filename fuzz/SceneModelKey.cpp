// Fuzzes scene files that build models into their objects: any text is refused with a message or
// built, models, extensions and engine components included, without a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Warnings.h"
#include "tests/engine/ModelFixtures.h"

namespace {

// Creates the folder and its one model on the first call only, and returns the same path from then
// on. The process id keeps fuzzers running side by side apart, and the temporary stream closes
// before the path is handed out, so the model is complete on disk.
const std::filesystem::path& Root()
{
    static const std::filesystem::path root = [] {
        const auto r = std::filesystem::temp_directory_path() / ("fuzz-scene-model-" + std::to_string(::getpid()));
        std::filesystem::create_directories(r / "models");
        std::ofstream(r / "models" / "Man.glb", std::ios::binary) << testglb::ManBuilder().Bytes();
        eng::SetWarningSink([](std::string_view) {});
        return r;
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    // Parsing needs neither engine nor registry, so refused text returns before either is made.
    const auto doc = eng::SceneLoader::Parse(text, "scenes/Fuzz.json", error);
    if (!doc) {
        if (error.empty()) std::abort();
        return 0;
    }
    eng::Engine engine;
    // Both the asset root and the component registrations must be in place before Build, which
    // receives the engine and the registry.
    engine.Assets().AddRoot(Root());
    eng::ComponentRegistry registry;
    eng::RegisterEngineComponents(registry);
    // The registry has a sink of its own, separate from the engine-wide one that Root() silences.
    registry.SetWarningSink([](std::string_view) {});
    eng::SceneLoader::Build(*doc, engine, registry, "fuzz");
    engine.Tick(1.0f / 60);
    return 0;
}
