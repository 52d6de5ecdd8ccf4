// The HUD's level-state widgets: the target strip taking kills off one after another, the kill
// banner and head-kill tip, the level timer, the tutorial's touch, and what a close leaves behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/events/BulletCountChangeEventArgs.h"
#include "game/events/PlayerMoveToNewAreaFinishEventArgs.h"
#include "game/events/TargetKilledEventArgs.h"
#include "game/models/LevelSession.h"
#include "game/models/DataLevel.h"
#include "game/models/DataScene.h"
#include "game/models/DataUIGuidance.h"
#include "platform/engine/Engine.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/battle/BattleHudFixture.h"

namespace {

using battle_test::BattleHud;
using battle_test::LevelSetup;
using game::KillKind;
using game::TargetType;

// The kinds the strip shows for level 1, in strip order (as the HUD sorts them).
std::vector<TargetType> StripKinds()
{
    const game::DataLevel& level = test::Level();
    const int scene = level.GetCurLevelData()->GetSceneData()->GetId();
    return game::GetDataManager<game::DataScene>()->GetLevelWaveTargetTypeExceptDontShoot(
        scene, level.GetCurLevelSceneAreaIndex());
}

void Kill(TargetType kind, std::vector<KillKind> kinds)
{
    game::GameManager::Event()->Fire(
        nullptr, game::TargetKilledEventArgs::Create(kind, std::make_shared<const std::vector<KillKind>>(kinds)));
}

std::string Text(const BattleHud& hud, std::string_view path)
{
    return hud.Widget(path)->GetComponent<ui::Text>()->GetText();
}
std::string Sprite(const BattleHud& hud, std::string_view path)
{
    return hud.Widget(path)->GetComponent<ui::Image>()->SpriteName();
}

// Every tween of the form's widgets.
int FormTweens(const BattleHud& hud)
{
    int running = 0;
    std::vector<const ui::Node*> stack{&hud.Form()->CachedTransform()};
    while (!stack.empty()) {
        const ui::Node* node = stack.back();
        stack.pop_back();
        running += tween::TweenManager::Current()->IsTweening(node) ? 1 : 0;
        for (std::size_t i = 0; i < node->ComponentCount(); ++i)
            running += tween::TweenManager::Current()->IsTweening(&node->ComponentAt(i)) ? 1 : 0;
        for (std::size_t i = 0; i < node->ChildCount(); ++i) stack.push_back(node->Child(i));
    }
    return running;
}

// The strip holds the level's targets; two kills in one frame take two icons off in order, the
// second starting when the first icon's hide has ended, 0.3 s later.
TEST(BattleHudStrip, TwoKillsInOneFrameLeaveOneAfterTheOther)
{
    BattleHud hud;
    const std::vector<TargetType> kinds = StripKinds();
    ASSERT_GE(kinds.size(), 2u);
    const std::size_t icons = hud.Form()->DisplayedIconCount();
    EXPECT_EQ(icons, kinds.size());
    EXPECT_FLOAT_EQ(hud.Widget("Hud/TargetBorder")->Transform().SizeDelta().x, 72.0f * static_cast<float>(icons));

    Kill(kinds[0], {KillKind::Normal});
    Kill(kinds[1], {KillKind::Normal});
    hud.Step();
    EXPECT_EQ(hud.Form()->DisplayedIconCount(), icons - 1);
    hud.StepSeconds(0.2f);
    EXPECT_EQ(hud.Form()->DisplayedIconCount(), icons - 1) << "the second waits for the first hide";
    hud.StepSeconds(0.15f);
    EXPECT_EQ(hud.Form()->DisplayedIconCount(), icons - 2);
    if (icons > 2) {
        EXPECT_FLOAT_EQ(hud.Widget("Hud/TargetBorder")->Transform().SizeDelta().x,
                        72.0f * static_cast<float>(icons - 2));
    } else {
        EXPECT_FALSE(hud.Shown("Hud/TargetBorder")) << "the last icon took the border with it";
    }
    EXPECT_TRUE(hud.Form()->KilledQueue().empty());
}

// A kill of a kind the strip does not show is logged and skipped at once, so the next kill still
// takes its icon off.
TEST(BattleHudStrip, AKillWithoutAnIconDoesNotStallTheStrip)
{
    BattleHud hud;
    const std::vector<TargetType> kinds = StripKinds();
    const std::size_t icons = hud.Form()->DisplayedIconCount();
    TargetType missing = TargetType::TargetCar;
    ASSERT_EQ(std::count(kinds.begin(), kinds.end(), missing), 0);
    Kill(missing, {KillKind::Normal});
    hud.Step();
    EXPECT_GE(hud.Game().Log().Count(fw::LogLevel::Error, "no icon left for target kind"), 1u);
    EXPECT_EQ(hud.Form()->DisplayedIconCount(), icons);
    hud.StepSeconds(0.5f);
    Kill(kinds[0], {KillKind::Normal});
    hud.Step();
    EXPECT_EQ(hud.Form()->DisplayedIconCount(), icons - 1);
    // The last icon leaving hides the border and the level caption.
    for (std::size_t i = 1; i < kinds.size(); ++i) {
        hud.StepSeconds(0.4f);
        Kill(kinds[i], {KillKind::Normal});
        hud.Step();
    }
    hud.StepSeconds(0.4f);
    EXPECT_EQ(hud.Form()->DisplayedIconCount(), 0u);
    EXPECT_FALSE(hud.Shown("Hud/TargetBorder"));
    EXPECT_FALSE(hud.Shown("Hud/LevelTxt"));
}

// The banner shows the double-kill pair before the head-kill pair before the kill's first kind,
// for 1 s of real time even in slow motion; a head kill shows the head-kill mark, and the distance
// tip only when the shot was the kill shot.
TEST(BattleHudStrip, TheBannerAndTheHeadKillTipFollowTheKillKinds)
{
    struct Case {
        std::vector<KillKind> kinds;
        bool killShot;
        const char* banner;
        bool headMark;
        bool tip;
    };
    const std::vector<Case> cases{
        {{KillKind::Normal}, false, "banner_kill", false, false},
        {{KillKind::HeadKill}, false, "banner_head_kill", true, false},
        {{KillKind::Normal, KillKind::HeadKill, KillKind::DoubleKill}, false, "banner_double_kill", true, false},
        {{KillKind::HeadKill}, true, "banner_head_kill", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.banner << (c.killShot ? ", kill shot" : ""));
        BattleHud hud;
        hud.Game().App().Engine().SetTimeScale(0.1f);
        test::Level().CurrentLevel()->IsKillCamShot = c.killShot;
        Kill(StripKinds()[0], c.kinds);
        hud.Step();
        hud.StepSeconds(0.3f);
        EXPECT_TRUE(hud.Shown("Hud/KillBanner"));
        EXPECT_EQ(Sprite(hud, "Hud/KillBanner/BannerText"), c.banner);
        EXPECT_EQ(hud.Shown("Hud/HeadKill"), c.headMark);
        const float tipScale = hud.Widget("Hud/HeadKillTip")->Transform().LocalScale().x;
        EXPECT_FLOAT_EQ(tipScale, c.tip ? 1.0f : 0.0f);
        if (c.tip) {
            EXPECT_NE(Text(hud, "Hud/HeadKillTip").find("0"), std::string::npos);
        }
        hud.StepSeconds(0.8f);
        EXPECT_FALSE(hud.Shown("Hud/KillBanner")) << "1 s of real time";
        EXPECT_FALSE(hud.Shown("Hud/HeadKill"));
    }
}

// On a time level the timer's text and bar change only while the scope is open; a level without a
// time shows its mission text and a full bar; a time level of no length shows an empty bar.
TEST(BattleHudTimer, TheTimerMovesOnlyWhileTheScopeIsOpen)
{
    {
        BattleHud hud(LevelSetup{.levelTime = 100.0f});
        EXPECT_EQ(Text(hud, "Hud/Timer/TimeText"), "Time 100");
        // The level's clock runs while it plays (Normal).
        test::ChangeLevelState(hud.Game(), game::LevelState::Normal);
        test::Level().SetLevelTime(10.0f);
        hud.StepSeconds(0.5f);
        EXPECT_EQ(Text(hud, "Hud/Timer/TimeText"), "Time 100") << "closed: unchanged";
        EXPECT_FLOAT_EQ(hud.Widget("Hud/Timer/TimeBack/TimeBar")->Transform().LocalScale().x, 1.0f);
        hud.OpenScope();
        test::ChangeLevelState(hud.Game(), game::LevelState::Normal);
        hud.StepSeconds(0.1f);
        EXPECT_EQ(Text(hud, "Hud/Timer/TimeText"), "Time 90");
        const float moving = hud.Widget("Hud/Timer/TimeBack/TimeBar")->Transform().LocalScale().x;
        EXPECT_LT(moving, 1.0f);
        EXPECT_GT(moving, 0.9f) << "the bar moves by the frame's game time";
        hud.StepSeconds(8.0f);
        // The level controller runs the level's clock while the scope is open; the bar shows it.
        const float left = 1.0f - test::Level().CurLevelTime() / test::Level().LevelLoseTime();
        EXPECT_NEAR(hud.Widget("Hud/Timer/TimeBack/TimeBar")->Transform().LocalScale().x, left, 0.01f);
    }
    {
        BattleHud hud(LevelSetup{.levelTime = -1.0f});
        EXPECT_EQ(Text(hud, "Hud/Timer/TimeText"), "Mission targets");
        EXPECT_FLOAT_EQ(hud.Widget("Hud/Timer/TimeBack/TimeBar")->Transform().LocalScale().x, 1.0f);
    }
    {
        BattleHud hud(LevelSetup{.levelTime = 0.0f});
        EXPECT_EQ(hud.Widget("Hud/Timer/TimeBack/TimeBar")->Transform().LocalScale().x, 0.0f);
    }
}

// With the tutorial unfinished, arriving in an area starts the 0.5 s guide timer; a touch before
// it fires finishes the tutorial and the overlay is never asked for.
TEST(BattleHudTutorial, ATouchSoonAfterArrivingFinishesTheTutorial)
{
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touched" : "untouched");
        BattleHud hud({.tutorialDone = false});
        auto* guidance = game::GetDataManager<game::DataUIGuidance>();
        guidance->SetLeadStage(game::LeadStage::DragShoot);
        game::UIExtension::CloseUIForm(game::GameManager::UI(), game::UIFormId::UIGuidanceForm);
        hud.Step();
        ASSERT_FALSE(guidance->GetIsFinishLead());
        game::GameManager::Event()->Fire(nullptr, game::PlayerMoveToNewAreaFinishEventArgs::Create());
        hud.Step();
        hud.StepSeconds(0.2f);
        if (touch) hud.Tap();
        hud.StepSeconds(0.5f);
        EXPECT_EQ(guidance->GetIsFinishLead(), touch);
        EXPECT_EQ(guidance->GetLeadStage(), touch ? game::LeadStage::Finish : game::LeadStage::DragShoot);
        // The overlay opens when the timer fires.
        EXPECT_EQ(game::UIExtension::HasUIForm(game::GameManager::UI(), game::UIFormId::UIGuidanceForm), !touch);
    }
}

