// Fuzzes scene documents that carry the physics and navigation components: any bytes that parse
// build headless without a crash, and the built world steps, answers casts and builds its
// navigation mesh for an agent without one either.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/nav/NavComponents.h"
#include "platform/engine/nav/NavWorld.h"
#include "platform/engine/physics/PhysicsComponents.h"
#include "platform/engine/physics/PhysicsWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto doc = eng::SceneLoader::Parse(text, "fuzz", error);
    if (!doc) return 0;
    eng::Engine engine;
    engine.Navigation().SetWarningSink([](std::string_view) {});
    eng::ComponentRegistry registry;
    registry.SetWarningSink([](std::string_view) {});
    eng::RegisterPhysicsComponents(registry);
    eng::RegisterNavComponents(registry);
    eng::SceneLoader::Build(*doc, engine, registry, "fuzz");
    for (int i = 0; i < 3; ++i) engine.Tick(0.02f);
    const eng::Ray ray{eng::Vec3(0.0f), eng::Vec3(0, 0, 1)};
    engine.Physics().CastSphereAll(ray, 0.05f, 10000.0f, ~eng::LayerMask{0}, eng::Triggers::Include);
    engine.Physics().CastRayAll(ray, 10000.0f, ~eng::LayerMask{0}, eng::Triggers::Ignore);
    return 0;
}
