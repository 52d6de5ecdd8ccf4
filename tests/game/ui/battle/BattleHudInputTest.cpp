// Touches on the battle HUD become the level's aim, scope and fire, and the scope's close plays out
// on real time before the level's action runs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/events/ShootCameraClosedEventArgs.h"
#include "game/models/DataLevel.h"
#include "game/models/DataPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "game/ui/battle/ScopeAnimator.h"
#include "tests/game/ui/battle/BattleHudFixture.h"

namespace {

using battle_test::BattleHud;
using game::LevelState;

void FireClose(std::function<void()> action)
{
    game::GameManager::Event()->Fire(nullptr, game::ShootCameraClosedEventArgs::Create(std::move(action)));
}

// The level controller opens the HUD with itself, and the HUD starts with the scope closed.
TEST(BattleHud, OpensWithTheLevelAndTheClosedLayout)
{
    BattleHud hud;
    game::UIBattleForm* form = hud.Form();
    ASSERT_NE(form, nullptr);
    EXPECT_NE(form->Controller(), nullptr);
    EXPECT_FALSE(form->IsScopeOpen());
    EXPECT_TRUE(hud.Shown("ClosedView"));
    EXPECT_FALSE(hud.Shown("ScopeView"));
    EXPECT_TRUE(hud.Shown("Crosshair/CrosshairImage"));
    // The aim cursor is the crosshair's centre on the screen.
    const glm::vec3 cursor = game::GetDataManager<game::DataPlayer>()->CursorScreenpoint();
    EXPECT_NEAR(cursor.x, 540.0f, 0.5f);
    EXPECT_NEAR(cursor.y, 960.0f, 0.5f);
}

// Two quick taps while the level waits for the scope open it once: two aim presses and two fires
// reach the level, one opening between them, and the level state moves on.
TEST(BattleHud, TwoQuickTapsWhileWaitingOpenTheScopeOnce)
{
    BattleHud hud;
    hud.WaitForScope();
    hud.Tap();
    hud.Tap();
    hud.Step();
    EXPECT_EQ(hud.log, (std::vector<std::string>{"aim", "open", "fire", "aim", "fire"}));
    EXPECT_EQ(test::Level().GetLevelState(), LevelState::OpenShootCam);
    game::UIBattleForm* form = hud.Form();
    EXPECT_TRUE(form->IsScopeOpen());
    EXPECT_TRUE(hud.Shown("ScopeView"));
    EXPECT_TRUE(hud.Shown("ScopeView/Lens"));
    EXPECT_FALSE(hud.Shown("ClosedView"));
}

// A touch while the level is doing something else is only an aim press and a fire.
TEST(BattleHud, ATouchOutsideTheWaitDoesNotOpenTheScope)
{
    BattleHud hud;
    test::ChangeLevelState(hud.Game(), LevelState::ProcessingArea);
    hud.Tap();
    hud.Step();
    EXPECT_EQ(hud.log, (std::vector<std::string>{"aim", "fire"}));
    EXPECT_FALSE(hud.Form()->IsScopeOpen());
    EXPECT_TRUE(hud.Shown("ClosedView"));
}

// The moving/resting signal of a drag, frame by frame: 'm' moves the finger, '.' holds it a frame.
TEST(BattleHud, DragSignalsFollowTheFingerAndItsRests)
{
    struct Case {
        const char* name;
        const char* script;
        std::vector<bool> expected;
    };
    const std::vector<Case> cases{
        // Moving every frame: the drag's beginning already counts as moving, and it never rests.
        {"never pauses", "mmmmmmmmmmmmmmmmmmmm", {}},
        // A rest in the middle, then moving again up to the lift: false is the last word.
        {"ends while moving", "mmmm.........mmmm", {true, false}},
        // The first move past the threshold begins the drag and nothing moves after it: the rest
        // comes after 0.06 s with no false before it.
        {"begins without moving", "m.........", {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleHud hud;
        glm::vec2 at = BattleHud::Middle();
        hud.Game().Press(at);
        for (const char* s = c.script; *s != '\0'; ++s) {
            if (*s == 'm') {
                hud.Game().Move(at, at + glm::vec2(30.0f, 0.0f));
                at.x += 30.0f;
            } else {
                hud.Step();
            }
        }
        hud.Game().Release(at);
        hud.Step(2);
        EXPECT_EQ(hud.inputs, c.expected);
    }
}

// A drag on the screen turns the view: each frame's move gives the look axes the window's mouse
// would, while the HUD hears the same drag.
TEST(BattleHud, ADragFeedsTheLookAxesAsTheWindowDoes)
{
    BattleHud hud;
    const glm::vec2 from = BattleHud::Middle();
    hud.Game().Press(from);
    hud.Game().Move(from, from + glm::vec2(40.0f, -10.0f));
    const glm::vec2 axes = hud.Game().App().Engine().GetInput().LookAxes();
    EXPECT_FLOAT_EQ(axes.x, 40.0f * eng::Input::kLookAxisPerPixel);
    EXPECT_FLOAT_EQ(axes.y, -10.0f * eng::Input::kLookAxisPerPixel);
    hud.Game().Release(from + glm::vec2(40.0f, -10.0f));
    EXPECT_EQ(hud.Game().App().Engine().GetInput().LookAxes(), glm::vec2(0.0f));
    hud.Step();
    EXPECT_EQ(hud.log, (std::vector<std::string>{"aim", "fire"}));
}

// The close event's action runs, and the closed layout returns, 0.5 s of real time after the
// event arrives, also in slow motion; without an action the close still plays out.
TEST(BattleHud, TheCloseRunsItsActionHalfASecondOfRealTimeLater)
{
    for (const float speed : {1.0f, 0.1f}) {
        for (const bool withAction : {true, false}) {
            SCOPED_TRACE(testing::Message() << "speed " << speed << (withAction ? ", action" : ", none"));
            BattleHud hud;
            hud.OpenScope();
            hud.Game().App().Engine().SetTimeScale(speed);
            int runs = 0;
            FireClose(withAction ? std::function<void()>([&runs] { ++runs; }) : nullptr);
            hud.Step();  // delivered
            game::UIBattleForm* form = hud.Form();
            EXPECT_FALSE(form->IsScopeOpen());
            EXPECT_TRUE(form->IsScopeClosing());
            auto* animator = hud.Widget("ScopeView/Lens")->GetComponent<game::ScopeAnimator>();
            EXPECT_TRUE(animator->CloseFlag());
            hud.StepSeconds(0.45f);
            EXPECT_EQ(runs, 0);
            EXPECT_TRUE(hud.Shown("ScopeView"));
            hud.StepSeconds(0.1f);
            EXPECT_EQ(runs, withAction ? 1 : 0);
            EXPECT_FALSE(form->IsScopeClosing());
            EXPECT_TRUE(hud.Shown("ClosedView"));
            EXPECT_FALSE(hud.Shown("ScopeView"));
        }
    }
}

// A second close while the first one's countdown runs does not lose the first action: it runs at
// once, and the second one at the end of the countdown.
TEST(BattleHud, ASecondCloseDuringTheCountdownRunsTheFirstActionAtOnce)
{
    BattleHud hud;
    hud.OpenScope();
    std::vector<int> runs;
    FireClose([&runs] { runs.push_back(1); });
    hud.Step();
    hud.StepSeconds(0.2f);
    FireClose([&runs] { runs.push_back(2); });
    hud.Step();
    EXPECT_EQ(runs, std::vector<int>{1});
    hud.StepSeconds(0.6f);
    EXPECT_EQ(runs, (std::vector<int>{1, 2}));
}

// Once the close has played out the level may wait again, and the next touch opens the scope again.
TEST(BattleHud, TheScopeOpensAgainAfterAClose)
{
    BattleHud hud;
    hud.OpenScope();
    FireClose(nullptr);
    hud.Step();
    hud.StepSeconds(0.6f);
    hud.log.clear();
    hud.OpenScope();
    EXPECT_EQ(hud.log, (std::vector<std::string>{"aim", "open", "fire"}));
    EXPECT_TRUE(hud.Form()->IsScopeOpen());
}

}  // namespace
