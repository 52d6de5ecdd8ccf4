// The menus' 3D stage as the game loads it: the gun cameras' field of view by screen shape, a gun
// view showing only its own camera, mount and background, the hero view with its background
// picture filling its camera's view, and parts fitted to size.
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/level/GunModelComponent.h"
#include "game/level/CanvasRawImage.h"
#include "game/level/ShopCameraEntity.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Material.h"
#include "platform/engine/PrimitiveRenderer.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using game::ShopCameraEntity;
using game::UIFormId;

TEST(Showroom, GunCameraFieldOfViewFollowsTheScreenShape)
{
    const struct {
        float width, height, fov;
    } cases[] = {{1080, 1920, 23}, {1080, 2340, 28}, {1080, 2400, 28},
                 {1080, 2520, 30}, {768, 1024, 23},  {1080, 0, 23}};
    for (const auto& c : cases)
        EXPECT_EQ(ShopCameraEntity::GunCameraFov(c.width / c.height), c.fov) << c.width << " x " << c.height;
}

TEST(Showroom, AGunViewShowsOnlyItsCameraAndMountAndTheHeroViewKeepsThem)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    ASSERT_TRUE(game.StepUntil([] { return game::GameManager::GunModel()->ShopCamera() != nullptr; }, 30));
    ShopCameraEntity& shop = *game::GameManager::GunModel()->ShopCamera();
    shop.gameObject().SetActive(true);

    shop.ShowGunView(UIFormId::UIRefitGunForm);
    const game::ShowcaseView* refit = shop.GetShowcaseView(UIFormId::UIRefitGunForm);
    ASSERT_NE(refit, nullptr);
    EXPECT_TRUE(shop.GunRoot()->ActiveSelf());
    EXPECT_FALSE(shop.HeroRoot()->ActiveSelf());
    EXPECT_TRUE(refit->CurCamera->ActiveSelf());
    EXPECT_TRUE(refit->GunParent->ActiveSelf());
    const game::ShowcaseView* main = shop.GetShowcaseView(UIFormId::UIMainNewForm);
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->CurCamera->ActiveSelf());
    EXPECT_FALSE(main->GunParent->ActiveSelf());
    EXPECT_NEAR(glm::length(refit->CurCamera->transform().Position() - refit->CameraPos->transform().Position()), 0.0f,
                1e-4f)
        << "the camera takes the view's pose";
    int meshes = 0;
    for (const auto& mesh : shop.Backgrounds()) meshes += mesh->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(meshes, 1) << "exactly the view's background mesh";

    shop.ShowHeroView(UIFormId::UIHeroBoxForm);
    EXPECT_FALSE(shop.GunRoot()->ActiveSelf());
    EXPECT_TRUE(shop.HeroRoot()->ActiveSelf());
    EXPECT_TRUE(refit->CurCamera->ActiveSelf()) << "the last gun view's camera stays";

    // The hero view's background is the picture on its canvas, filmed by the view's camera: the
    // meshes go, and the picture's corners are the corners of that camera's view.
    const game::ShowcaseView* heroes = shop.GetShowcaseView(UIFormId::UIHeroBoxForm);
    ASSERT_NE(heroes, nullptr);
    ASSERT_NE(heroes->NeedShowBgCanvas.Get(), nullptr);
    for (const auto& mesh : shop.Backgrounds()) EXPECT_FALSE(mesh->ActiveSelf()) << mesh->Name();
    auto* image = shop.BackgroundImage()->GetComponent<game::CanvasRawImage>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->WorldCamera(), heroes->Camera());
    EXPECT_EQ(image->Texture(), heroes->Tex_Bg);
    eng::PrimitiveRenderer* picture = image->Picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->IsVisible());
    EXPECT_EQ(picture->GetMaterial()->GetTexture().asset, heroes->Tex_Bg);
    const eng::Mat4 world = picture->transform().LocalToWorld();
    const eng::Camera& camera = *heroes->Camera();
    for (const eng::Vec2 corner : {eng::Vec2(-0.5f, -0.5f), eng::Vec2(0.5f, 0.5f), eng::Vec2(0.5f, -0.5f)}) {
        const eng::Vec3 at = camera.WorldToViewport(eng::Vec3(world * eng::Vec4(corner, 0.0f, 1.0f)));
        EXPECT_NEAR(at.x, corner.x + 0.5f, 1e-3f);
        EXPECT_NEAR(at.y, corner.y + 0.5f, 1e-3f);
        EXPECT_GT(at.z, 2.0f) << "behind whatever the view shows";
    }
    shop.ShowGunView(UIFormId::UIRefitGunForm);
    EXPECT_FALSE(picture->IsVisible()) << "a gun view over the floor shows no picture";

    // A form without a view falls back on the parking mount.
    EXPECT_EQ(shop.GetGunParent(UIFormId::UISettingForm), shop.TempParent());
    EXPECT_EQ(shop.GetFormCamera(UIFormId::UISettingForm), nullptr);
    EXPECT_EQ(shop.GetFormCamera(UIFormId::UIRefitGunForm), refit->Camera());
}

}  // namespace
