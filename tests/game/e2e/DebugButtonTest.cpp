#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/data/tables/UIFormId.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/frame/ui/UIExtension.h"
#include "game/ui/menu/UIGMForm.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"
#include "tests/game/frame/ProcedureTestSupport.h"

namespace {

// With the debug switch the menu carries a debug button, and a tap on it opens the debug form;
// without it there is none.
TEST(DebugButton, TheSwitchPutsAButtonOverTheMenuThatOpensTheDebugForm)
{
    for (const bool debug : {true, false}) {
        SCOPED_TRACE(debug ? "--debug" : "no switch");
        game::LaunchOptions options;
        options.Debug = debug;
        test::TestGame game(options);
        test::ReadAssetsInUpdate(game);
        ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(game, 600));
        game.Step(30);  // the splash fades away
        ui::Node* button = game.App().UIRoot().Find("DebugButton");
        if (!debug) {
            EXPECT_EQ(button, nullptr);
            continue;
        }
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->ActiveInHierarchy());
        EXPECT_TRUE(game.App().UIRoot().Events().Tap("DebugButton"));
        game.Step(30);
        EXPECT_NE(game::UIExtension::GetUGuiForm(game::GameManager::UI(), game::UIFormId::UIGMForm), nullptr);
    }
}

}  // namespace