// Leaving the level while every animation runs: nothing of the form is left running, its bullet
// images are gone, and the next level opens it afresh.
TEST(BattleHudLife, LeavingTheLevelStopsEverythingAndTheNextLevelRebuilds)
{
    BattleHud hud;
    test::Level().CurrentLevel()->IsKillCamShot = true;
    const std::vector<TargetType> kinds = StripKinds();
    hud.OpenScope();
    Kill(kinds[0], {KillKind::HeadKill});
    Kill(kinds[1], {KillKind::Normal});
    test::Level().RecudeBullet();
    game::GameManager::Event()->Fire(nullptr, game::BulletCountChangeEventArgs::Create(3, true));
    hud.Step();
    game::UIBattleForm* form = hud.Form();
    ASSERT_NE(form, nullptr);
    ASSERT_GT(FormTweens(hud), 0);

    test::ChangeLevelState(hud.Game(), game::LevelState::Exit);
    ASSERT_TRUE(test::InProcedure<game::ProcedureMenu>(hud.Game()));
    EXPECT_EQ(hud.Form(), nullptr);
    EXPECT_FALSE(form->Available());
    EXPECT_EQ(form->BulletImageCount(), 0u);
    EXPECT_EQ(form->CachedTransform().Find("Hud/Bullets/Container/Bullet0"), nullptr);
    // What runs on the closed form's widgets, and which of them show.
    const auto state = [form] {
        std::pair<int, std::vector<bool>> seen{0, {}};
        std::vector<const ui::Node*> stack{&form->CachedTransform()};
        while (!stack.empty()) {
            const ui::Node* node = stack.back();
            stack.pop_back();
            seen.first += tween::TweenManager::Current()->IsTweening(node) ? 1 : 0;
            seen.second.push_back(node->ActiveSelf());
            for (std::size_t i = 0; i < node->ChildCount(); ++i) stack.push_back(node->Child(i));
        }
        return seen;
    };
    const auto closed = state();
    EXPECT_EQ(closed.first, 0);
    const ui::Node* banner = form->CachedTransform().Find("Hud/KillBanner");
    ASSERT_TRUE(banner != nullptr && banner->ActiveSelf()) << "the banner's timer would hide it";
    hud.StepSeconds(2.0f);  // timers that were not cancelled would have fired by now
    EXPECT_EQ(state(), closed) << "nothing reached the closed form";

    ASSERT_TRUE(test::EnterLevel(hud.Game(), 1));
    hud.Step(30);
    ASSERT_NE(hud.Form(), nullptr);
    EXPECT_EQ(hud.Form()->BulletImageCount(), 7u);
    EXPECT_EQ(hud.Form()->DisplayedIconCount(), kinds.size());
    EXPECT_FALSE(hud.Form()->IsScopeOpen());
    EXPECT_FALSE(hud.Shown("Hud/KillBanner"));
    EXPECT_TRUE(hud.Shown("ClosedView"));
}

}  // namespace
