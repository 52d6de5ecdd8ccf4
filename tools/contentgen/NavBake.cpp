/*
 * Loads every .json scene below root/scenes in an engine of its own and saves the mesh of each
 * walkable surface to its baked file. The scene files must already be on disk. The first failure
 * ends the run with a message in `error`, and files saved before it stay.
 */
#include "tools/contentgen/NavBake.h"

#include <algorithm>
#include <vector>

#include "game/procedures/SceneComponentTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/nav/NavSurface.h"
#include "platform/engine/nav/NavWorld.h"

namespace contentgen {

namespace fs = std::filesystem;

bool BakeNavigation(const fs::path& root, std::string& error)
{
    std::vector<std::string> scenes;
    std::error_code ec;
    // The error code ends the loop on a listing failure, such as a missing folder, which is
    // reported below.
    for (fs::recursive_directory_iterator it(root / "scenes", ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json")
            scenes.push_back(fs::relative(it->path(), root).generic_string());
    if (ec) {
        error = "cannot list " + (root / "scenes").string() + ": " + ec.message();
        return false;
    }
    // Directory order is unspecified; sorting keeps the order of work, and which failure comes
    // first, repeatable.
    std::sort(scenes.begin(), scenes.end());
    for (const std::string& name : scenes) {
        eng::Engine engine;
        eng::SceneManager manager(engine, root);
        game::RegisterSceneComponentTypes(manager.Registry());
        std::string failure;
        eng::Scene* loaded = nullptr;
        // Loading builds the mesh (no baked file yet, or a stale one) or takes the baked one.
        engine.Navigation().SetWarningSink([](std::string_view) {});
        manager.LoadSceneAsync(name, 0,
                               {nullptr, [&](eng::Scene& scene, float) { loaded = &scene; },
                                [&](const std::string& message) { failure = message; }});
        // The callbacks fill `loaded` or `failure`; a scene not loaded after this one update
        // counts as failed.
        manager.Update();
        if (loaded == nullptr) {
            error = "scene " + name + " did not load: " + failure;
            return false;
        }
        // Numbers the surfaces from 0 in the order they are found, which picks each one's file. A
        // scene with no surface writes nothing and still passes.
        int index = 0;
        for (const eng::NavSurface* surface : loaded->FindComponents<eng::NavSurface>()) {
            const fs::path file = eng::NavSurface::BakedFileOf(root / name, index++);
            if (!surface->IsBuilt()) {
                error = "scene " + name + ": its walkable surface has no mesh";
                return false;
            }
            if (!surface->SaveBaked(file)) {
                error = "cannot write " + file.string();
                return false;
            }
        }
    }
    return true;
}

}  // namespace contentgen
