// The menus come back over the last level's place, which stays loaded, and the showroom hangs
// under the game's hub at the world's origin: no renderer of any level may lie within reach of a
// showroom camera, or its ground and houses show behind the models on show.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/core/AssetPaths.h"
#include "game/procedures/SceneComponentTypes.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/RenderWorld.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/SceneManager.h"
#include "tests/content/ContentSupport.h"

namespace {

using namespace content_test;

// How far a point lies from a box (zero inside it).
float DistanceTo(const eng::Bounds& box, const eng::Vec3& p)
{
    return glm::length(glm::max(glm::abs(p - box.Center) - box.Extents, eng::Vec3(0.0f)));
}

bool Under(const eng::Transform& t, const eng::Transform& root)
{
    for (const eng::Transform* at = &t; at != nullptr; at = at->Parent())
        if (at == &root) return true;
    return false;
}

TEST(ShowroomPlaceTest, NoLevelLiesWithinReachOfAShowroomCamera)
{
    int levels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kAssets / "scenes" / "Levels")) {
        if (entry.path().extension() != ".json") continue;
        const std::string scene = "scenes/Levels/" + entry.path().filename().string();
        SCOPED_TRACE(scene);
        eng::Engine engine;
        eng::SceneManager scenes(engine, kAssets);
        game::RegisterSceneComponentTypes(scenes.Registry());
        std::string error;
        const auto showroom = eng::Prefab::Load(kAssets, game::AssetPaths::GetShowroomAsset(), error);
        ASSERT_TRUE(showroom) << error;
        const eng::Transform& stage = showroom->Instantiate(engine, scenes.Registry()).transform();
        const auto doc = eng::SceneLoader::ReadAsset(kAssets, scene, error);
        ASSERT_TRUE(doc) << error;
        eng::SceneLoader::Build(*doc, engine, scenes.Registry(), scene);

        std::vector<const eng::Camera*> cameras;
        for (const eng::Camera* camera : engine.Render().CamerasInOrder())
            if (Under(camera->transform(), stage)) cameras.push_back(camera);
        ASSERT_FALSE(cameras.empty());
        int drawn = 0;
        std::vector<std::string> inSight;
        for (const eng::Renderer* renderer : engine.Render().Renderers()) {
            if (Under(renderer->transform(), stage)) continue;
            ++drawn;
            const eng::Bounds box = renderer->WorldBounds();
            for (const eng::Camera* camera : cameras)
                if (DistanceTo(box, camera->transform().Position()) <= camera->FarClipPlane()) {
                    inSight.push_back(renderer->gameObject().Name());
                    break;
                }
        }
        EXPECT_TRUE(inSight.empty()) << inSight.size() << " of the level's renderers are within sight, the first "
                                     << inSight.front();
        EXPECT_GT(drawn, 0) << "the level draws nothing";
        ++levels;
    }
    EXPECT_GT(levels, 0);
}

}  // namespace
