// The battle HUD drawn in a real window from the game's own sprites, and opened with the mouse as a
// player opens it.
#include <filesystem>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "app/DesktopSession.h"
#include "game/procedures/ProcedureLevel.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/ui/battle/UIBattleForm.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RenderWorld.h"
#include "tests/desktop/GameWindowFixture.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

class BattleHudDraw : public test::GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (HasFatalFailure()) return;
        test::StartBattle(*game, 1);
        ASSERT_TRUE(FramesUntil([this] { return test::InProcedure<game::ProcedureLevel>(*game); }));
        Frames(40);  // the loading cover and the splash fade out
        // The HUD is measured against black: the level scene's own cameras are switched off.
        for (eng::Camera* camera : game->App().Engine().Render().CamerasInOrder())
            if (camera->gameObject().SceneName().starts_with("scenes/Levels/")) camera->SetEnabled(false);
        Frames(1);
    }
    // Pixels of a box (from the bottom left, in window pixels) that are not the scene's black.
    static int Ink(const test::Frame& f, glm::ivec4 box) { return f.CountOther(box, {0, 0, 0}, 40); }
};

// Closed, the crosshair stands at the centre over the bullets row and the scope hint; a click while
// the level waits opens the scope: the hint goes, the distance readout shows, the crosshair stays.
TEST_F(BattleHudDraw, TheCrosshairAndTheBulletsShowWithTheScopeClosedAndOpen)
{
    const glm::ivec4 centre{258, 468, 282, 492};
    const glm::ivec4 bullets{150, 55, 390, 105};
    const glm::ivec4 hint{230, 170, 310, 250};
    const glm::ivec4 readout{200, 315, 340, 345};

    const test::Frame closed = Read();
    EXPECT_GT(Ink(closed, centre), 20) << "crosshair";
    EXPECT_GT(Ink(closed, bullets), 200) << "bullets row";
    EXPECT_GT(Ink(closed, hint), 200) << "scope hint";
    EXPECT_EQ(Ink(closed, readout), 0);

    test::Level().ChangeLevelState(game::LevelState::WaitingOpenScope);
    Frames(1);
    Click(270, 300);
    Frames(20);  // the open state plays
    ASSERT_TRUE(game::GetDataManager<game::DataLevel>()->GetLevelState() == game::LevelState::OpenShootCam);
    const test::Frame open = Read();
    EXPECT_GT(Ink(open, centre), 20) << "crosshair";
    EXPECT_GT(Ink(open, bullets), 200) << "bullets row";
    // The glass's rim reaches into the hint's top; below the glass the hint would show.
    EXPECT_EQ(Ink(open, {230, 170, 310, 205}), 0) << "the closed view is hidden";
    EXPECT_GT(Ink(open, readout), 20) << "distance readout";
}

}  // namespace
