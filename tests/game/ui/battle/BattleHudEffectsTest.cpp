// The HUD's particle effects: a burst with its sparks at every shot, and when an armed man's bullet
// reaches the player a red splash at one of three places, only while the scope is open; the player
// has no health to lose, so hits neither cost bullets nor end the level. Every effect draws on a
// canvas just above the HUD's, at every open and depth change.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/core/GameManager.h"
#include "game/events/PlayerShootEventArgs.h"
#include "game/events/ShootCameraClosedEventArgs.h"
#include "game/frame/ui/UIExtension.h"
#include "game/targets/TerroristTarget.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ParticleGraphic.h"
#include "tests/game/ui/battle/BattleHudFixture.h"

namespace {

using battle_test::BattleHud;
using game::LevelState;

const char* const kHits[] = {"HitParticle0", "HitParticle1", "HitParticle2"};

// Particles in the air of an effect and of the effects under it.
std::size_t InTheAir(const BattleHud& hud, const char* path)
{
    const ui::Node* node = hud.Widget(path);
    if (node == nullptr) return 0;
    std::size_t n = 0;
    for (const ui::ParticleGraphic* g : node->GetComponentsInChildren<ui::ParticleGraphic>(true))
        n += g->ParticleCount();
    return n;
}

std::size_t HitsInTheAir(const BattleHud& hud)
{
    std::size_t n = 0;
    for (const char* hit : kHits) n += InTheAir(hud, hit);
    return n;
}

void ExpectAboveTheForm(const BattleHud& hud)
{
    const int order = hud.Form()->GetSortingOrder();
    for (const char* path : {"MuzzleParticle", kHits[0], kHits[1], kHits[2]}) {
        SCOPED_TRACE(path);
        const ui::Node* node = hud.Widget(path);
        ASSERT_NE(node, nullptr);
        const ui::Canvas* canvas = node->GetComponent<ui::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(canvas->OverrideSorting());
        EXPECT_EQ(canvas->SortingOrder(), order + 1);
    }
}

TEST(BattleHudEffects, AShotPlaysTheBurstWithItsSparksForAFlashOfAShotAboveTheForm)
{
    BattleHud hud;
    ExpectAboveTheForm(hud);
    ASSERT_NE(hud.Widget("MuzzleParticle/MuzzleSparks"), nullptr);
    EXPECT_EQ(InTheAir(hud, "MuzzleParticle"), 0u);

    game::GameManager::Event()->Fire(nullptr, game::PlayerShootEventArgs::Create(1));
    hud.Step(2);
    EXPECT_GT(InTheAir(hud, "MuzzleParticle/MuzzleSparks"), 0u) << "the sparks play with the burst";
    EXPECT_GT(InTheAir(hud, "MuzzleParticle"), InTheAir(hud, "MuzzleParticle/MuzzleSparks"));
    hud.StepSeconds(0.15f);
    EXPECT_EQ(InTheAir(hud, "MuzzleParticle"), 0u) << "gone within the 0.12 s of a shot's flash";

    // Brought up over another form of its group, then left alone again, the HUD changes depth twice;
    // the effects follow.
    const int before = hud.Form()->GetSortingOrder();
    game::UIExtension::OpenUIForm(game::GameManager::UI(), game::UIFormId::UIGunShopForm);
    hud.Step(2);
    game::GameManager::UI()->RefocusUIForm(hud.Form()->GetUIForm());
    hud.Step(2);
    ASSERT_NE(hud.Form()->GetSortingOrder(), before);
    ExpectAboveTheForm(hud);
    game::UIExtension::CloseUIForm(game::GameManager::UI(), game::UIFormId::UIGunShopForm);
    hud.Step(2);
    EXPECT_EQ(hud.Form()->GetSortingOrder(), before);
    ExpectAboveTheForm(hud);
}

TEST(BattleHudEffects, AHitSplashesRedOnlyWhileTheScopeIsOpenAndTheScopeCloseStopsIt)
{
    BattleHud hud;
    game::TerroristTarget::OnBulletArrived(true);
    hud.Step(2);
    EXPECT_EQ(HitsInTheAir(hud), 0u) << "nothing with the scope closed";

    hud.OpenScope();
    ASSERT_TRUE(hud.Form()->IsScopeOpen());
    game::TerroristTarget::OnBulletArrived(false);
    hud.Step(2);
    EXPECT_EQ(HitsInTheAir(hud), 0u) << "a bullet that passes beside him shows nothing";

    // The hit reaches the HUD with the next frame's events; one place splashes.
    game::TerroristTarget::OnBulletArrived(true);
    hud.Step(2);
    int splashing = 0;
    for (const char* hit : kHits) splashing += InTheAir(hud, hit) > 0 ? 1 : 0;
    EXPECT_EQ(splashing, 1);
    hud.StepSeconds(0.2f);
    EXPECT_GT(HitsInTheAir(hud), 0u);
    hud.StepSeconds(0.25f);
    EXPECT_EQ(HitsInTheAir(hud), 0u) << "gone after 0.4 s";

    // The level closes the scope: what is in the air goes at once.
    game::TerroristTarget::OnBulletArrived(true);
    hud.Step(2);
    ASSERT_GT(HitsInTheAir(hud), 0u);
    game::GameManager::Event()->Fire(nullptr, game::ShootCameraClosedEventArgs::Create(nullptr));
    hud.Step();
    EXPECT_FALSE(hud.Form()->IsScopeOpen());
    EXPECT_EQ(HitsInTheAir(hud), 0u);
}

TEST(BattleHudEffects, ManyHitsRestartASplashAtEveryPlaceAndLeaveBulletsAndLevelAlone)
{
    BattleHud hud;
    hud.OpenScope();
    ASSERT_TRUE(hud.Game().StepUntil([] { return test::Level().GetLevelState() == LevelState::Normal; }, 120));
    const int bullets = test::Level().CurLevelBulletCount();
    const LevelState state = test::Level().GetLevelState();
    std::set<std::string> played;
    std::size_t mostAtOnePlace = 0;
    for (int i = 0; i < 30; ++i) {
        game::TerroristTarget::OnBulletArrived(true);
        hud.Step();
        for (const char* hit : kHits) {
            const std::size_t n = InTheAir(hud, hit);
            if (n > 0) played.insert(hit);
            mostAtOnePlace = std::max(mostAtOnePlace, n);
        }
        hud.Step(2);
    }
    EXPECT_EQ(played.size(), 3u) << "the place is chosen at random among the three";
    // A splash played again starts over: one run's particles at a place, never two on top.
    const ui::Node* one = hud.Widget(kHits[0]);
    std::size_t oneRun = 0;
    for (const ui::ParticleGraphic* g : one->GetComponentsInChildren<ui::ParticleGraphic>(true))
        oneRun += static_cast<std::size_t>(g->Settings()->Bursts.front().Count);
    EXPECT_LE(mostAtOnePlace, oneRun);
    hud.StepSeconds(0.5f);
    EXPECT_EQ(HitsInTheAir(hud), 0u);
    EXPECT_EQ(test::Level().CurLevelBulletCount(), bullets);
    EXPECT_EQ(test::Level().GetLevelState(), state);
}

}  // namespace
