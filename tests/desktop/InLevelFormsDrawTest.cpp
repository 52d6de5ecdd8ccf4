// The in-level forms drawn over a running level in a real window: the revive form with its
// give-up button, the pause form over the HUD, the tutorial's round opening and the coin bar with
// coins in flight. Each picture is also written to LONGSHOT_SHOT_DIR when that is set.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/BattleSignalEventArgs.h"
#include "game/events/FlyCoinEventArgs.h"
#include "game/models/LevelSession.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataUIGuidance.h"
#include "game/procedures/ProcedureLevel.h"
#include "platform/framework/base/BaseComponent.h"
#include "game/frame/ui/UIExtension.h"
#include "game/ui/battle/UIBattleForm.h"
#include "tests/desktop/GameWindowFixture.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

class InLevelFormsDraw : public test::GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (HasFatalFailure()) return;
    }
    // Level 1 with the tutorial finished, so its overlay opens only when a test asks for it.
    void EnterLevel()
    {
        game::GetDataManager<game::DataUIGuidance>()->SetLeadStage(game::LeadStage::Finish);
        test::StartBattle(*game, 1);
        ASSERT_TRUE(FramesUntil([this] { return test::InProcedure<game::ProcedureLevel>(*game); }));
        Frames(60);
    }
    // The picture, kept where the shots are asked for.
    test::Frame Shot(const std::string& name)
    {
        test::Frame frame = Read();
        if (const char* dir = std::getenv("LONGSHOT_SHOT_DIR"))
            frame.Save(std::filesystem::path(dir) / (name + ".png"));
        return frame;
    }
    static game::UGuiForm* Form(game::UIFormId id)
    {
        return game::UIExtension::GetUGuiForm(game::GameManager::UI(), id);
    }
};

TEST_F(InLevelFormsDraw, ReviveWithGiveUpShown)
{
    EnterLevel();
    test::Level().ChangeLevelState(game::LevelState::Normal);
    Frames(1);
    game::LevelSession& session = *test::Level().CurrentLevel();
    while (session.GetKillRatio() < 0.6f) session.CountKill();
    // An untimed loss with most targets down offers the revive.
    game::GetPlayerData()->SetReviveChance(1);
    test::Level().GameFail();
    // The countdown runs on game time: at four times the speed the give-up button shows after a
    // second; at the normal speed again it fades in over a second of real time.
    auto* base = game->App().Framework().Get<fw::BaseComponent>();
    base->SetGameSpeed(4.0f);
    Frames(62);
    base->SetGameSpeed(1.0f);
    Frames(70);
    ASSERT_NE(Form(game::UIFormId::UIContinueForm), nullptr);
    const test::Frame f = Shot("revive");
    EXPECT_GT(f.CountOther({170, 150, 370, 210}, {0, 0, 0}, 40), 200) << "the give-up button";
}

TEST_F(InLevelFormsDraw, PauseOverTheHud)
{
    EnterLevel();
    test::Level().ChangeLevelState(game::LevelState::Normal);
    Frames(1);
    Click(500, 45);  // the HUD's pause button, top right
    Frames(30);
    ASSERT_NE(Form(game::UIFormId::UIPauseForm), nullptr);
    const test::Frame f = Shot("pause");
    EXPECT_GT(f.CountOther({100, 200, 440, 760}, {0, 0, 0}, 40), 2000) << "the panel";
}

TEST_F(InLevelFormsDraw, TheTutorialsRoundOpening)
{
    EnterLevel();
    game::UIExtension::OpenUIForm(game::GameManager::UI(), game::UIFormId::UIGuidanceForm, game::LeadStage::DragShoot);
    Frames(30);
    ASSERT_NE(Form(game::UIFormId::UIGuidanceForm), nullptr);
    const test::Frame f = Shot("tutorial");
    // Inside the opening the level shows as it is; outside it is dimmed.
    const glm::ivec4 inside = f.At(270, 480);
    const glm::ivec4 outside = f.At(270, 800);
    EXPECT_GT(inside.r + inside.g + inside.b, outside.r + outside.g + outside.b);
}

TEST_F(InLevelFormsDraw, TheCoinBarWithCoinsInFlight)
{
    EnterLevel();
    ASSERT_NE(Form(game::UIFormId::UITopCoinForm), nullptr);
    test::Fire(game::FlyCoinEventArgs::Create(30.0, {540.0f, 900.0f, 0.0f}, "shot", nullptr));
    Frames(30);
    Shot("coins");
}

}  // namespace
