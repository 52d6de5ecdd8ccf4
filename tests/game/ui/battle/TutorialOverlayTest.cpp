// The first battle's tutorial overlay on a fresh install: when it opens, what a tap outside and
// inside its opening does, what keeps it shut, and its start prompt.
#include <gtest/gtest.h>

#include <vector>

#include "game/events/AimPressEventArgs.h"
#include "game/events/FirePressEventArgs.h"
#include "game/events/PlayerMoveToNewAreaFinishEventArgs.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataUIGuidance.h"
#include "game/ui/battle/UIBattleForm.h"
#include "game/ui/battle/UIGuidanceForm.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/game/ui/battle/InLevelFormSupport.h"

namespace {

using game::LeadStage;
using game::UIFormId;
using game::UIGuidanceForm;

// Looked up anew on each call, so the test that restarts the game reads the data of the new run
// and not a stale pointer.
game::DataUIGuidance& Guidance() { return *game::GetDataManager<game::DataUIGuidance>(); }
UIGuidanceForm* Overlay() { return battle_test::OpenForm<UIGuidanceForm>(UIFormId::UIGuidanceForm); }
// Also false when the overlay is closed, so a false result says something about a prompt only once
// the overlay is known to be open.
bool Shown(const char* path)
{
    const ui::Node* node = battle_test::FormWidget(UIFormId::UIGuidanceForm, path);
    return node != nullptr && node->ActiveInHierarchy();
}
game::UIBattleForm* Hud() { return battle_test::OpenForm<game::UIBattleForm>(UIFormId::UIBattleForm); }

class TutorialOverlay : public ::testing::Test {
protected:
    TutorialOverlay()
    {
        // An EXPECT, since gtest's ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(test::BootToMenu(game));
        fw::EventComponent* events = game::GameManager::Event();
        ids.push_back(events->Subscribe<game::PlayerMoveToNewAreaFinishEventArgs>(
            [this](const void*, const game::PlayerMoveToNewAreaFinishEventArgs&) {
                // Keeps the first arrival; later areas do not move it.
                if (arrivalFrame < 0) arrivalFrame = frame;
            }));
        // Both presses go into one list, so the order in which they arrive can be checked.
        ids.push_back(events->Subscribe<game::AimPressEventArgs>(
            [this](const void*, const game::AimPressEventArgs&) { log.push_back("aim"); }));
        ids.push_back(events->Subscribe<game::FirePressEventArgs>(
            [this](const void*, const game::FirePressEventArgs&) { log.push_back("fire"); }));
    }
    ~TutorialOverlay() override
    {
        if (fw::EventComponent* events = game::GameManager::Event())
            for (auto id : ids) events->Unsubscribe(id);
    }
    // The count goes up after the game has stepped, so an event raised during a step sees the
    // number from before it. An arrival in the step from 100 to 101 is stored as 100. Frames run
    // on the game directly are not counted.
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            game.Step();
            ++frame;
        }
    }
    // Steps until the player has arrived in the first area.
    bool Arrive()
    {
        // Gives up after 900 frames, 15 s at 60 a second. If the arrival came while the level was
        // being entered, the loop does not run at all.
        for (int i = 0; i < 900 && arrivalFrame < 0; ++i) Step();
        return arrivalFrame >= 0;
    }
    // Taps a point on the screen rather than a named widget, so whatever lies on top there takes
    // the touch. The result tells whether anything did.
    bool TapAt(glm::vec2 point)
    {
        const bool hit = game.App().UIRoot().Events().Tap(point);
        Step();
        return hit;
    }

    test::TestGame game;
    int frame = 0;
    // Negative until the player has arrived.
    int arrivalFrame = -1;
    std::vector<std::string> log;
    std::vector<fw::SubscriptionId> ids;
};

