// The rating pop-up: what the stars light and what submit and not now keep.
#include <gtest/gtest.h>

#include "game/data/progress/DataManagers.h"
#include "game/models/DataUIRemark.h"
#include "game/ui/menu/UICommentFrom.h"
#include "platform/ui/Image.h"
#include "tests/game/ui/menu/MenuFixture.h"

namespace {

using game::UICommentFrom;
using game::UIFormId;

// Counts the star images whose node is active. The rating counts from zero, so the expected result
// is Rating() + 1: a rating of 4 lights 5 stars.
int LitStars(const UICommentFrom& form)
{
    int lit = 0;
    for (int i = 0; i < UICommentFrom::STAR_COUNT; ++i) lit += form.StarImage(i)->GetNode().ActiveSelf() ? 1 : 0;
    return lit;
}

TEST(RatingForm, AStarLightsItselfAndThoseBeforeIt)
{
    menu_test::MenuGame menu;
    ASSERT_TRUE(menu.InMenu());
    UICommentFrom* form = menu.Open<UICommentFrom>(UIFormId::UICommentFrom);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Rating(), 4);
    EXPECT_EQ(LitStars(*form), 5) << "all lit at first";
    // The second star gives rating 1 and lights images 0 and 1; the three after it must go dark
    // again, as all five were lit before.
    ASSERT_TRUE(menu.Tap(*form, "Panel/btn_Star2"));
    EXPECT_EQ(form->Rating(), 1);
    EXPECT_EQ(LitStars(*form), 2);
    EXPECT_TRUE(form->StarImage(0)->GetNode().ActiveSelf());
    EXPECT_TRUE(form->StarImage(1)->GetNode().ActiveSelf());
    ASSERT_TRUE(menu.Tap(*form, "Panel/btn_Star5"));
    EXPECT_EQ(LitStars(*form), 5);
}

TEST(RatingForm, SubmitKeepsTheRatedMarkAcrossARestartAndNotNowKeepsNothing)
{
    menu_test::MenuGame menu;
    ASSERT_TRUE(menu.InMenu());
    UICommentFrom* form = menu.Open<UICommentFrom>(UIFormId::UICommentFrom);
    ASSERT_NE(form, nullptr);
    // Dropped so that the comparison below sees only the sound of the Not Now tap.
    menu.Sounds().clear();
    ASSERT_TRUE(menu.Tap(*form, "Panel/btn_NotNow"));
    EXPECT_EQ(menu.Sounds(), std::vector<game::UISoundId>{game::UISoundId::ui_viewClose});
    EXPECT_EQ(menu.Form<UICommentFrom>(UIFormId::UICommentFrom), nullptr);
    // The restart makes the check read saved progress instead of what is still in memory.
    menu.Restart();
    ASSERT_TRUE(menu.InMenu());
    EXPECT_FALSE(game::GetDataManager<game::DataUIRemark>()->Remarked() != 0);

    form = menu.Open<UICommentFrom>(UIFormId::UICommentFrom);
    ASSERT_NE(form, nullptr);
    // Even the lowest star counts as rated once submitted: the saved mark records that the player
    // answered, and the form is no longer due to pop up.
    ASSERT_TRUE(menu.Tap(*form, "Panel/btn_Star1"));
    ASSERT_TRUE(menu.Tap(*form, "Panel/btn_Submit"));
    EXPECT_EQ(menu.Form<UICommentFrom>(UIFormId::UICommentFrom), nullptr);
    menu.Restart();
    ASSERT_TRUE(menu.InMenu());
    EXPECT_TRUE(game::GetDataManager<game::DataUIRemark>()->Remarked() != 0);
    EXPECT_FALSE(game::GetDataManager<game::DataUIRemark>()->IsPopForm());
}

}  // namespace
