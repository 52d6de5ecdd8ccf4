#pragma once
// Helpers for the tests of the road into a level and back: the level model and the two level
// procedures of a running game, a battle started from the menu as the battle button starts it, the
// level state changed as the level model changes it, the saves of the progress counted, and a game
// standing in level 1.
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/procedures/ProcedureLevel.h"
#include "game/procedures/ProcedureLoadingScene.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/level/LevelControl.h"
#include "game/models/LevelSession.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/ui/menu/MainUIController.h"
#include "platform/framework/scene/SceneComponent.h"
#include "platform/framework/data/SettingComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "tests/game/frame/ProcedureTestSupport.h"

namespace test {

inline game::DataLevel& Level() { return *game::GetDataManager<game::DataLevel>(); }

inline fw::ProcedureComponent& Procedures(TestGame& game)
{
    return *game.App().Framework().Get<fw::ProcedureComponent>();
}

inline game::ProcedureLevel& LevelProcedure(TestGame& game)
{
    return *Procedures(game).GetProcedure<game::ProcedureLevel>();
}

inline fw::SceneComponent& Scenes(TestGame& game) { return *game.App().Framework().Get<fw::SceneComponent>(); }

// Boots to the menu with assets read in the frame update; false when the menu was not reached.
inline bool BootToMenu(TestGame& game)
{
    ReadAssetsInUpdate(game);
    return StepUntilProcedure<game::ProcedureMenu>(game, 600);
}

// In the menu: the level becomes the current one and the battle starts, as the debug form's
// level field followed by the battle button do when no try-gun offer is due.
inline void StartBattle(TestGame& game, int levelId)
{
    game::GetPlayerData()->SetCurLevel(levelId);
    Procedures(game).GetProcedure<game::ProcedureMenu>()->MainUI().StartBattleWithoutOffer("test");
}

// From the menu into the level; false when the level procedure was not reached.
inline bool EnterLevel(TestGame& game, int levelId)
{
    StartBattle(game, levelId);
    return StepUntilProcedure<game::ProcedureLevel>(game, 120);
}

// The level model changes state, then the frame that delivers the change runs.
inline void ChangeLevelState(TestGame& game, game::LevelState state)
{
    Level().ChangeLevelState(state);
    game.Step();
}

// Counts the saves of the settings store, where the progress is kept.
class SaveCounter {
public:
    explicit SaveCounter(TestGame& game) : m_Count(std::make_shared<int>(0))
    {
        game.App().Framework().Get<fw::SettingComponent>()->SetFaultHook([count = m_Count](fw::SettingSaveStage stage) {
            if (stage == fw::SettingSaveStage::TempWritten) ++*count;
            return true;
        });
    }
    int Count() const { return *m_Count; }

private:
    std::shared_ptr<int> m_Count;
};

inline void Fire(fw::PoolPtr<fw::EventArgs> e) { game::GameManager::Event()->Fire(nullptr, std::move(e)); }

inline game::LevelControl& Control(TestGame& game)
{
    game::LevelControl* control = LevelProcedure(game).GetLevelControl();
    EXPECT_NE(control, nullptr);
    return *control;
}

// A game in level 1, its first area in preparation (the scene finished loading).
class InLevel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(BootToMenu(m_Game));
        ASSERT_TRUE(EnterLevel(m_Game, 1));
        m_Game.Step();
        ASSERT_EQ(Level().GetLevelState(), game::LevelState::ProcessingArea);
        // The controller's own start (the player shown, the first area's targets asked for and
        // the start's scope close delivered) is over.
        ASSERT_TRUE(m_Game.StepUntil([] { return Level().CurrentLevel()->AreaTargetCount > 0; }, 300));
        m_Game.Step(3);
    }

    TestGame m_Game;
};

}  // namespace test
