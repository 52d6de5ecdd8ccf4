// An armed man's bullet that reaches the player: a red flash over the scope and nothing more; the
// player has no health to lose, so hits neither cost bullets nor end the level.
#include <gtest/gtest.h>

#include "game/targets/TerroristTarget.h"
#include "platform/ui/Image.h"
#include "tests/game/ui/battle/BattleHudFixture.h"

namespace {

using battle_test::BattleHud;
using game::LevelState;

float FlashAlpha(const BattleHud& hud) { return hud.Widget("HitFlash")->GetComponent<ui::Image>()->Alpha(); }

TEST(BattleHudHit, AHitFlashesRedOnlyWhileTheScopeIsOpen)
{
    BattleHud hud;
    ASSERT_NE(hud.Widget("HitFlash"), nullptr);

    game::TerroristTarget::OnBulletArrived(true);
    hud.Step();
    EXPECT_EQ(FlashAlpha(hud), 0.0f) << "no flash with the scope closed";

    hud.OpenScope();
    ASSERT_TRUE(hud.Form()->IsScopeOpen());
    game::TerroristTarget::OnBulletArrived(false);
    hud.Step();
    EXPECT_EQ(FlashAlpha(hud), 0.0f) << "a bullet that passes beside him shows nothing";

    // The hit reaches the HUD with the next frame's events.
    game::TerroristTarget::OnBulletArrived(true);
    hud.Step();
    const float start = FlashAlpha(hud);
    EXPECT_GT(start, 0.3f);
    EXPECT_LE(start, 0.45f);
    hud.StepSeconds(0.2f);
    EXPECT_GT(FlashAlpha(hud), 0.0f);
    EXPECT_LT(FlashAlpha(hud), start);
    hud.StepSeconds(0.25f);
    EXPECT_EQ(FlashAlpha(hud), 0.0f) << "faded out after 0.4 s";
}

TEST(BattleHudHit, ManyHitsRestartTheFlashAndLeaveBulletsAndLevelAlone)
{
    BattleHud hud;
    hud.OpenScope();
    ASSERT_TRUE(hud.Game().StepUntil([] { return test::Level().GetLevelState() == LevelState::Normal; }, 120));
    const int bullets = test::Level().CurLevelBulletCount();
    const LevelState state = test::Level().GetLevelState();
    float first = -1.0f;
    for (int i = 0; i < 30; ++i) {
        game::TerroristTarget::OnBulletArrived(true);
        hud.Step();
        if (first < 0.0f) first = FlashAlpha(hud);
        EXPECT_NEAR(FlashAlpha(hud), first, 1e-4f) << "hit " << i << " starts the flash again, never brighter";
        hud.Step(2);
    }
    EXPECT_GT(first, 0.3f);
    hud.StepSeconds(0.5f);
    EXPECT_EQ(FlashAlpha(hud), 0.0f);
    EXPECT_EQ(test::Level().CurLevelBulletCount(), bullets);
    EXPECT_EQ(test::Level().GetLevelState(), state);
}

}  // namespace
