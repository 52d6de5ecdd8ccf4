#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/data/tables/UIFormId.h"
#include "game/frame/ui/UIExtension.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/ui/menu/UIGMForm.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"
#include "tests/game/frame/ProcedureTestSupport.h"

namespace {

// With the debug switch the main menu shows its debug button, and a tap on it opens the debug
// form; without it the button stays hidden.
TEST(DebugButton, TheSwitchShowsTheMainMenusDebugButtonThatOpensTheDebugForm)
{
    for (const bool debug : {true, false}) {
        SCOPED_TRACE(debug ? "--debug" : "no switch");
        game::LaunchOptions options;
        options.Debug = debug;
        test::TestGame game(options);
        test::ReadAssetsInUpdate(game);
        ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(game, 600));
        game.Step(60);  // the splash and the menu's fade run out
        const game::UGuiForm* menu =
            game::UIExtension::GetUGuiForm(game::GameManager::UI(), game::UIFormId::UIMainNewForm);
        ASSERT_NE(menu, nullptr);
        ui::Node* button = menu->CachedTransform().Find("m_GM");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->ActiveInHierarchy(), debug);
        if (!debug) continue;
        const glm::vec3 at = button->Transform().WorldPosition();
        EXPECT_TRUE(game.App().UIRoot().Events().Tap(glm::vec2(at.x, at.y)));
        game.Step(30);
        EXPECT_NE(game::UIExtension::GetUGuiForm(game::GameManager::UI(), game::UIFormId::UIGMForm), nullptr);
    }
}

}  // namespace
