#include <gtest/gtest.h>

#include "game/frame/widgets/ButtonCustom.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"
#include "tests/support/TestGame.h"

namespace {

// The window loses the focus while a finger holds a pressed-scale button down: the release the
// window never reports must still come, through the game's own focus handler.
TEST(Focus, AButtonHeldWhileTheGameLosesFocusIsReleased)
{
    test::TestGame game;
    game.Step(2);
    ui::UIRoot& root = game.App().UIRoot();
    ui::Node& node = root.RootNode().AddChild("held");
    node.Transform().SetSizeDelta({300.0f, 120.0f});
    // Above the start's covers, as a form's canvas would be.
    auto& canvas = node.AddComponent<ui::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(1'000'000);
    node.AddComponent<ui::Image>();
    auto& button = node.AddComponent<game::ButtonCustom>();
    button.SetIsDownScale(true);
    button.SetDownScale(0.9f);
    button.SetScaleSpeed(10.0f);
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; });

    root.Events().PointerDown(*root.Events().ScreenPointOf("held"));
    game.Step(3);
    ASSERT_LT(node.Transform().LocalScale().x, 1.0f);

    game.App().Focus(false);
    EXPECT_FLOAT_EQ(node.Transform().LocalScale().x, 1.0f);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_FALSE(root.Events().IsPointerDown());
    game.App().Focus(true);
    game.Step(3);
    EXPECT_FLOAT_EQ(node.Transform().LocalScale().x, 1.0f);
    EXPECT_EQ(clicks, 0);  // a gesture the focus loss cut off is no click
    node.Destroy();
}

}  // namespace
