// The showcase's gun cameras take the shape of the real screen, and keep following it.
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/level/GunModelComponent.h"
#include "game/level/ShopCameraEntity.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderWorld.h"
#include "tests/game/ui/menu/MenuFixture.h"

namespace {

// Returns -1 when the shop entity or its main menu camera is missing. No real field of view is
// negative, so the checks fail with a readable value instead of a crash.
float MainMenuFov()
{
    const game::ShopCameraEntity* shop = game::GameManager::GunModel()->ShopCamera();
    const eng::Camera* camera = shop != nullptr ? shop->GetFormCamera(game::UIFormId::UIMainNewForm) : nullptr;
    return camera != nullptr ? camera->FieldOfView() : -1.0f;
}

TEST(ShowcaseScreen, ATallWindowWidensTheGunCamerasAndAResizeNarrowsThemAgain)
{
    test::TestGame game;
    // Set before the boot, so the cameras start out on the tall screen and the first check covers
    // their initial shape.
    game.App().Engine().Render().SetScreenSize(1080, 2340);
    ASSERT_TRUE(test::BootToMenu(game));
    ASSERT_TRUE(game.StepUntil([] { return game::GameManager::GunModel()->ShopCamera() != nullptr; }, 60));
    game.Step(2);
    EXPECT_FLOAT_EQ(MainMenuFov(), 28.0f);
    // Resized in the running game, with no new boot: two frames must be enough for the cameras to
    // follow.
    game.App().Engine().Render().SetScreenSize(1080, 1920);
    game.Step(2);
    EXPECT_FLOAT_EQ(MainMenuFov(), 23.0f);
}

}  // namespace
