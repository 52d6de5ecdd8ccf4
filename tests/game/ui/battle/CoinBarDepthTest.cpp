// Where the coin bar stands among the forms: over the menu and the HUD, under every pop-up opened
// over it (so a touch there reaches the pop-up), and over the result form, which brings it up for
// its payout, with the result chain's boxes over both.
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameManager.h"
#include "game/frame/ui/UIExtension.h"
#include "game/ui/battle/UIBattleForm.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/game/ui/battle/BattleHudFixture.h"
#include "tests/game/ui/battle/InLevelFormSupport.h"
#include "tests/game/ui/battle/ResultFormFixture.h"

namespace {

using game::UIFormId;

// Checks the stacking of the coin bar in two ways: by comparing the sorting orders of open forms,
// and by casting a ray at the bar's add-coin button to see which form answers. Order and
// ReachedAtAddCoin supply the two answers, so a wrong number and a wrong touch show up separately.
// The tests set up a menu, a running level and an ended level in turn. The helpers find forms
// through the static GameManager, so they need a running game and take no form as an argument.
constexpr const char* kAddCoin = "Safe/TopCoinBar/AddCoinButton";

// Gives -1 for a form that is not found, which loses to an order of zero or more, so a strict
// comparison fails when the form expected on top is missing.
int Order(UIFormId id)
{
    const game::UGuiForm* form = game::UIExtension::GetUGuiForm(game::GameManager::UI(), id);
    return form != nullptr ? form->GetSortingOrder() : -1;
}

// The form whose widget a touch on the bar's add-coin button reaches.
std::string ReachedAtAddCoin(test::TestGame& game)
{
    // The touch point is taken from the button itself, so the bar must be open even when another
    // form is expected to take the touch.
    const ui::Node* button = battle_test::FormWidget(UIFormId::UITopCoinForm, kAddCoin);
    if (button == nullptr) return "no bar";
    const glm::vec3 at = button->Transform().WorldPosition();
    const auto hit = game.App().UIRoot().Events().Raycast({at.x, at.y});
    if (!hit || hit->Node == nullptr) return "nothing";
    // Only these forms are told apart; a hit on a form outside the list ends as "another form", so
    // a new pop-up under test has to be added here.
    for (UIFormId id : {UIFormId::UITopCoinForm, UIFormId::UITaskForm, UIFormId::UIShopForm, UIFormId::UIGetCoinForm,
                        UIFormId::UIPauseForm}) {
        const game::UGuiForm* form = game::UIExtension::GetUGuiForm(game::GameManager::UI(), id);
        // The hit node may lie deep inside a form, so its parents are climbed until a form's root
        // is met. A form that is not open is null and ends the loop at once.
        for (const ui::Node* n = hit->Node; form != nullptr && n != nullptr; n = n->Parent())
            if (n == &form->CachedTransform()) return std::string(game::ToString(id));
    }
    return "another form";
}

TEST(CoinBarDepth, PopUpsOfTheMenuOpenOverTheBar)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    game.Step(30);
    // Either form may be up after the boot and could take the touch meant for the bar, so
    // whichever is open is closed before the first raycast.
    for (UIFormId id : {UIFormId::UISignInForm, UIFormId::UIOnlineBoxForm})
        if (game::UIExtension::HasUIForm(game::GameManager::UI(), id))
            game::UIExtension::CloseUIForm(game::GameManager::UI(), id);
    game.Step();
    ASSERT_GT(Order(UIFormId::UITopCoinForm), Order(UIFormId::UIMainNewForm)) << "the bar stands over the menu";
    EXPECT_EQ(ReachedAtAddCoin(game), "UITopCoinForm");
    // Each round ends with the pop-up closed and the bar touchable again, so the next one starts
    // from the same stack.
    for (UIFormId popUp : {UIFormId::UITaskForm, UIFormId::UIShopForm, UIFormId::UIGetCoinForm}) {
        SCOPED_TRACE(std::string(game::ToString(popUp)));
        game::UIExtension::OpenUIForm(game::GameManager::UI(), popUp);
        game.Step(30);
        ASSERT_GT(Order(popUp), Order(UIFormId::UITopCoinForm));
        EXPECT_EQ(ReachedAtAddCoin(game), std::string(game::ToString(popUp))) << "the pop-up takes the touch";
        game::UIExtension::CloseUIForm(game::GameManager::UI(), popUp);
        game.Step(2);
        EXPECT_EQ(ReachedAtAddCoin(game), "UITopCoinForm");
    }

    // A bar that opens while a pop-up is up stands under it as well.
    game::UIExtension::CloseUIForm(game::GameManager::UI(), UIFormId::UITopCoinForm);
    game::UIExtension::OpenUIForm(game::GameManager::UI(), UIFormId::UITaskForm);
    game.Step(2);
    // The opening order is the reverse of the loop's, so passing here cannot come from the later
    // form simply landing on top.
    game::UIExtension::OpenUIForm(game::GameManager::UI(), UIFormId::UITopCoinForm);
    game.Step(30);
    EXPECT_GT(Order(UIFormId::UITaskForm), Order(UIFormId::UITopCoinForm));
    EXPECT_EQ(ReachedAtAddCoin(game), "UITaskForm");
}

TEST(CoinBarDepth, InALevelThePauseCoversTheBar)
{
    battle_test::BattleHud hud;
    EXPECT_GT(Order(UIFormId::UITopCoinForm), Order(UIFormId::UIBattleForm));
    test::ChangeLevelState(hud.Game(), game::LevelState::Normal);
    hud.Form()->OpenPauseForm();
    hud.Step(30);
    EXPECT_GT(Order(UIFormId::UIPauseForm), Order(UIFormId::UITopCoinForm));
    EXPECT_EQ(ReachedAtAddCoin(hud.Game()), "UIPauseForm");
}

TEST(CoinBarDepth, TheResultBringsTheBarOverItselfAndItsBoxCoversBoth)
{
    result_test::ResultGame g;
    ASSERT_TRUE(g.EndLevel(1, true));
    g.Step(2);
    EXPECT_GT(Order(UIFormId::UITopCoinForm), Order(UIFormId::UIResultForm)) << "its payout flies there";
    // The box comes up some frames after the result form, so the test waits for it, at most 180
    // frames; its order read too early would be -1.
    ASSERT_TRUE(g.Game().StepUntil([] { return result_test::ResultGame::IsOpen(UIFormId::UIGunComBoxForm); }, 180));
    EXPECT_GT(Order(UIFormId::UIGunComBoxForm), Order(UIFormId::UITopCoinForm));
}

}  // namespace
