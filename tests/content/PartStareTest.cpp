// The refit camera, standing at a part's stare point, sees that part whole: every part a gun can
// take, fitted on that gun, projects inside the view with a margin on every side and big enough to
// make out, on the tallest and the squattest screens the gun cameras' field of view is made for.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "game/core/AssetPaths.h"
#include "game/data/tables/DRComponent.h"
#include "game/data/tables/DRGunShop.h"
#include "game/level/GunComponentEntity.h"
#include "game/level/NewGunEntity.h"
#include "game/level/ShopCameraEntity.h"
#include "game/models/GunPartKind.h"
#include "game/procedures/SceneComponentTypes.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/RenderWorld.h"
#include "platform/engine/SceneManager.h"
#include "tests/content/ContentSupport.h"

namespace {

using namespace content_test;
using game::AssetPaths;

// At least this much of the view's width and height stays clear on each side of the part.
constexpr float kMargin = 0.05f;
// And the part is no speck: it spans at least this much of the view across or up.
constexpr float kSpan = 0.15f;
// The showroom cameras' near plane.
constexpr float kNear = 0.05f;

struct Screen {
    int width, height;
};
// The shop's own shape, the shapes where its field of view widens, where it stops widening and
// beyond, and a squat tablet that keeps the narrow field of view.
constexpr std::array<Screen, 6> kScreens{
    {{1080, 1920}, {1080, 2340}, {1080, 2400}, {1080, 2520}, {1080, 2640}, {768, 1024}}};

// Where the mesh's box lands in the view of a camera at the stare point: its lowest and highest
// viewport corner, and the nearest depth.
struct Framing {
    glm::vec2 lo{1e9f}, hi{-1e9f};
    float nearest = 1e9f;
};

Framing Frame(const eng::Camera& camera, const eng::Renderer& renderer)
{
    const eng::Mesh* mesh = renderer.DrawnMesh();
    Framing f;
    if (mesh == nullptr) return f;
    const eng::Bounds box = mesh->GetBounds();
    const eng::Mat4 toWorld = renderer.transform().LocalToWorld();
    for (int corner = 0; corner < 8; ++corner) {
        const eng::Vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
        const eng::Vec3 v =
            camera.WorldToViewport(eng::Vec3(toWorld * eng::Vec4(box.Center + sign * box.Extents, 1.0f)));
        f.lo = glm::min(f.lo, glm::vec2(v));
        f.hi = glm::max(f.hi, glm::vec2(v));
        f.nearest = std::min(f.nearest, v.z);
    }
    return f;
}

testing::AssertionResult SeenWhole(const Framing& f)
{
    const auto failure = [&f] {
        return testing::AssertionFailure() << "the part spans " << f.lo.x << ".." << f.hi.x << " across and " << f.lo.y
                                           << ".." << f.hi.y << " up, " << f.nearest << " m off: ";
    };
    if (f.nearest <= kNear) return failure() << "it reaches behind the near plane";
    if (std::min(f.lo.x, f.lo.y) < kMargin || std::max(f.hi.x, f.hi.y) > 1.0f - kMargin)
        return failure() << "it reaches into the margin or out of the view";
    if (std::max(f.hi.x - f.lo.x, f.hi.y - f.lo.y) < kSpan) return failure() << "it is a speck";
    return testing::AssertionSuccess();
}

TEST(PartStareTest, EveryPartFittedOnEveryGunItTakesIsSeenWholeAndCentredFromItsStarePoint)
{
    eng::Engine engine;
    eng::SceneManager scenes(engine, kAssets);
    game::RegisterSceneComponentTypes(scenes.Registry());
    eng::Camera& camera = engine.CreateGameObject("RefitCamera").AddComponent<eng::Camera>();
    camera.SetNearClipPlane(kNear);

    std::map<int, game::NewGunEntity*> guns;
    const auto shop = LoadTable<game::DRGunShop>("GunShop");
    for (const auto* row : shop->GetAllDataRows()) {
        std::string error;
        const auto prefab = eng::Prefab::Load(kAssets, AssetPaths::GetGunModelAsset(row->ShopPath()), error);
        ASSERT_TRUE(prefab) << error;
        guns[row->Id()] = prefab->Instantiate(engine, scenes.Registry()).GetComponent<game::NewGunEntity>();
        ASSERT_NE(guns[row->Id()], nullptr) << row->ShopPath();
    }

    int seen = 0;
    const auto components = LoadTable<game::DRComponent>("Component");
    for (const auto* row : components->GetAllDataRows()) {
        if (row->ModelPath().empty() || !row->IsCanRefit()) continue;
        std::string error;
        const auto prefab = eng::Prefab::Load(kAssets, AssetPaths::GetComponentModelAsset(row->ModelPath()), error);
        ASSERT_TRUE(prefab) << error;
        auto* part = prefab->Instantiate(engine, scenes.Registry()).GetComponent<game::GunComponentEntity>();
        ASSERT_NE(part, nullptr) << row->ModelPath();
        ASSERT_NE(part->StarePoint(), nullptr) << row->ModelPath() << " has no stare point";
        ASSERT_FALSE(part->MeshRenderers().empty()) << row->ModelPath();
        const auto kind = static_cast<game::GunPartKind>(row->GunPart());
        for (const int gunId : row->ApplyToGunId()) {
            ASSERT_TRUE(guns.contains(gunId)) << row->ModelPath() << " names gun " << gunId;
            game::NewGunEntity& gun = *guns[gunId];
            gun.MountPart(kind, part);
            gun.RefreshLayout();
            ASSERT_EQ(part->transform().Parent(), gun.GetMount(kind)->ParentTransform()) << row->ModelPath();
            camera.transform().SetPosition(part->StarePoint()->Position());
            camera.transform().SetRotation(part->StarePoint()->Rotation());
            for (const Screen& s : kScreens) {
                engine.Render().SetScreenSize(s.width, s.height);
                camera.SetFieldOfView(game::ShopCameraEntity::GunCameraFov(float(s.width) / float(s.height)));
                EXPECT_TRUE(SeenWhole(Frame(camera, *part->MeshRenderers().front())))
                    << row->ModelPath() << " on gun " << gunId << ", " << s.width << "x" << s.height;
            }
            gun.MountPart(kind, nullptr);
            ++seen;
        }
    }
    EXPECT_GT(seen, 0);
}

}  // namespace