TEST_F(TutorialOverlay, OpensAfterTheFirstArrivalAndTakesTheShotOnlyThroughItsOpening)
{
    EXPECT_EQ(Guidance().GetLeadStage(), LeadStage::FirstEnterBattle) << "a fresh install";
    ASSERT_TRUE(test::EnterLevel(game, 1));
    EXPECT_EQ(Guidance().GetLeadStage(), LeadStage::DragShoot) << "the level's start moves the stage";
    ASSERT_TRUE(Arrive());
    int openFrame = -1;
    // Up to 120 frames, four times the expected wait, so a late overlay fails on its timing below
    // and not as a missing one.
    for (int i = 0; i < 120 && openFrame < 0; ++i) {
        Step();
        if (Overlay() != nullptr) openFrame = frame;
    }
    ASSERT_GE(openFrame, 0);
    // The tolerance covers the one frame by which arrivalFrame lags: an arrival stored as 100 and
    // an overlay first seen at 131 differ by 31.
    EXPECT_NEAR(openFrame - arrivalFrame, 30, 2) << "0.5 s of game time after the arrival";
    EXPECT_TRUE(Shown("DragShootPrompt"));
    EXPECT_FALSE(Shown("StartPrompt"));

    // Outside the opening the touch reaches nothing: neither the HUD nor the overlay's button.
    EXPECT_TRUE(TapAt({140.0f, 420.0f}));
    // The tap was taken, yet the overlay stays, no press goes out and the stage does not move.
    EXPECT_NE(Overlay(), nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Guidance().GetLeadStage(), LeadStage::DragShoot);

    // Inside it the HUD takes its shot: the aim press, which opens the scope, then the fire.
    test::ChangeLevelState(game, game::LevelState::WaitingOpenScope);
    ASSERT_TRUE(battle_test::TapWidget(game, UIFormId::UIGuidanceForm, "DragShootPrompt/DragShootButton"));
    // Closing and finishing come with the tap; the presses are checked after one more step.
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(Guidance().GetLeadStage(), LeadStage::Finish);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"aim", "fire"}));
    EXPECT_TRUE(Hud()->IsScopeOpen());

    game.Restart();
    ASSERT_TRUE(test::BootToMenu(game));
    EXPECT_EQ(Guidance().GetLeadStage(), LeadStage::Finish) << "kept over a restart";
    EXPECT_TRUE(Guidance().GetIsFinishLead());
}

TEST_F(TutorialOverlay, ATouchBeforeTheTimerKeepsItShut)
{
    ASSERT_TRUE(test::EnterLevel(game, 1));
    ASSERT_TRUE(Arrive());
    // Falls within the first frames after the arrival, well inside the half second the overlay
    // waits.
    EXPECT_TRUE(TapAt({540.0f, 700.0f}));
    Step(120);
    EXPECT_EQ(Overlay(), nullptr);
    // The early touch does more than delay the overlay: it finishes the tutorial.
    EXPECT_EQ(Guidance().GetLeadStage(), LeadStage::Finish);
}

TEST_F(TutorialOverlay, LevelTwoNeverShowsIt)
{
    ASSERT_TRUE(test::EnterLevel(game, 2));
    ASSERT_TRUE(Arrive());
    // Four times the overlay's delay, so a timer started by the arrival would have run out.
    Step(120);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_NE(Guidance().GetLeadStage(), LeadStage::DragShoot);
}

TEST_F(TutorialOverlay, TheStartPromptFinishesTheTutorial)
{
    // Opened straight from the menu with no level entered. The stage passed along selects the
    // start prompt in place of the drag prompt.
    game::UIExtension::OpenUIForm(game::GameManager::UI(), UIFormId::UIGuidanceForm, LeadStage::FirstEnterBattle);
    Step(30);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(Shown("StartPrompt"));
    EXPECT_FALSE(Shown("DragShootPrompt"));
    EXPECT_TRUE(Shown("InteractionRelay")) << "the tutorial is not finished yet";
    ASSERT_TRUE(battle_test::TapWidget(game, UIFormId::UIGuidanceForm, "StartPrompt/StartButton"));
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(Guidance().GetLeadStage(), LeadStage::Finish);
    EXPECT_TRUE(log.empty()) << "no shot from the start prompt";
}

}  // namespace
